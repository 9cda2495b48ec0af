// The root filter: substring matches in the qualification, the limit of 101 rows, and
// the verb roots added for the verb request alone.
#include <gtest/gtest.h>

#include "engine/georgian.h"
#include "fixture.h"

namespace zelvorin {
namespace {

using testing::Installation;

LexiconSections FilterLexicon() {
  LexiconSections s = testing::MinimalLexicon();
  s.Stems = {"n1,4,saxl,ars",
             "n2,4,saxl,ars,sul",  // one stem under two classes
             "n1,4,deda,ars,sul",
             "n1,4,mama,sul",
             "v1,3,wer,zmn",
             "v1,3,Cam,zmn,gard",
             "n1,3,xe,",
             "n1,2,da",         // nothing after the stem
             "n1,1,5,ars",      // no letter in the stem
             "n1,5,tba1x,ars",  // cleaned to tba
             "n1"};
  s.VerbRoots = {"wer,,c1,,", "Cam,,c2,", "sm1a,c3,", "nolexicalcomma"};
  return s;
}

class RootFilter : public ::testing::Test {
 protected:
  Installation inst_{FilterLexicon()};
  std::unique_ptr<TGeorgian> engine_ = inst_.Engine();
};

TEST_F(RootFilter, Requests) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {",", ""},
      {",,,", ""},
      {"ars", "deda,saxl,tba,"},
      {"ars,", "deda,saxl,tba,"},
      {"sul", "deda,mama,saxl,"},
      {"ars,sul", "deda,mama,saxl,tba,"},
      {"ar", "deda,saxl,tba,Cam,"},    // part of a code: ars, and gard
      {"s,s", "deda,mama,saxl,tba,"},  // codes ending in s and the s of sul
      {"rs,su", "deda,mama,saxl,tba,"},
      {"gard", "Cam,"},
      {"zmn,gard", "Cam,wer,"},  // the verb code with another: no verb roots
      {"zmn", "sm1a,Cam,wer,"},  // verb roots unfiltered, and the stems that match
      {"zmn,", "sm1a,Cam,wer,"},
      {"Zmn", ""},
      {" ars", ""},  // a blank is part of the search text
  };
  for (const auto& [request, stems] : cases) {
    EXPECT_EQ(engine_->FilterRoots(request), stems) << request;
  }
}

TEST(RootFilterLimits, AtMost101RowsAnd1001VerbRoots) {
  // Eight-letter stems of a and b, which sort as the binary numbers they spell.
  std::vector<std::string> stems;
  for (int i = 0; i < 256; ++i) {
    std::string w;
    for (int bit = 7; bit >= 0; --bit) w += (i >> bit) & 1 ? 'b' : 'a';
    stems.push_back(w);
  }
  LexiconSections s = testing::MinimalLexicon();
  s.Stems.clear();
  s.Stems.push_back("k1,1,0,ars");  // sorts first; cleaned to nothing, so not counted
  for (int i = 0; i < 150; ++i) s.Stems.push_back("k1,8," + stems[i] + ",ars");
  s.Stems.push_back("k2,8," + stems[0] + ",ars");  // k2 rows come after every k1 row
  for (int i = 0; i < 1100; ++i) {
    s.VerbRoots.push_back("r" + std::to_string(10000 + i) + ",c1,");
  }
  const auto engine = Installation(s).Engine();
  ASSERT_EQ(engine->Stems.Items[1], "k1,8," + stems[0] + ",ars");

  std::string first101;
  for (int i = 0; i < 101; ++i) first101 += stems[i] + ",";
  EXPECT_EQ(engine->FilterRoots("ars"), first101);

  // Two matching rows for one stem count twice: 100 stems, the first under two classes.
  LexiconSections twice = s;
  twice.Stems.push_back("k0,8," + stems[0] + ",ars");
  const auto engineTwice = Installation(twice).Engine();
  std::string first100;
  for (int i = 0; i < 100; ++i) first100 += stems[i] + ",";
  EXPECT_EQ(engineTwice->FilterRoots("ars"), first100);

  // The verb request: roots of rows 0 to 1000 only, sorted together with the stems.
  const std::string roots = engine->FilterRoots("zmn");
  EXPECT_EQ(std::count(roots.begin(), roots.end(), ','), 1001);
  EXPECT_EQ(roots.substr(0, 7), "r10000,");
  EXPECT_NE(roots.find("r11000,"), std::string::npos);
  EXPECT_EQ(roots.find("r11001,"), std::string::npos);
  EXPECT_EQ(engine->FilterRoots("zmn,ars").size(), first101.size());
}

}  // namespace
TEST(RootFilterLimits, SaysWhenTheLimitsCutTheAnswer) {
  const auto lexicon = [](int stems, int verbRows) {
    LexiconSections s = testing::MinimalLexicon();
    s.Stems.clear();
    for (int i = 0; i < stems; ++i) {
      std::string w;
      for (int bit = 7; bit >= 0; --bit) w += (i >> bit) & 1 ? 'b' : 'a';
      s.Stems.push_back("k1,8," + w + ",ars");
    }
    s.Stems.push_back("k1,3,abg,zmn");
    for (int i = 0; i < verbRows; ++i)
      s.VerbRoots.push_back("r" + std::to_string(10000 + i) + ",c1,");
    return s;
  };
  struct Case {
    int Stems, VerbRows;
    const char* Request;
    bool StemsCut, VerbRootsCut;
  };
  for (const Case& c : {Case{101, 0, "ars", false, false}, Case{102, 0, "ars", true, false},
                        Case{102, 0, "zmn", false, false}, Case{0, 1001, "zmn", false, false},
                        Case{0, 1002, "zmn", false, true}, Case{0, 1002, "zmn,ars", false, false},
                        Case{150, 1100, "ars", true, false}}) {
    const auto engine = Installation(lexicon(c.Stems, c.VerbRows)).Engine();
    TGeorgian::RootFilterCuts cuts;
    const std::string answer = engine->FilterRoots(c.Request, cuts);
    EXPECT_EQ(answer, engine->FilterRoots(c.Request));  // the same answer
    EXPECT_EQ(cuts.Stems, c.StemsCut) << c.Stems << " " << c.Request;
    EXPECT_EQ(cuts.VerbRoots, c.VerbRootsCut) << c.VerbRows << " " << c.Request;
  }
}

}  // namespace zelvorin
