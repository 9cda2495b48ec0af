// Real texts of three kinds (tests/data/nominal_texts.txt): every word is accepted and
// described with its word class and, for declined forms, its case and number.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/georgian.h"
#include "fixture.h"

namespace zelvorin {
namespace {

// Georgian letters (U+10D0 to U+10F0, three bytes in UTF-8) to the internal coding.
std::string ToInternal(const std::string& utf8) {
  static const char kLetters[] = "abgdevzTiklmnopJrstufqRySCcZwWxjh";
  std::string out;
  for (size_t i = 0; i + 2 < utf8.size(); i += 3) {
    const int code = ((utf8[i] & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
    EXPECT_TRUE(code >= 0x10D0 && code <= 0x10F0) << utf8;
    out += kLetters[code - 0x10D0];
  }
  return out;
}

struct ExpectedWord {
  std::string word;      // internal coding
  std::string label;     // the word class's label
  std::string caseName;  // empty for a form without case features
  std::string number;
};

std::vector<ExpectedWord> ReadTable() {
  std::ifstream in(std::string(ZELVORIN_SOURCE_DIR) + "/tests/data/nominal_texts.txt");
  std::vector<ExpectedWord> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string x; std::getline(fields, x, '\t');) f.push_back(x);
    f.resize(4);
    rows.push_back({ToInternal(f[0]), f[1], f[2], f[3]});
  }
  return rows;
}

// The analyses of a DescribeWord text: a nominal one starts at "root-ending" followed by
// "root=fuZe", a verbal one at "zmna ...".
std::vector<std::vector<std::string>> Analyses(const std::string& description) {
  const std::vector<std::string> f = testing::CommaItems(description);
  std::vector<std::vector<std::string>> out;
  for (size_t i = 0; i < f.size(); ++i) {
    const bool noun = f[i].find('-') != std::string::npos && f[i].find('=') == std::string::npos &&
                      i + 1 < f.size() && f[i + 1].ends_with("=fuZe");
    if (noun || f[i].starts_with("zmna")) out.emplace_back();
    if (!out.empty()) out.back().push_back(f[i]);
  }
  return out;
}

bool Describes(const std::vector<std::string>& analysis, const ExpectedWord& w) {
  const auto has = [&](const std::string& field) {
    for (const std::string& x : analysis) {
      if (x == field || (field == "zmna" && x.starts_with("zmna"))) return true;
    }
    return false;
  };
  if (!has(w.label)) return false;
  if (!w.caseName.empty() && !has(w.caseName + "=brunva")) return false;
  return w.number.empty() || has(w.number + "=ricxvi");
}

TEST(NominalTexts, EveryWordIsAcceptedAndDescribed) {
  std::unique_ptr<TGeorgian> engine = testing::BundledEngine();
  if (!engine) GTEST_SKIP() << "no bundled lexicon in the build tree";
  const std::vector<ExpectedWord> rows = ReadTable();
  ASSERT_GT(rows.size(), 60u);
  for (const ExpectedWord& w : rows) {
    EXPECT_TRUE(engine->CheckWord(w.word, 1, 1)) << w.word;
    bool found = false;
    for (const auto& a : Analyses(engine->DescribeWord(w.word))) found = found || Describes(a, w);
    EXPECT_TRUE(found) << w.word << ": " << engine->DescribeWord(w.word);
  }
}

TEST(NominalTexts, ClosedClassReadingComesFirst) {
  std::unique_ptr<TGeorgian> engine = testing::BundledEngine();
  if (!engine) GTEST_SKIP() << "no bundled lexicon in the build tree";
  // da is the conjunction (the noun "sister" keeps its other forms), rom and Tu too.
  for (const char* word : {"da", "rom", "Tu", "magram"}) {
    const auto analyses = Analyses(engine->DescribeWord(word));
    ASSERT_FALSE(analyses.empty()) << word;
    EXPECT_EQ(analyses.front().back(), "kavSiri") << word;
  }
  EXPECT_TRUE(engine->CheckWord("dis", 1, 1));
  const auto ar = Analyses(engine->DescribeWord("ar"));
  ASSERT_FALSE(ar.empty());
  EXPECT_EQ(ar.front().at(2), "nawilaki");
}

TEST(NominalTexts, JunkOfTheSourceIsRejected) {
  std::unique_ptr<TGeorgian> engine = testing::BundledEngine();
  if (!engine) GTEST_SKIP() << "no bundled lexicon in the build tree";
  // Letters typed twice, a run of three, double plurals, a vowel stem's ergative in -ma;
  // beside them real words with the same letters across a prefix stay.
  for (const char* junk :
       {"yyvelaferi", "CCvili", "ninfebebis", "domenebebi", "xxxi", "instruqciama", "atomviT"}) {
    EXPECT_FALSE(engine->CheckWord(junk, 1, 1)) << junk;
  }
  for (const char* real : {"aaSena", "SeeZlo", "iisferi", "mmarTveli", "warmatebebi", "daaarsa"}) {
    EXPECT_TRUE(engine->CheckWord(real, 1, 1)) << real;
  }
}

}  // namespace
}  // namespace zelvorin
