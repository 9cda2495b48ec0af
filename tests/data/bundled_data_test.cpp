// The installation data shipped in data/: the code tables and fonts of Geo.ini, and the
// bundled lexicon compiled from data/lexicon.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bundled_suite.h"
#include "engine/georgian.h"
#include "engine/word_analysis.h"
#include "fixture.h"
#include "text/geo_config.h"

namespace zelvorin {
namespace {

using testing::kInternalLetters;
using testing::kInternalOthers;

const std::string kSourceIni = std::string(ZELVORIN_SOURCE_DIR) + "/data/Geo.ini";

constexpr int kGeorgianFirst = 0x10D0;  // the modern letters run from U+10D0 to U+10F0

// The byte that iconv gives for one Unicode letter in an 8-bit coding; -1 when iconv
// lacks the coding, 0 when it cannot convert the letter.
int IconvByte(const char* coding, int codePoint) {
  iconv_t cd = iconv_open(coding, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return -1;
  char in[3] = {static_cast<char>(0xE0 | (codePoint >> 12)),
                static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)),
                static_cast<char>(0x80 | (codePoint & 0x3F))};
  char out[4] = {};
  char* inp = in;
  char* outp = out;
  size_t inLeft = sizeof in;
  size_t outLeft = sizeof out;
  const size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1) || outp - out != 1) return 0;
  return static_cast<unsigned char>(out[0]);
}

TEST(BundledCodeTables, InternalAndUnicodeClasses) {
  const TGeoConfig config = TGeoConfig::LoadCodeTables(kSourceIni);
  EXPECT_EQ(config.EditionName, "standard");
  EXPECT_EQ(config.InstallDir, "");
  const std::string others = kInternalOthers;
  for (int letter = 1; letter <= 33; ++letter) {
    EXPECT_EQ(config.LetterToChar(letter, 1), kInternalLetters[letter - 1]) << letter;
    EXPECT_EQ(config.LetterToChar(letter, 2), kGeorgianFirst + letter - 1) << letter;
  }
  for (int letter = 34; letter <= 45; ++letter) {
    for (int codeClass = 1; codeClass <= 4; ++codeClass) {
      EXPECT_EQ(config.LetterToChar(letter, codeClass), others[letter - 34])
          << "letter " << letter << " class " << codeClass;
    }
  }
  // T is the letter tan, U+10D7; the Unicode code point comes back as T.
  EXPECT_EQ(config.ConvertChar('T', 1, 2), 0x10D7);
  EXPECT_EQ(config.ConvertChar(0x10D7, 2, 1), 'T');
}

TEST(BundledCodeTables, EightBitClassesAgreeWithIconv) {
  const TGeoConfig config = TGeoConfig::LoadCodeTables(kSourceIni);
  const struct {
    const char* coding;
    int codeClass;
  } classes[] = {{"GEORGIAN-ACADEMY", 3}, {"GEORGIAN-PS", 4}};
  int compared = 0;
  for (const auto& c : classes) {
    for (int letter = 1; letter <= 33; ++letter) {
      const int byte = IconvByte(c.coding, kGeorgianFirst + letter - 1);
      if (byte < 0) break;  // this iconv lacks the coding
      EXPECT_EQ(config.LetterToChar(letter, c.codeClass), byte) << c.coding << " " << letter;
      ++compared;
    }
  }
  if (compared == 0) GTEST_SKIP() << "iconv knows neither Georgian coding";
}

TEST(BundledCodeTables, FontsNameTheirClass) {
  const TGeoConfig config = TGeoConfig::LoadCodeTables(kSourceIni);
  EXPECT_EQ(config.FontCodeClass("AcadNusx"), 1);
  EXPECT_EQ(config.FontCodeClass("AcadMtavr"), 1);
  EXPECT_EQ(config.FontCodeClass("BPG Nino Medium GPL&GNU"), 2);
  EXPECT_EQ(config.FontCodeClass("Sylfaen"), 2);
  EXPECT_EQ(config.FontCodeClass("sylfaen"), 0);
  EXPECT_EQ(config.FontCodeClass("error"), 0);  // every counted font has its key
}

class BundledLexicon : public testing::BundledSuite {};

TEST_F(BundledLexicon, HeadRowsAcceptTheBareStems) {
  // The head taken after loading and for UseEndingHeadB != 0: the closed classes first
  // (so da is the conjunction before the noun), the modifiers, the vowel stems (oo those
  // in a doubled vowel, saboloo). A pronoun's stems that take other endings have classes
  // of their own (p5b beside p5).
  const std::string closed =
      "_,x,xz,xzc,p1,p2,p3,p4,p5,p5b,p6,p7,p7b,p7c,p8,p9,p9b,p9c,p10,p10c,p11,p12,p12b,";
  EXPECT_EQ(engine_->EndingHeadB, closed + "at,af,ef,o,oo,");
  // UseEndingHeadB = 0 also accepts the bare consonant stem of nouns.
  EXPECT_EQ(engine_->EndingHeadA, closed + "at,af,ef,o,oo,k,kf,");
  EXPECT_EQ(engine_->Endings.Items.at(0), engine_->EndingHeadB);
  ASSERT_FALSE(engine_->EndingKeys.Items.empty());
  EXPECT_EQ(engine_->EndingKeys.Items.front(), "_");
}

