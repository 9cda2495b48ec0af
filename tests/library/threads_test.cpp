// A host that breaks the one-thread rule: eight threads calling the exports at once get
// the answers one thread gets, each its own texts and its own last error.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "library_host.h"

namespace zelvorin {
namespace {

using testing::CountedText;
using testing::LoadedLibrary;
using testing::Narrow;

const std::string kBundledIni = std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2/Geo.ini";

// Words known, analysed and misspelt, and sentences with a verb, in the internal coding.
const std::vector<std::string> kWords = {"saxli",     "saxlSi",  "saxlebisTvis", "lamzi",
                                         "kompiutri", "deda",    "bavSvebi",     "ezoSi",
                                         "TamaSoben", "wignebs", "qalaqi",       "mdinare"};
const std::vector<std::string> kSentences = {"bavSvebi ezoSi TamaSoben", "deda wignebs kiTxulobs",
                                             "saxli didia"};

struct Answers {
  std::vector<int32_t> Checks;
  std::vector<std::string> Suggestions, Descriptions, Hyphenations, Syntax;
  bool operator==(const Answers&) const = default;
};

class Calls {
 public:
  explicit Calls(const LoadedLibrary& lib)
      : checkw_(lib.Get<int32_t(const char*, int32_t, int32_t)>("checkw")),
        suggest_(
            lib.Get<const char*(const char*, int32_t, int32_t, int32_t, int32_t)>("suggest_pchar")),
        grammer_(lib.Get<ZVariant*(ZVariant*, const char*)>("grammer0")),
        hyphenate_(lib.Get<ZVariant*(ZVariant*, const char*)>("geohyp1")),
        syntax_(lib.Get<const char*(int32_t, const char*)>("syntax_pchar")),
        clear_(lib.Get<void(ZVariant*)>("zelvorin2_variant_clear")),
        mychange_(lib.Get<void(const char*, int32_t, int32_t*, int32_t)>("mychange1")),
        lastError_(lib.Get<const char*()>("zelvorin2_last_error")) {}

  // Every answer once; the texts of the pointer exports are read after other calls, as
  // a host reads them later.
  Answers All() const {
    Answers a;
    for (const std::string& word : kWords) {
      const CountedText counted(word);
      const char* suggestions = suggest_(word.c_str(), 1, 0, 2, 1);
      a.Checks.push_back(checkw_(counted.Get(), 1, 1));
      a.Suggestions.emplace_back(suggestions);
      ZVariant v{};
      grammer_(&v, counted.Get());
      a.Descriptions.push_back(Narrow(v.value));
      hyphenate_(&v, counted.Get());
      a.Hyphenations.push_back(Narrow(v.value));
      clear_(&v);
    }
    for (const std::string& sentence : kSentences)
      a.Syntax.emplace_back(syntax_(2, sentence.c_str()));
    return a;
  }

  // A failing call leaves its own message for this thread, a good one clears it.
  bool ErrorsAreThisThreads(int kind) const {
    const CountedText word("saxli");
    std::string expected;
    if (kind % 2 == 0) {
      grammer_(nullptr, word.Get());
      expected = "No result variant was given";
    } else {
      mychange_("saxli", 1, nullptr, 1);
      expected = "No verdict was given";
    }
    std::this_thread::yield();
    const bool failed = lastError_() == expected;
    checkw_(word.Get(), 1, 1);
    return failed && std::string(lastError_()).empty();
  }

 private:
  int32_t (*checkw_)(const char*, int32_t, int32_t);
  const char* (*suggest_)(const char*, int32_t, int32_t, int32_t, int32_t);
  ZVariant* (*grammer_)(ZVariant*, const char*);
  ZVariant* (*hyphenate_)(ZVariant*, const char*);
  const char* (*syntax_)(int32_t, const char*);
  void (*clear_)(ZVariant*);
  void (*mychange_)(const char*, int32_t, int32_t*, int32_t);
  const char* (*lastError_)();
};

TEST(ExportThreads, EightThreadsGetTheAnswersOfOne) {
  if (!std::filesystem::exists(kBundledIni)) GTEST_SKIP() << "no bundled data";
  const LoadedLibrary lib(kBundledIni);
  const Calls calls(lib);
  const Answers expected = calls.All();
  ASSERT_EQ(expected.Checks.size(), kWords.size());
  ASSERT_STREQ(lib.LastError(), "");

  std::atomic<int> wrongAnswers = 0;
  std::atomic<int> wrongErrors = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 6; ++round) {
        if (!(calls.All() == expected)) ++wrongAnswers;
        if (!calls.ErrorsAreThisThreads(t + round)) ++wrongErrors;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrongAnswers, 0);
  EXPECT_EQ(wrongErrors, 0);
}

}  // namespace
}  // namespace zelvorin
