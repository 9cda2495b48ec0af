// The installed C interface and Python module: a C host built against the installed
// header and library, and the module imported from the install tree, each finding the
// installed data beside the library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixture.h"

namespace zelvorin::testing {
namespace {

namespace fs = std::filesystem;

int Shell(const std::string& command) { return std::system(command.c_str()); }

TEST(CInterfaceInstall, HostsFindTheInstalledLibraryAndData) {
  TempDir prefix;
  TempDir home;  // for the personal dictionary
  const std::string p = prefix.Path().string();
  ASSERT_EQ(Shell(std::string("'") + ZELVORIN_CMAKE_COMMAND + "' --install '" +
                  ZELVORIN_BINARY_DIR + "' --prefix '" + p + "' > '" + p + "/install.log' 2>&1"),
            0)
      << ReadFile(p + "/install.log");
  const std::string lib = p + "/" + ZELVORIN_INSTALL_LIBDIR;
  const std::string python = lib + "/python3/dist-packages";
  for (const std::string& file :
       {lib + "/libzelvorin.so", lib + "/libzelvorin.so.2", p + "/include/zelvorin/zelvorin.h",
        python + "/zelvorin/__init__.py"}) {
    EXPECT_TRUE(fs::exists(file)) << file;
  }
  const std::string env = "XDG_DATA_HOME='" + home.Path().string() + "' ";

  if (Shell("command -v cc > /dev/null") == 0) {
    WriteFile(p + "/host.c",
              "#include <stdio.h>\n#include <string.h>\n#include <zelvorin/zelvorin.h>\n"
              "int main(void) {\n"
              "  char* error = NULL;\n"
              "  zv_speller* s = zv_open(NULL, &error);\n"
              "  if (s == NULL) { printf(\"%s\\n\", error); zv_free(error); return 2; }\n"
              "  const char* w = \"\\xe1\\x83\\x9a\\xe1\\x83\\x90\\xe1\\x83\\x9b\\xe1\\x83\\x96"
              "\\xe1\\x83\\x98\";\n"
              "  char** list = zv_suggest(s, w, strlen(w), 1);\n"
              "  printf(\"%d %s\\n\", zv_check(s, w, strlen(w)), list[0]);\n"
              "  zv_free_list(list);\n  zv_close(s);\n  return 0;\n}\n");
    const std::string build = "cd '" + p +
                              "' && cc " ZELVORIN_HOST_CFLAGS " -I include -o host host.c -L '" +
                              lib + "' -lzelvorin > build.log 2>&1";
    ASSERT_EQ(Shell(build), 0) << ReadFile(p + "/build.log");
    EXPECT_EQ(Shell("cd / && " + env + "LD_LIBRARY_PATH='" + lib + "' '" + p + "/host' > '" + p +
                    "/host.log' 2>&1"),
              0)
        << ReadFile(p + "/host.log");
    EXPECT_EQ(ReadFile(p + "/host.log"), "0 ლამაზი\n");
  }

  // A sanitized library cannot be loaded into an interpreter without its runtime.
  if (!ZELVORIN_SANITIZED && Shell("command -v python3 > /dev/null") == 0) {
    const std::string script =
        "import zelvorin; s = zelvorin.Speller(); "
        "print(s.check('სახლში'), s.suggest('ლამზი', 1))";
    EXPECT_EQ(
        Shell("cd / && " + env + "PYTHONPATH='" + python + "' ZELVORIN_LIBRARY= python3 -c \"" +
              script + "\" > '" + p + "/python.log' 2>&1"),
        0)
        << ReadFile(p + "/python.log");
    EXPECT_EQ(ReadFile(p + "/python.log"), "True ['ლამაზი']\n");
  }
}

}  // namespace
}  // namespace zelvorin::testing