TEST_F(BundledLexicon, EveryClassHasStemsAndEndings) {
  std::set<std::string> stemClasses;
  for (const std::string& row : engine_->Stems.Items) {
    const std::vector<std::string> f = testing::CommaItems(row + ",");
    ASSERT_GE(f.size(), 4u) << row;
    EXPECT_EQ(f[1], std::to_string(f[2].size())) << row;
    stemClasses.insert(f[0]);
  }
  std::set<std::string> endingClasses;
  for (const std::string& row : {engine_->EndingHeadA, engine_->EndingHeadB}) {
    for (size_t i = 1; i < testing::CommaItems(row).size(); ++i)
      endingClasses.insert(testing::CommaItems(row)[i]);
  }
  for (const std::string& row : engine_->Endings.Items) {
    const std::vector<std::string> f = testing::CommaItems(row);
    ASSERT_GE(f.size(), 2u) << row;
    for (size_t i = 1; i < f.size(); ++i) endingClasses.insert(f[i]);
  }
  EXPECT_EQ(stemClasses, endingClasses);
}

TEST_F(BundledLexicon, EveryEndingHasACaseRow) {
  const std::vector<std::string> header = testing::CommaItems(engine_->CaseTable.Items.at(0) + ",");
  EXPECT_EQ(header.size(), 9u);
  std::set<std::string> described;
  for (size_t i = 1; i < engine_->CaseTable.Items.size(); ++i) {
    const std::string& row = engine_->CaseTable.Items[i];
    const std::vector<std::string> f = testing::CommaItems(row);
    ASSERT_EQ(f.size(), header.size()) << row;
    ASSERT_FALSE(f[1].empty()) << row;
    EXPECT_NE(std::string("abcdefg").find(f[1][0]), std::string::npos) << row;
    EXPECT_FALSE(f[3].empty()) << row;  // the case name
    described.insert(f[0]);
  }
  for (const std::string& row : engine_->Endings.Items) {
    const std::string key(KeyOf(row));
    if (key == "_") continue;  // the empty ending is the nominative without a row
    EXPECT_TRUE(described.count(key.substr(1))) << key;
  }
}

TEST_F(BundledLexicon, NounsOfTheDictionaryAreStems) {
  const auto& stems = engine_->Stems.Items;
  const auto has = [&](const std::string& row) {
    return std::find(stems.begin(), stems.end(), row) != stems.end();
  };
  // saxli "house": a consonant stem whose full and oblique stem are one.
  EXPECT_TRUE(has("k,4,saxl,ars"));
  // megobari "friend" syncopates: the word list shows megobr-is, megobr-ebi; a noun of a
  // person is animate and of a person.
  EXPECT_TRUE(has("kf,7,megobar,ars,sul,adm"));
  EXPECT_TRUE(has("kc,6,megobr,ars,sul,adm"));
  // ZaRli "dog": animate, of no person.
  EXPECT_TRUE(has("k,4,ZaRl,ars,sul,aad"));
  // fanjara "window": the stem in -a and its syncopated oblique stem.
  EXPECT_TRUE(has("af,7,fanjara,ars"));
  EXPECT_TRUE(has("ac,5,fanjr,ars"));
  // A noun of the dictionary with an adjective's shape is read both ways: sastumro
  // "hotel", kunZuli "island".
  EXPECT_TRUE(has("o,8,sastumro,zed,ars"));
  EXPECT_TRUE(has("k,6,kunZul,zed,ars"));
  // An adjective also stands bare before its noun (lamaz qals).
  EXPECT_TRUE(has("at,5,lamaz,zed"));
}

TEST_F(BundledLexicon, TheBareStemOfAModifierHasItsFormInIForItsLemma) {
  // did saxls, amgvar kacs, veraviTar pasuxs: the lemma is didi, amgvari, veraviTari.
  for (const char* word : {"did", "amgvar", "veraviTar", "Cem"}) {
    const std::vector<WordAnalysis> readings = AnalyseWordValues(*engine_, word);
    ASSERT_FALSE(readings.empty()) << word;
    for (const WordAnalysis& r : readings) EXPECT_EQ(r.Lemma, std::string(word) + "i") << word;
  }
}

}  // namespace
}  // namespace zelvorin
