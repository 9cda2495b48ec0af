// The bundled data and the installation: the README's sample checked by the built tool,
// and an install tree that works from another directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cli/run_tool.h"

namespace zelvorin::testing {
namespace {

namespace fs = std::filesystem;

// Checks the bundled sample text with the built tool, then installs the build into a temporary
// prefix and uses that tree from outside. The installed binary checks a copy of the sample, C
// programs are compiled and run against the library, and a CMake project consumes the package. The
// later steps build on the install step, so its failure ends the test. Logs go inside the prefix
// and are shown when a command fails.
const std::string kSample = std::string(ZELVORIN_SOURCE_DIR) + "/data/sample-ka.txt";

// The sample's words are those of the full lexicon; the demonstration one knows few.
bool FullLexiconBundled() {
  return fs::exists(std::string(ZELVORIN_SOURCE_DIR) + "/data/lexicon/stems.txt");
}

// The whole output is compared, so the caller must pass --max 3 and the relative path
// data/sample-ka.txt, which the report repeats as given. Status 1 goes with the two reported
// words, while the error stream stays empty.
void ExpectSampleReport(const ToolRun& run) {
  EXPECT_EQ(run.Status, 1) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out,
            "data/sample-ka.txt:6:20: ლამზი: ლამაზი, ლაზი, ლამი\n"
            "data/sample-ka.txt:10:1: კომპიუტრი: კომპიუტერი, კომპიუტერის, კომპიუტერს\n");
}

TEST(ToolBundled, ChecksTheSampleWithNoConfiguration) {
  // GTEST_SKIP returns from the test body, so nothing below runs with the demonstration lexicon.
  if (!FullLexiconBundled()) GTEST_SKIP() << "the demonstration lexicon is bundled";
  TempDir home;
  // The working directory makes the relative path resolve. With XDG_DATA_HOME left out, the tool
  // must fall back to a place under HOME, which is the empty temporary directory.
  ExpectSampleReport(RunProgram(ZELVORIN_CLI_PATH, {"check", "--max", "3", "data/sample-ka.txt"},
                                "", {home.Path().string(), std::nullopt}, ZELVORIN_SOURCE_DIR));
  EXPECT_TRUE(fs::exists(home.Path() / ".local/share/zelvorin2/Custom.dic"));
}

// The result is the raw status of std::system, not an exit code, so callers compare it with 0
// only. The command goes through the shell, which is why paths are put in single quotes.
int Shell(const std::string& command) { return std::system(command.c_str()); }

TEST(ToolInstall, TheInstallTreeWorksFromAnotherDirectory) {
  TempDir prefix;
  const std::string p = prefix.Path().string();
  ASSERT_EQ(Shell(std::string("'") + ZELVORIN_CMAKE_COMMAND + "' --install '" +
                  ZELVORIN_BINARY_DIR + "' --prefix '" + p + "' > '" + p + "/install.log' 2>&1"),
            0)
      << ReadFile(p + "/install.log");
  const std::string lib = p + "/" + ZELVORIN_INSTALL_LIBDIR;
  // fs::exists follows symbolic links, so a library link whose target was not installed fails here
  // too.
  for (const std::string& file :
       {p + "/bin/zelvorin", lib + "/libzelvorin2.so", lib + "/libzelvorin2.so.2",
        lib + "/libzelvorin2.so.2.0.0", p + "/include/zelvorin2.h", p + "/share/zelvorin2/Geo.ini",
        p + "/share/zelvorin2/geo.bin", p + "/share/zelvorin2/Custom.dic",
        lib + "/pkgconfig/zelvorin2.pc", lib + "/cmake/zelvorin2/zelvorin2Config.cmake",
        lib + "/cmake/zelvorin2/zelvorin2ConfigVersion.cmake",
        lib + "/cmake/zelvorin2/zelvorin2Targets.cmake", p + "/share/man/man1/zelvorin.1"}) {
    EXPECT_TRUE(fs::exists(file)) << file;
  }

  // Run from the installation's own parent, away from the source and the build tree.
  const std::string copy = p + "/sample-ka.txt";
  fs::copy_file(kSample, copy);
  TempDir home;
  const ToolRun run = RunProgram(p + "/bin/zelvorin", {"check", "--max", "3", "sample-ka.txt"}, "",
                                 {home.Path().string(), std::nullopt}, p);
  // The expected suggestion needs the full lexicon. With the demonstration one only the status is
  // checked, which is 1 either way.
  if (FullLexiconBundled()) {
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_NE(run.Out.find("sample-ka.txt:10:1: კომპიუტრი: კომპიუტერი"), std::string::npos)
        << run.Out;
  } else {
    EXPECT_EQ(run.Status, 1) << run.Err;
  }

  // A host finds the library through the pkg-config file, wherever the tree lies.
  if (Shell("command -v pkg-config > /dev/null && command -v cc > /dev/null") == 0) {
    // The PKG_CONFIG_PATH set in front of cc does not reach the $(...) part, which the shell
    // expands beforehand, so it is set again inside.
    const std::string build = "cd '" + p + "' && PKG_CONFIG_PATH='" + lib +
                              "/pkgconfig' cc " ZELVORIN_HOST_CFLAGS " -o host '" +
                              ZELVORIN_SOURCE_DIR + "/examples/host_demo.c' $(PKG_CONFIG_PATH='" +
                              lib +
                              "/pkgconfig' pkg-config --cflags --libs zelvorin2) > build.log 2>&1";
    EXPECT_EQ(Shell(build), 0) << ReadFile(p + "/build.log");
    const std::string runHost = "cd '" + p + "' && LD_LIBRARY_PATH='" + lib + "' ZELVORIN2_INI='" +
                                p +
                                "/share/zelvorin2/Geo.ini' ./host sample-ka.txt > host.log 2>&1";
    EXPECT_EQ(Shell(runHost), 0) << ReadFile(p + "/host.log");

    // A C program linked against the installed library finds the data beside it, with
    // no variable naming the configuration.
    WriteFile(p + "/finds_data.c",
              "#include <stdio.h>\n#include <string.h>\n#include <zelvorin2.h>\n"
              "int main(void) {\n"
              "  static const char text[] = \"\\005\\0\\0\\0saxli\";\n"
              "  const char* loaded = zelvorin2_last_error();\n"
              "  int known = checkw(text + 4, 1, 1);\n"
              "  printf(\"%d [%s] [%s]\\n\", known, loaded, zelvorin2_last_error());\n"
              "  return *loaded != 0 || known != 1;\n"
              "}\n");
    // The generated program passes text + 4, just past a four-byte length of 5 for the letters of
    // saxli. It exits with 0 only if no error was recorded before the call and checkw returned 1.
    const std::string buildC = "cd '" + p +
                               "' && cc " ZELVORIN_HOST_CFLAGS " -I include -o finds_data " +
                               "finds_data.c -L '" + lib + "' -lzelvorin2 > finds_data.log 2>&1";
    ASSERT_EQ(Shell(buildC), 0) << ReadFile(p + "/finds_data.log");
    // env -u drops a ZELVORIN2_INI inherited from whoever runs the tests, which would otherwise
    // hide a failure to find the data.
    const std::string runC = "cd '" + p + "' && env -u ZELVORIN2_INI LD_LIBRARY_PATH='" + lib +
                             "' ./finds_data > finds_data.out 2>&1";
    EXPECT_EQ(Shell(runC), 0) << ReadFile(p + "/finds_data.out");
  }

  // And a CMake build through the package configuration.
  fs::create_directory(p + "/consumer");
  WriteFile(p + "/consumer/CMakeLists.txt",
            "cmake_minimum_required(VERSION 3.20)\n"
            "project(consumer C)\n"
            "find_package(zelvorin2 2.0 REQUIRED)\n"
            "add_executable(host " ZELVORIN_SOURCE_DIR
            "/examples/host_demo.c)\n"
            "target_link_libraries(host PRIVATE zelvorin2::zelvorin2)\n"
            "file(WRITE ${CMAKE_BINARY_DIR}/datadir.txt ${zelvorin2_DATA_DIR})\n");
  const std::string cmake = std::string("'") + ZELVORIN_CMAKE_COMMAND + "'";
  // The build appends to the log, so the configure output survives, and && keeps it from running
  // after a failed configure.
  const std::string consume = "cd '" + p + "/consumer' && " + cmake +
                              " -S . -B out -DCMAKE_PREFIX_PATH='" + p + "' > log 2>&1 && " +
                              cmake + " --build out >> log 2>&1";
  ASSERT_EQ(Shell(consume), 0) << ReadFile(p + "/consumer/log");
  // file(WRITE) adds no line end, so the text read back is the bare path and can be compared
  // directly.
  EXPECT_EQ(fs::path(ReadFile(p + "/consumer/out/datadir.txt")), fs::path(p + "/share/zelvorin2"));
  EXPECT_TRUE(fs::exists(p + "/consumer/out/host"));
}

}  // namespace
}  // namespace zelvorin::testing
