// Verb analysis: the verb roots with their preverbs, the conjugation walk and the
// preverb rules.
#include <gtest/gtest.h>

#include "engine/georgian.h"
#include "fixture.h"
#include "morphology_lexicon.h"

namespace zelvorin {
namespace {

using testing::FormCode;

class VerbAnalysis : public ::testing::Test {
 protected:
  testing::Installation inst_{testing::MorphologyLexicon()};
  std::unique_ptr<TGeorgian> engine_ = inst_.Engine();
};

TEST_F(VerbAnalysis, FindsTheCodesOfEveryFittingRow) {
  EXPECT_EQ(engine_->AnalyseVerb("", "", "wer", "s"), FormCode(1, 1, 1) + ",");
  EXPECT_EQ(engine_->AnalyseVerb("", "a", "wer", "i"), FormCode(1, 2, 10, 2, 1) + ",");
  EXPECT_EQ(engine_->AnalyseVerb("", "i", "wer", ""), FormCode(1, 3, 1) + ",");
  EXPECT_EQ(engine_->AnalyseVerb("", "", "wer", "x"), "");
  EXPECT_EQ(engine_->AnalyseVerb("", "", "", "s"), "");
  EXPECT_EQ(engine_->AnalyseVerb("", "", "zrd", "a"), "");  // a row of three fields
}

TEST_F(VerbAnalysis, LettersRowsAndPreverbRules) {
  // Letter b before a, then the second row of the root and preverb; the rules reject
  // screeve 2 of voice 1 and screeve 5 of voice 3 with a preverb.
  EXPECT_EQ(engine_->AnalyseVerb("da", "", "wer", "T"),
            FormCode(1, 1, 7) + "," + FormCode(1, 1, 4) + "," + FormCode(3, 1, 2) + ",");
  // Without a preverb every row beginning with the key is walked once per letter; the
  // letter "0" of an empty field counts once; screeve 4 needs a preverb.
  EXPECT_EQ(engine_->AnalyseVerb("", "", "wer", "T"),
            FormCode(1, 1, 9) + "," + FormCode(1, 1, 2) + "," + FormCode(1, 1, 7) + ",");
  EXPECT_EQ(engine_->AnalyseVerb("mi", "", "wer", "T"), FormCode(1, 1, 9) + ",");
  EXPECT_EQ(engine_->AnalyseVerb("", "", "xat", "i"),
            FormCode(1, 1, 1) + "," + FormCode(1, 1, 1) + ",");
  EXPECT_EQ(engine_->AnalyseVerb("da", "", "xat", "i"), "");  // no row of xat with da
  EXPECT_EQ(engine_->AnalyseVerb("ga", "", "wer", "T"), "");
}

TEST_F(VerbAnalysis, EveryVoiceAndScreeveUnderTheRules) {
  std::string withPreverb;
  std::string without;
  for (int v = 1; v <= 3; ++v) {
    for (int r = 1; r <= 3; ++r) {
      for (int s = 1; s <= 12; ++s) {
        const std::string code = FormCode(v, r, s) + ",";
        const bool middle = s >= 4 && s <= 6;
        if (!(v <= 2 && s <= 3) && !(v == 3 && middle)) withPreverb += code;
        if (!(v <= 2 && middle)) without += code;
      }
    }
  }
  EXPECT_EQ(engine_->AnalyseVerb("da", "", "tes", "o"), withPreverb);
  EXPECT_EQ(engine_->AnalyseVerb("", "", "tes", "o"), without);
}

TEST_F(VerbAnalysis, PiecesAreCleanedFirst) {
  EXPECT_EQ(engine_->AnalyseVerb("", "", "wer5x", "s.k"), FormCode(1, 1, 1) + ",");
  EXPECT_EQ(engine_->AnalyseVerb("da1", "", "wer", "T"),
            engine_->AnalyseVerb("da", "", "wer", "T"));
  EXPECT_EQ(engine_->AnalyseVerb("5da", "", "wer", "s"), FormCode(1, 1, 1) + ",");
  EXPECT_EQ(engine_->AnalyseVerb("", "", "\x1fwer", "s"), "");
}

TEST(VerbAnalysisData, MalformedRowsAndEmptySections) {
  LexiconSections s = testing::MinimalLexicon();
  s.VerbRoots = {"wer,,c1,,"};
  s.Conjugations = {"c1,_a,1x01130,", "c1,_,", "c1,_i,1101130,", "c1,_o,2101130"};
  const auto engine = testing::Installation(s).Engine();
  EXPECT_EQ(engine->AnalyseVerb("", "", "wer", "a"), "");  // a non-digit voice or screeve
  EXPECT_EQ(engine->AnalyseVerb("", "", "wer", ""), "");   // fewer than seven characters
  EXPECT_EQ(engine->AnalyseVerb("", "", "wer", "i"), "1101130,");
  // Without its closing comma the last eight characters begin with a comma: no code.
  EXPECT_EQ(engine->AnalyseVerb("", "", "wer", "o"), "");
  s.VerbRoots.clear();
  s.Conjugations.clear();
  EXPECT_EQ(testing::Installation(s).Engine()->AnalyseVerb("", "", "wer", "i"), "");
}

}  // namespace
}  // namespace zelvorin
