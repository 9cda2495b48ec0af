// The ranking of suggestions and the readable blocks of descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "cli/describe.h"
#include "cli/ranking.h"
#include "cli/utf8.h"
#include "fixture.h"
#include "text/geo_config.h"
#include "text/ini_file.h"
#include "text/word_distance.h"

namespace zelvorin::cli {
namespace {

TEST(Ranking, DistanceThenSharedEndingThenTheEnginesOrder) {
  // The candidates come in collation order, as the engine returns them.
  const std::vector<std::string> candidates = {"saxl",   "saxlebi", "saxli",
                                               "saxlis", "saxlsi",  "saxlze"};
  // saxlis is saxlsi with its last two letters swapped: first among those at distance 2.
  EXPECT_EQ(RankCandidates("saxlsi", candidates, 10),
            (std::vector<std::string>{"saxli", "saxlis", "saxlebi", "saxl", "saxlze"}));
  EXPECT_EQ(RankCandidates("saxlsi", candidates, 2), (std::vector<std::string>{"saxli", "saxlis"}));
  EXPECT_EQ(RankCandidates("saxlsi", candidates, 10, TieBreak::SharedEnding),
            (std::vector<std::string>{"saxli", "saxlebi", "saxl", "saxlis", "saxlze"}));
  EXPECT_EQ(RankCandidates("saxlsi", candidates, 10, TieBreak::None),
            (std::vector<std::string>{"saxli", "saxl", "saxlebi", "saxlis", "saxlze"}));
  EXPECT_TRUE(RankCandidates("a", {}, 10).empty());
  EXPECT_EQ(CommonEndingLength("saxlebi", "kacebi"), 3u);
  EXPECT_EQ(CommonEndingLength("", "kacebi"), 0u);
  EXPECT_EQ(CommonEndingLength("bi", "kacebi"), 2u);
  const struct {
    const char *a, *b;
    bool swap;
  } swaps[] = {{"ab", "ba", true},      {"saxlis", "saxlsi", true}, {"abc", "bac", true},
               {"abc", "acb", true},    {"abc", "abc", false},      {"aab", "aab", false},
               {"abcd", "badc", false}, {"abc", "cba", false},      {"abc", "ab", false},
               {"", "", false}};
  for (const auto& s : swaps) {
    EXPECT_EQ(IsNeighbourSwap(s.a, s.b), s.swap) << s.a << " " << s.b;
    EXPECT_EQ(IsNeighbourSwap(s.b, s.a), s.swap) << s.b << " " << s.a;
  }
}

// The ranking stated literally: each candidate's place is the number of candidates that
// must come before it.
TEST(Ranking, AgreesWithALiteralOrderOnRandomCandidates) {
  std::mt19937 random(11);
  const std::string letters = "abgdeiou";
  const auto word = [&](size_t length) {
    std::string w;
    for (size_t i = 0; i < length; ++i) w += letters[random() % letters.size()];
    return w;
  };
  for (int round = 0; round < 300; ++round) {
    const std::string target = word(1 + random() % 6);
    std::vector<std::string> candidates;
    for (int i = 0; i < 12; ++i) candidates.push_back(word(1 + random() % 7));
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    std::vector<std::string> expected;
    for (size_t i = 0; i < candidates.size(); ++i) {
      if (candidates[i] == target) continue;
      const auto before = [&](size_t j) {
        const int di = WordDistance(candidates[i], target),
                  dj = WordDistance(candidates[j], target);
        if (dj != di) return dj < di;
        const bool si = IsNeighbourSwap(candidates[i], target);
        const bool sj = IsNeighbourSwap(candidates[j], target);
        if (si != sj) return sj;
        const size_t ei = CommonEndingLength(candidates[i], target);
        const size_t ej = CommonEndingLength(candidates[j], target);
        return ej != ei ? ej > ei : j < i;
      };
      size_t place = 0;
      for (size_t j = 0; j < candidates.size(); ++j) {
        if (j != i && candidates[j] != target && before(j)) ++place;
      }
      if (expected.size() <= place) expected.resize(place + 1);
      expected[place] = candidates[i];
    }
    EXPECT_EQ(RankCandidates(target, candidates, 100), expected) << target;

    // The swap test against its statement: some swap of neighbours in one gives the other.
    for (const std::string& c : candidates) {
      bool literal = false;
      for (size_t k = 0; k + 1 < c.size(); ++k) {
        std::string swapped = c;
        std::swap(swapped[k], swapped[k + 1]);
        literal = literal || (swapped == target && c != target);
      }
      EXPECT_EQ(IsNeighbourSwap(c, target), literal) << c << " " << target;
      std::string near = target;
      if (near.size() >= 2) std::swap(near[0], near[1]);
      EXPECT_EQ(IsNeighbourSwap(near, target), near != target) << near;
    }
  }
}

TEST(Describe, BlocksForNounsAndVerbs) {
  const TGeoConfig config = TGeoConfig::FromIni(IniFile::Parse(testing::InternalCodingSection()));
  const TextCodec codec(config, false);
  // Two nominal analyses (the second with a label that holds a hyphen), then a verb
  // after its empty line.
  const std::string description =
      "saxl-is,saxl=fuZe,Q=N1,,arsebiTi,kiTxviT-kuTvnilebiTi,"
      "saxli-s,saxli=fuZe,arsebiTi,"
      ",zmna da--wer-s,da=zmniswini,wer=fuZe,s=sufiqsi,"
      "moqmedebiTi;neitraluri;myofadi;(man;;mas);,";
  const std::vector<Analysis> analyses = SplitAnalyses(description);
  ASSERT_EQ(analyses.size(), 3u);
  EXPECT_EQ(analyses[0].Labels, (std::vector<std::string>{"arsebiTi", "kiTxviT-kuTvnilebiTi"}));
  EXPECT_EQ(analyses[1].Pieces, "saxli-s");
  EXPECT_TRUE(analyses[2].Verb);
  EXPECT_EQ(FormatDescription("word", description, codec),
            "word: 3 analyses\n"
            "  1. noun\n"
            "     pieces: სახლ-ის\n"
            "     ფუძე: სახლ\n"
            "     N1: Q\n"
            "     labels: არსებითი, კითხვით-კუთვნილებითი\n"
            "  2. noun\n"
            "     pieces: სახლი-ს\n"
            "     ფუძე: სახლი\n"
            "     labels: არსებითი\n"
            "  3. verb\n"
            "     pieces: და--წერ-ს\n"
            "     ზმნისწინი: და\n"
            "     ფუძე: წერ\n"
            "     სუფიქსი: ს\n"
            "     form: მოქმედებითი, ნეიტრალური, მყოფადი (მან, მას)\n");
  EXPECT_EQ(FormatDescription("word", "", codec), "word: no analysis\n");
  EXPECT_EQ(FormatSyntaxReport("Semasmeneli:\twers,qvemdebare: \tkaci,", codec),
            "შემასმენელი:\tწერს\nქვემდებარე: \tკაცი\n");
}

}  // namespace
}  // namespace zelvorin::cli
