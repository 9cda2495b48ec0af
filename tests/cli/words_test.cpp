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
  EXPECT_EQ(RankCandidates("saxlsi", candidates, 10),
            (std::vector<std::string>{"saxli", "saxlebi", "saxl", "saxlis", "saxlze"}));
  EXPECT_EQ(RankCandidates("saxlsi", candidates, 2),
            (std::vector<std::string>{"saxli", "saxlebi"}));
  EXPECT_EQ(RankCandidates("saxlsi", candidates, 10, /*shareEnding=*/false),
            (std::vector<std::string>{"saxli", "saxl", "saxlebi", "saxlis", "saxlze"}));
  EXPECT_TRUE(RankCandidates("a", {}, 10).empty());
  EXPECT_EQ(CommonEndingLength("saxlebi", "kacebi"), 3u);
  EXPECT_EQ(CommonEndingLength("", "kacebi"), 0u);
  EXPECT_EQ(CommonEndingLength("bi", "kacebi"), 2u);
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
