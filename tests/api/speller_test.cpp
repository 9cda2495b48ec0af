// The Speller: its answers are the tool's (the same engine operations on the same words),
// and stay so from many threads on one speller.
#include "api/speller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "cli/speller.h"
#include "engine/georgian.h"
#include "engine/ranking.h"
#include "fixture.h"
#include "text/hyphenation.h"
#include "text/utf8.h"

namespace zelvorin {
namespace {

using testing::BundledIni;
using testing::TempDir;

class SpellerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    speller_ = new Speller({BundledIni(), dir_->File("Custom.dic")});
  }
  static void TearDownTestSuite() {
    delete speller_;
    delete dir_;
  }
  // The words of the bundled sample, and some misspellings of them.
  static std::vector<std::string> SampleWords() {
    std::ifstream in(std::string(ZELVORIN_SOURCE_DIR) + "/data/sample-ka.txt");
    std::stringstream text;
    text << in.rdbuf();
    const TextCodec codec(speller_->Lexicon().Config(), false);
    std::vector<std::string> words;
    for (const Token& token : codec.Tokens(text.str())) words.push_back(token.Written);
    for (const char* misspelt : {"ლამზი", "კომპიუტრი", "სახლსი", "თამაშობნე", "ᲚᲐᲛᲖᲘ"}) {
      words.emplace_back(misspelt);
    }
    return words;
  }
  static TempDir* dir_;
  static Speller* speller_;
};
TempDir* SpellerTest::dir_ = nullptr;
Speller* SpellerTest::speller_ = nullptr;

TEST_F(SpellerTest, AnswersAsTheToolOnTheSample) {
  TGeorgian engine(speller_->Lexicon().Config(), EngineFiles{dir_->File("Custom.dic")});
  cli::Speller toolSpeller(engine, /*allowAnalysis=*/true);
  // The whole ranking: the speller's first five must be its first five.
  RankingSettings ranking;
  ranking.Max = std::numeric_limits<size_t>::max();
  Suggester suggester(engine, ranking);
  const TextCodec codec(engine.Config(), false);
  for (const std::string& written : SampleWords()) {
    const Token token = codec.Tokens(written).at(0);
    const std::string word = RemoveHyphens(token.Word);
    const bool correct = toolSpeller.Check(word).Kind != cli::Verdict::Misspelt;
    EXPECT_EQ(speller_->Check(written), correct) << written;
    std::vector<std::string> expected;
    for (const std::string& s : suggester.Suggestions(word)) {
      expected.push_back(codec.Output(s, token.AllCapitals));
    }
    EXPECT_EQ(speller_->Suggest(written, expected.size() + 1), expected) << written;
    if (expected.size() > 5) expected.resize(5);
    EXPECT_EQ(speller_->Suggest(written, 5), expected) << written;
  }
  EXPECT_EQ(speller_->Suggest("ლამზი", 3), (std::vector<std::string>{"ლამაზი", "ლაზი", "ლამი"}));
  EXPECT_EQ(speller_->Hyphenate("საქართველო მდებარეობს კავკასიაში.", "-"),
            "სა-ქარ-თვე-ლო მდე-ბა-რე-ობს კავ-კა-სი-ა-ში.");
  // By the tool's default rule, that of typesetting: no single letter at a word's edge.
  EXPECT_EQ(speller_->Hyphenate("უნივერსიტეტი ეზოში", "-"), "უნი-ვერ-სი-ტე-ტი ეზო-ში");
  const SyntaxReport report = speller_->Syntax("ბავშვები ეზოში თამაშობენ.");
  EXPECT_EQ(report.Predicate, "თამაშობენ");
  EXPECT_EQ(report.Subject, "ბავშვები");
  EXPECT_EQ(report.DirectObject, std::nullopt);
  EXPECT_EQ(report.IndirectObject, std::nullopt);
  EXPECT_EQ(speller_->Syntax("სახლი").Predicate, std::nullopt);
  // The analyses of the engine, their texts in UTF-8, their names as the conventions
  // write them.
  const std::vector<WordAnalysis> analyses = speller_->Analyse("სახლში");
  ASSERT_FALSE(analyses.empty());
  EXPECT_EQ(analyses[0].Upos, "NOUN");
  EXPECT_EQ(analyses[0].Lemma, "სახლი");
  EXPECT_EQ(analyses[0].Stem, "სახლ");
  EXPECT_EQ(analyses[0].Pieces, (std::vector<std::string>{"სახლ", "ში"}));
  EXPECT_EQ(analyses[0].Labels, std::vector<std::string>{"არსებითი"});
  EXPECT_EQ(analyses[0].Feats, (std::vector<std::pair<std::string, std::string>>{
                                   {"Case", "Dat"}, {"Number", "Sing"}}));
  EXPECT_EQ(speller_->AnalysisJson("სახლში"),
            AnalysisJson(TextCodec(engine.Config(), false), "სახლში", true,
                         AnalyseWordValues(engine, "saxlSi")));
}

