// The load sequence as a host meets it: where the library finds its configuration, and
// what zelvorin2_last_error says after a failed load, before any call.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/lexicon_checksum.h"
#include "library_host.h"

namespace zelvorin {
namespace {

namespace fs = std::filesystem;
using testing::CountedText;
using testing::Installation;
using testing::LoadedLibrary;

std::string LoadMessage(const std::string& iniPath) {
  const LoadedLibrary lib(iniPath);
  return lib.LastError();  // before any call
}

TEST(LibraryLoad, TheLoadsMessageIsThereBeforeAnyCall) {
  const Installation noDictionary(testing::MinimalLexicon(), {.WriteCustomDictionary = false});
  EXPECT_EQ(LoadMessage(noDictionary.IniPath())
                .rfind("Cannot open file \"" + noDictionary.File("Custom.dic") + "\". ", 0),
            0u);
  // In every thread, and again after a call has failed with it.
  const LoadedLibrary lib(noDictionary.IniPath());
  std::string inThread;
  std::thread([&] { inThread = lib.LastError(); }).join();
  EXPECT_EQ(inThread, lib.LastError());
  EXPECT_EQ(lib.Get<int32_t(const char*, int32_t, int32_t)>("checkw")(nullptr, 1, 1), 0);
  EXPECT_EQ(inThread, lib.LastError());
  const Installation good(testing::MinimalLexicon());
  EXPECT_EQ(LoadMessage(good.IniPath()), "");
}

TEST(LibraryLoad, FailuresNameTheFile) {
  const testing::TempDir dir;
  // A configuration that is missing is said to be, not the dictionary beside it.
  const std::string missing = dir.File("Geo.ini");
  EXPECT_EQ(LoadMessage(missing).rfind("Cannot open file \"" + missing + "\". ", 0), 0u)
      << LoadMessage(missing);
  // A file that is no configuration at all is said to be none.
  testing::WriteFile(missing, "Dear diary,\ntoday I wrote no configuration.\n");
  EXPECT_EQ(LoadMessage(missing).rfind("\"" + missing + "\" is not a configuration", 0), 0u)
      << LoadMessage(missing);
  // A damaged lexicon, or one without its sections, names the lexicon.
  const Installation inst(testing::MinimalLexicon());
  const std::string lexicon = inst.File("geo.bin");
  std::string bytes = testing::ReadFile(lexicon);
  bytes[0] = static_cast<char>(bytes[0] ^ 1);
  testing::WriteFile(lexicon, bytes);
  EXPECT_EQ(LoadMessage(inst.IniPath()), "The lexicon file \"" + lexicon +
                                             "\" is damaged: its checksum does not match its "
                                             "contents");
  testing::WriteFile(lexicon, WithChecksum(std::string("\x01\x00", 2)));
  EXPECT_EQ(LoadMessage(inst.IniPath()),
            "Cannot load the lexicon \"" + lexicon + "\". List index out of bounds (1)");
}

TEST(LibraryLoad, DataBesideTheLibraryWithoutTheVariable) {
  // An installation in a prefix of its own: lib/ and share/zelvorin2/ side by side.
  const Installation inst(testing::MinimalLexicon());
  const testing::TempDir prefix;
  fs::create_directories(prefix.Path() / "lib");
  fs::create_directories(prefix.Path() / "share" / "zelvorin2");
  for (const char* name : {"Geo.ini", "geo.bin", "Custom.dic"}) {
    fs::copy_file(inst.File(name), prefix.Path() / "share" / "zelvorin2" / name);
  }
  const fs::path library = prefix.Path() / "lib" / "libzelvorin2-beside.so";
  fs::copy_file(ZELVORIN2_LIBRARY_PATH, library);
  ASSERT_EQ(std::getenv("ZELVORIN2_INI"), nullptr);
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << ::dlerror();
  const auto lastError =
      reinterpret_cast<const char* (*)()>(::dlsym(handle, "zelvorin2_last_error"));
  const auto checkw =
      reinterpret_cast<int32_t (*)(const char*, int32_t, int32_t)>(::dlsym(handle, "checkw"));
  EXPECT_STREQ(lastError(), "");
  EXPECT_EQ(checkw(CountedText(testing::MinimalLexicon().Words.at(0)).Get(), 1, 1), 1);
  EXPECT_STREQ(lastError(), "");
  ::dlclose(handle);
}

}  // namespace
}  // namespace zelvorin
