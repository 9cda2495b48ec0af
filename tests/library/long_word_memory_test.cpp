// The library's memory on one very long word: at most 4 bytes for each byte of the word,
// for every export that takes a text, beyond the host's own copy of the text. Each export
// runs in a child process whose peak resident memory (getrusage) is taken after the load,
// with the allocator returning freed blocks to the system.
// The word's size is ZELVORIN_LONG_WORD_MB megabytes (8 unless set).
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "library_host.h"

namespace zelvorin {
namespace {

namespace fs = std::filesystem;
using testing::CountedText;
using testing::LoadedLibrary;

size_t WordBytes() {
  const char* megabytes = std::getenv("ZELVORIN_LONG_WORD_MB");
  return (megabytes != nullptr ? std::strtoul(megabytes, nullptr, 10) : 8) << 20;
}

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

using Export = std::function<void(const LoadedLibrary&, const char* counted)>;

// Every export that takes a text, called once with the word.
std::map<std::string, Export> TextExports() {
  using Variant = ZVariant*(ZVariant*, const char*);
  const auto variant = [](const char* name) {
    return [name](const LoadedLibrary& lib, const char* word) {
      ZVariant v{};
      lib.Get<Variant>(name)(&v, word);
      lib.Get<void(ZVariant*)>("zelvorin2_variant_clear")(&v);
    };
  };
  using Suggestion = const char*(const char*, int32_t, int32_t, int32_t, int32_t);
  return {
      {"checkw",
       [](const LoadedLibrary& lib, const char* w) {
         lib.Get<int32_t(const char*, int32_t, int32_t)>("checkw")(w, 1, 1);
       }},
      {"mychange1",
       [](const LoadedLibrary& lib, const char* w) {
         int32_t verdict = 0;
         lib.Get<void(const char*, int32_t, int32_t*, int32_t)>("mychange1")(w, 1, &verdict, 1);
       }},
      {"AddtoCustomDic1",
       [](const LoadedLibrary& lib, const char* w) {
         lib.Get<int32_t(const char*)>("AddtoCustomDic1")(w);
       }},
      {"grammer0", variant("grammer0")},
      {"geohyp1", variant("geohyp1")},
      {"remove_hyp1", variant("remove_hyp1")},
      {"filter_roots1", variant("filter_roots1")},
      {"sentence_word",
       [](const LoadedLibrary& lib, const char* w) {
         ZVariant v{};
         lib.Get<ZVariant*(ZVariant*, const char*, int32_t)>("sentence_word")(&v, w, 0);
         lib.Get<void(ZVariant*)>("zelvorin2_variant_clear")(&v);
       }},
      {"suggest",
       [](const LoadedLibrary& lib, const char* w) {
         ZVariant v{};
         lib.Get<ZVariant*(ZVariant*, const char*, int32_t, int32_t, int32_t, int32_t)>("suggest")(
             &v, w, 1, 0, 2, 1);
         lib.Get<void(ZVariant*)>("zelvorin2_variant_clear")(&v);
       }},
      {"suggest_pchar", [](const LoadedLibrary& lib,
                           const char* w) { lib.Get<Suggestion>("suggest_pchar")(w, 1, 0, 2, 1); }},
      {"suggestoo", [](const LoadedLibrary& lib,
                       const char* w) { lib.Get<Suggestion>("suggestoo")(w, 1, 0, 2, 1); }},
      {"syntax_pchar",
       [](const LoadedLibrary& lib, const char* w) {
         lib.Get<const char*(int32_t, const char*)>("syntax_pchar")(2, w);
       }},
      {"fontcode1", [](const LoadedLibrary& lib,
                       const char* w) { lib.Get<int32_t(const char*)>("fontcode1")(w); }},
      {"fontcode1oo", [](const LoadedLibrary& lib,
                         const char* w) { lib.Get<int32_t(const char*)>("fontcode1oo")(w); }},
  };
}

// The peak memory of one call in a child, beyond what it held before, per byte of the
// word; nothing when the child failed.
std::optional<double> BytesPerWordByte(const std::string& iniPath, const Export& call,
                                       size_t bytes) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(channel[0]);
    // Blocks of a page or more straight from the system and back: glibc otherwise raises
    // its threshold after the first large free and keeps freed memory resident, which
    // would be counted as the library's.
    ::mallopt(M_MMAP_THRESHOLD, 1 << 17);
    ::mallopt(M_TRIM_THRESHOLD, 1 << 17);
    const LoadedLibrary lib(iniPath);
    // A word of real syllables, a text that hyphenation and analysis work through.
    std::string word;
    word.reserve(bytes);
    static constexpr std::string_view kSyllables = "saxlebisTvis";
    while (word.size() < bytes) word += kSyllables[word.size() % kSyllables.size()];
    const CountedText counted(word);
    word = std::string();
    word.shrink_to_fit();
    // From here on the peak counts: reset it to what the process holds now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = ResidentBytes();
    call(lib, counted.Get());
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double perByte =
        static_cast<double>(usage.ru_maxrss * 1024 - before) / static_cast<double>(bytes);
    [[maybe_unused]] const ssize_t written = ::write(channel[1], &perByte, sizeof perByte);
    ::_exit(0);
  }
  ::close(channel[1]);
  double perByte = 0;
  const bool read = ::read(channel[0], &perByte, sizeof perByte) == sizeof perByte;
  ::close(channel[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return std::max(perByte, 0.0);  // the call may leave less resident than it found
}

TEST(LongWordMemory, AtMostFourBytesForEachByteOfTheWord) {
  if (testing::kSanitized) GTEST_SKIP() << "the sanitizers' own memory would be counted";
  const fs::path bundled = fs::path(ZELVORIN_BINARY_DIR) / "share" / "zelvorin2";
  if (!fs::exists(bundled / "Geo.ini")) GTEST_SKIP() << "no bundled data";
  const size_t bytes = WordBytes();
  for (const auto& [name, call] : TextExports()) {
    // A copy of the bundled installation for each: AddtoCustomDic1 writes its dictionary.
    const testing::TempDir install;
    for (const char* file : {"Geo.ini", "geo.bin", "Custom.dic"}) {
      fs::copy_file(bundled / file, install.Path() / file);
    }
    const std::optional<double> perByte = BytesPerWordByte(install.File("Geo.ini"), call, bytes);
    ASSERT_TRUE(perByte) << name << ": the child failed";
    std::printf("%-16s %.3f bytes per byte of a %zu-byte word\n", name.c_str(), *perByte, bytes);
    EXPECT_LE(*perByte, 4.0) << name;
  }
}

}  // namespace
}  // namespace zelvorin
