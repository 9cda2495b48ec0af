// Nominal analysis: ending keys and rows, stems by class and length, case rows.
#include <gtest/gtest.h>

#include "engine/georgian.h"
#include "fixture.h"
#include "morphology_lexicon.h"

namespace zelvorin {
namespace {

class NounAnalysis : public ::testing::Test {
 protected:
  testing::Installation inst_{testing::MorphologyLexicon()};
  std::unique_ptr<TGeorgian> engine_ = inst_.Engine();
  std::string Noun(const char* root, const char* ending) {
    return engine_->AnalyseNoun("", "", root, ending);
  }
};

TEST_F(NounAnalysis, AcceptsAStemOfAClassThatTheEndingNames) {
  EXPECT_EQ(Noun("saxl", "is"), "ars,usl,aad");
  EXPECT_EQ(Noun("deda", "i"), "ars,sul,adm");  // n1 comes first in the ending row
  EXPECT_EQ(Noun("deda", "ma"), "saz");         // n2 comes first here
  EXPECT_EQ(Noun("mgela", "s"), "ars,sul,aad");
  EXPECT_EQ(Noun("mgela", "i"), "");  // n3 does not take "i"
  EXPECT_EQ(Noun("wyali", "i"), "ucnobi_kvalifikacia");
  EXPECT_EQ(Noun("tba", "i"), "ars,");
  EXPECT_EQ(Noun("kari", "s"), "");    // no comma after the stem
  EXPECT_EQ(Noun("wigni", "s"), "");   // the stem row has the wrong length
  EXPECT_EQ(Noun("saxl", "Si"), "");   // a key without classes
  EXPECT_EQ(Noun("saxl", "ebi"), "");  // n1 follows the last comma: not tried
  EXPECT_EQ(Noun("mama", "ebi"), "ars,sul,adm");
  EXPECT_EQ(Noun("saxl", "xx"), "");  // no such ending key
  EXPECT_EQ(Noun("hhhh", "i"), "");   // sorts after every stem row
  EXPECT_EQ(Noun("", "is"), "");
  EXPECT_EQ(engine_->AnalyseNoun("da", "", "saxl", "is"), "");
  EXPECT_EQ(engine_->AnalyseNoun("", "a", "saxl", "is"), "");
}

TEST_F(NounAnalysis, EmptyEndingReadsRowZero) {
  // Row 0 holds EndingHeadB after construction: class n2.
  EXPECT_EQ(Noun("mama", ""), "ars,sul,adm");
  EXPECT_EQ(Noun("saxl", ""), "");
  engine_->SelectEndingHead(0);  // "_" and ",n1,": class n1
  EXPECT_EQ(Noun("saxl", ""), "ars,usl,aad");
  EXPECT_EQ(Noun("mama", ""), "");
  EXPECT_EQ(engine_->FindEnding("_"), "_,n1,");
}

TEST_F(NounAnalysis, EmptyEndingNeedsItsKeyAmongTheLoadedRows) {
  LexiconSections s = testing::MinimalLexicon();
  s.Endings = {",n1,", "_i,n1,", "_is,n1,"};  // no loaded row has the key "_"
  const auto engine = testing::Installation(s).Engine();
  engine->SelectEndingHead(0);
  EXPECT_EQ(engine->EndingHead(), "_,n1,");
  EXPECT_FALSE(engine->IsEndingKey("_"));
  EXPECT_EQ(engine->AnalyseNoun("", "", "saxl", ""), "");
  EXPECT_EQ(engine->AnalyseNoun("", "", "saxl", "is"), "ars");
}

TEST_F(NounAnalysis, Lookups) {
  EXPECT_TRUE(engine_->IsEndingKey("_is"));
  EXPECT_FALSE(engine_->IsEndingKey("_x"));
  EXPECT_EQ(engine_->FindEnding("_is"), "_is,n1,n2,");
  EXPECT_EQ(engine_->FindEnding("_x"), "");
  EXPECT_EQ(engine_->StemQualification("n1,4,saxl"), "ars,usl,aad");
  EXPECT_EQ(engine_->StemQualification("n1,4,sax"), "");
  EXPECT_EQ(engine_->StemQualification("n1,5,wyali"), "ucnobi_kvalifikacia");
  EXPECT_EQ(engine_->FindCaseRow("is"), 3);
  EXPECT_EQ(engine_->FindCaseRow("x"), -1);
}

TEST_F(NounAnalysis, CaseCodesAndFeatures) {
  EXPECT_EQ(engine_->CaseOfEnding("is"), "c");
  EXPECT_EQ(engine_->CaseOfEnding("ma"), "b");
  EXPECT_EQ(engine_->CaseOfEnding(""), "a");
  EXPECT_EQ(engine_->CaseOfEnding("xyz"), "");
  EXPECT_EQ(engine_->CaseOfEnding("o"), "");  // a row without a case code
  EXPECT_EQ(engine_->CaseFeatures("is"), "mxoloobiTi=ricxvi,naTesaobiTi=brunva,");
  EXPECT_EQ(engine_->CaseFeatures("s"), "micemiTi=brunva,");
  EXPECT_EQ(engine_->CaseFeatures("ebi"), "mravlobiTi=ricxvi,");
  EXPECT_EQ(engine_->CaseFeatures("Si"), "");
  EXPECT_EQ(engine_->CaseFeatures("o"), "");
  EXPECT_EQ(engine_->CaseFeatures("xyz"), "");
  // A column past the header's names is shown with the empty name.
  EXPECT_EQ(engine_->CaseFeatures("u"), "x=ricxvi,y=brunva,z=,");
}

TEST_F(NounAnalysis, Descriptions) {
  EXPECT_EQ(engine_->DescribeNoun("", "", "saxl", "is"),
            "saxl-is,saxl=fuZe,mxoloobiTi=ricxvi,naTesaobiTi=brunva,,arsebiTi,usulo,"
            "araadamianTa,");
  EXPECT_EQ(engine_->DescribeNoun("", "", "mama", ""),
            "mama-,mama=fuZe,arsebiTi,sulieri,adamianTa,");
  EXPECT_EQ(engine_->DescribeNoun("", "", "wyali", "i"),
            "wyali-i,wyali=fuZe,mxoloobiTi=ricxvi,saxelobiTi=brunva,,,");
  EXPECT_EQ(engine_->DescribeNoun("", "", "tba", "i"),
            "tba-i,tba=fuZe,mxoloobiTi=ricxvi,saxelobiTi=brunva,,arsebiTi,,");
  EXPECT_EQ(engine_->DescribeNoun("", "", "deda", "ma"),
            "deda-ma,deda=fuZe,mxoloobiTi=ricxvi,moTxrobiTi=brunva,,sazogado,");
  EXPECT_EQ(engine_->DescribeNoun("", "", "saxl", "xx"), "");
}

}  // namespace
}  // namespace zelvorin
