// The word check, dictionary, grammar and syntax exports called as a host calls them.
#include <gtest/gtest.h>

#include "../engine/morphology_lexicon.h"
#include "engine/lexicon_writer.h"
#include "library_host.h"

namespace zelvorin {
namespace {

using testing::CountedText;
using testing::Installation;
using testing::LoadedLibrary;
using testing::Narrow;

class AnalysisExports : public ::testing::Test {
 protected:
  int32_t Check(const std::string& word, int32_t head = 1, int32_t allow = 1) {
    return checkw_(CountedText(word).Get(), head, allow);
  }
  int32_t Change(const char* word, int32_t head = 1, int32_t allow = 1) {
    int32_t verdict = 99;
    mychange_(word, head, &verdict, allow);
    return verdict;
  }
  std::string Grammar(const std::string& word) {
    grammer_(&variant_, CountedText(word).Get());
    return Narrow(variant_.value);
  }
  Installation inst_{testing::MorphologyLexicon(), {.CustomDictionary = "kalami\r\n"}};
  LoadedLibrary lib_{inst_.IniPath()};
  decltype(&checkw) checkw_ = lib_.Get<int32_t(const char*, int32_t, int32_t)>("checkw");
  decltype(&mychange1) mychange_ =
      lib_.Get<void(const char*, int32_t, int32_t*, int32_t)>("mychange1");
  decltype(&grammer0) grammer_ = lib_.Get<ZVariant*(ZVariant*, const char*)>("grammer0");
  decltype(&syntax_pchar) syntax_ = lib_.Get<const char*(int32_t, const char*)>("syntax_pchar");
  decltype(&AddtoCustomDic1) add_ = lib_.Get<int32_t(const char*)>("AddtoCustomDic1");
  ZVariant variant_{};

  void TearDown() override { lib_.Get<void(ZVariant*)>("zelvorin2_variant_clear")(&variant_); }
};

TEST_F(AnalysisExports, CheckwAndMychange1FilterTheWord) {
  const std::pair<std::string, int32_t> cases[] = {
      {"saxli", 1},
      {"kalami", 1},
      {"saxlis", 1},
      {"saxlis.", 1},
      {"saxlis5x", 1},
      {"5saxlis", 1},
      {"x", 1},
      {"", 1},
      {"gamarjobas", 0},
      {"saxlisx", 0},
      {std::string("saxlis\0x", 8), 1},
  };
  for (const auto& [word, verdict] : cases) {
    EXPECT_EQ(Check(word), verdict) << word;
    EXPECT_EQ(Change(word.c_str()), verdict == 1 ? 1 : -1) << word;
  }
  EXPECT_EQ(checkw_(nullptr, 0, 1), 1);
  EXPECT_EQ(Change(nullptr), 1);
  EXPECT_EQ(Check("saxlis", 1, 0), 0);
  EXPECT_EQ(Change("saxlis", 1, 0), -1);
  EXPECT_EQ(Check("saxl", 0), 1);
  EXPECT_EQ(Check("saxl", 1), 0);
  EXPECT_STREQ(lib_.LastError(), "");
  mychange_("saxli", 0, nullptr, 1);
  EXPECT_STRNE(lib_.LastError(), "");
}

TEST_F(AnalysisExports, Grammer0) {
  EXPECT_EQ(Grammar("dedas"), "deda-s,deda=fuZe,micemiTi=brunva,,arsebiTi,sulieri,adamianTa,");
  EXPECT_EQ(Grammar("dedas!"), "deda-s,deda=fuZe,micemiTi=brunva,,arsebiTi,sulieri,adamianTa,");
  EXPECT_EQ(Grammar("gamarjoba"), "");
  EXPECT_EQ(variant_.vt, ZVARIANT_WIDE_STRING);
  EXPECT_EQ(variant_.value, nullptr);
  EXPECT_EQ(grammer_(&variant_, nullptr), &variant_);
  EXPECT_EQ(variant_.value, nullptr);
}

TEST_F(AnalysisExports, SyntaxPchar) {
  EXPECT_STREQ(syntax_(2, "kaci dedas wers"),
               "Semasmeneli:\twers,qvemdebare: \tkaci,pir_damateba:\tdedas,");
  EXPECT_STREQ(syntax_(1, "kaci dedas1 wers"), "n:a;,0:,v:ae;,");
  const char* empty = syntax_(2, "kaci dedas");
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "");
  ASSERT_NE(syntax_(1, nullptr), nullptr);
  EXPECT_STREQ(syntax_(1, nullptr), "");
  EXPECT_STREQ(syntax_(7, "kaci dedas wers"), "");
}

TEST_F(AnalysisExports, AddtoCustomDic1) {
  EXPECT_EQ(Check("axali", 1, 0), 0);
  EXPECT_EQ(add_(CountedText("axali, Tu").Get()), 1);
  EXPECT_EQ(Check("axali", 1, 0), 1);
  EXPECT_EQ(testing::ReadFile(inst_.File("Custom.dic")), "axali\r\nkalami\r\n");
  EXPECT_EQ(add_(CountedText("1").Get()), 1);  // filters to the empty word
  EXPECT_EQ(add_(nullptr), 1);
  EXPECT_EQ(testing::ReadFile(inst_.File("Custom.dic")), "\r\naxali\r\nkalami\r\n");
}

TEST_F(AnalysisExports, AFailedSaveFailsTheCallAndKeepsTheFile) {
  // A directory in the place of the temporary file's directory entry cannot be
  // replaced by a file: the rename fails whoever runs the test.
  std::filesystem::remove(inst_.File("Custom.dic"));
  std::filesystem::create_directory(inst_.File("Custom.dic"));
  EXPECT_EQ(add_(CountedText("axali").Get()), 0);
  EXPECT_EQ(std::string(lib_.LastError()).rfind("Cannot create file \"", 0), 0u)
      << lib_.LastError();
  EXPECT_TRUE(std::filesystem::is_directory(inst_.File("Custom.dic")));
  EXPECT_EQ(Check("axali", 1, 0), 1);  // known for as long as the library stays loaded
}

TEST_F(AnalysisExports, HugeWordsReturn) {
  // Letters, and letters mixed with digits, hyphenation marks and separators.
  // A word of verb forms between digits: every cut of every piece cleans to a known form.
  std::string letters;
  std::string mixed;
  std::string forms;
  const std::string pieces[] = {"wer", "1", "s", "\x1f", "da", "-", "saxl", "is", ".", "T", "0"};
  for (size_t i = 0; letters.size() < 100000; ++i) {
    letters += "dawerTsaxlis"[i % 12];
    mixed += pieces[i % 11];
    forms += i % 2 == 0 ? "1dawerT" : "1wers";
  }
  EXPECT_EQ(Check(letters), 0);
  EXPECT_EQ(Check(forms), 1);  // filtered to the empty word
  // No preverb can be cut off a word that begins with a digit: the forms without one.
  EXPECT_STREQ(syntax_(1, forms.c_str()), "v:ae;v:bd;,");
  for (const std::string* word : {&letters, &mixed, &forms}) {
    Check(*word, 0);
    Grammar(*word);
    EXPECT_NE(syntax_(1, word->c_str()), nullptr);
    EXPECT_NE(syntax_(2, word->c_str()), nullptr);
  }
  EXPECT_STREQ(lib_.LastError(), "");
}

}  // namespace
}  // namespace zelvorin