TEST_F(SpellerTest, TextsThatAreNoWord) {
  for (const char* text : {"", "hello", "სახლ ში", "სახლ-ში", " სახლში", "სახლში!", "١٢"}) {
    EXPECT_FALSE(speller_->Check(text)) << text;
    EXPECT_TRUE(speller_->Suggest(text).empty()) << text;
    EXPECT_TRUE(speller_->Analyse(text).empty()) << text;
    EXPECT_THROW(speller_->AddWord(text), std::invalid_argument) << text;
  }
  // A soft hyphen inside a word is no part of it.
  EXPECT_TRUE(speller_->Check("სახ\u00ADლში"));
  EXPECT_THROW(speller_->Check("სახ\xFFლში"), Utf8Error);
  EXPECT_THROW(speller_->Hyphenate("\xC0\x80"), Utf8Error);
  EXPECT_TRUE(speller_->Suggest("ლამზი", 0).empty());
}

TEST_F(SpellerTest, ConvertsBetweenCodings) {
  const Coding utf8{true, 0};
  const Coding internal{false, 1};
  EXPECT_EQ(speller_->Convert("სახლში", utf8, internal), "saxlSi");
  EXPECT_EQ(speller_->Convert("saxlSi", internal, utf8), "სახლში");
}

TEST_F(SpellerTest, AddedWordsReachEveryThreadAndTheFile) {
  TempDir dir;
  Speller speller({BundledIni(), dir.File("Custom.dic")});
  EXPECT_FALSE(speller.Check("ზელვორინი"));
  // Checks run on other threads while the word is added; afterwards all of them see it.
  std::atomic<bool> added{false};
  std::atomic<int> seenAfter{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      while (!added.load()) speller.Check("ზელვორინი");
      if (speller.Check("ზელვორინი")) ++seenAfter;
    });
  }
  speller.AddWord("ზელვორინი");
  added = true;
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(seenAfter.load(), 4);
  EXPECT_NE(testing::ReadFile(dir.File("Custom.dic")).find("ზელვორინი\n"), std::string::npos);
  EXPECT_TRUE(Speller({BundledIni(), dir.File("Custom.dic")}).Check("ზელვორინი"));
  EXPECT_FALSE(speller_->Check("ზელვორინი"));  // another speller, another dictionary
}

TEST_F(SpellerTest, WithoutItsPersonalDictionaryTheSpellerWorksAndSaysWhyItCannotSave) {
  TempDir dir;
  testing::WriteFile(dir.File("file"), "");
  // The dictionary's directory would be a file: it cannot be created.
  Speller speller({BundledIni(), dir.File("file/Custom.dic")});
  EXPECT_TRUE(speller.Check("სახლში"));
  try {
    speller.AddWord("ზელვორინი");
    FAIL() << "saved where no file can be";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("cannot be saved"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(speller.Check("ზელვორინი"));  // known until the speller is closed
}

TEST_F(SpellerTest, FailedOpenSaysWhy) {
  TempDir dir;
  try {
    Speller speller({dir.File("Geo.ini"), dir.File("Custom.dic")});
    FAIL() << "opened without a configuration";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Geo.ini"), std::string::npos) << e.what();
  }
}

// Check, suggest, analyse and hyphenate from 8 threads on one speller give the answers of
// one thread.
TEST_F(SpellerTest, EightThreadsAnswerAsOne) {
  const std::vector<std::string> words = SampleWords();
  struct Answers {
    std::vector<bool> Checks;
    std::vector<std::vector<std::string>> Suggestions;
    std::vector<std::string> Analyses;
    std::vector<std::string> Hyphenated;
    bool operator==(const Answers&) const = default;
  };
  const auto answer = [&](size_t rounds) {
    Answers a;
    for (size_t r = 0; r < rounds; ++r) {
      for (const std::string& w : words) {
        a.Checks.push_back(speller_->Check(w));
        a.Suggestions.push_back(speller_->Suggest(w, 5));
        a.Analyses.push_back(speller_->AnalysisJson(w));
        a.Hyphenated.push_back(speller_->Hyphenate(w));
      }
    }
    return a;
  };
  const Answers one = answer(2);
  std::vector<Answers> answers(8);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < answers.size(); ++t) {
    threads.emplace_back([&, t] { answers[t] = answer(2); });
  }
  for (std::thread& t : threads) t.join();
  for (const Answers& a : answers) EXPECT_TRUE(a == one);
}

}  // namespace
}  // namespace zelvorin
