// The ranking of suggestions and the readable blocks of descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "cli/describe.h"
#include "engine/georgian.h"
#include "engine/ranking.h"
#include "fixture.h"
#include "run_tool.h"
#include "text/geo_config.h"
#include "text/ini_file.h"
#include "text/utf8.h"
#include "text/word_distance.h"

namespace zelvorin::cli {
namespace {

TEST(Ranking, DistanceThenSharedEndingThenTheEnginesOrder) {
  // The candidates come in collation order, as the engine returns them.
  const std::vector<std::string> candidates = {"saxl",   "saxlebi", "saxli",
                                               "saxlis", "saxlsi",  "saxlze"};
  // saxlis is saxlsi with its last two letters swapped: first among those at distance 2.
  const TieBreak swap = TieBreak::SwapThenSharedEnding;
  EXPECT_EQ(RankCandidates("saxlsi", candidates, 10, swap),
            (std::vector<std::string>{"saxli", "saxlis", "saxlebi", "saxl", "saxlze"}));
  EXPECT_EQ(RankCandidates("saxlsi", candidates, 2, swap),
            (std::vector<std::string>{"saxli", "saxlis"}));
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
    EXPECT_EQ(RankCandidates(target, candidates, 100, TieBreak::SwapThenSharedEnding), expected)
        << target;
    // Fewer are the first of the whole ranking, ties in the candidates' order.
    for (const size_t max : {0, 1, 3}) {
      const std::vector<std::string> first(expected.begin(),
                                           expected.begin() + std::min(max, expected.size()));
      EXPECT_EQ(RankCandidates(target, candidates, max, TieBreak::SwapThenSharedEnding), first)
          << target << " " << max;
    }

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

// The edit distance with swaps, stated as its recursion on the last letters.
int LiteralSwapEditDistance(std::string_view a, std::string_view b) {
  if (a.empty()) return static_cast<int>(b.size());
  if (b.empty()) return static_cast<int>(a.size());
  const size_t i = a.size(), j = b.size();
  int best = std::min(
      {LiteralSwapEditDistance(a.substr(0, i - 1), b) + 1,
       LiteralSwapEditDistance(a, b.substr(0, j - 1)) + 1,
       LiteralSwapEditDistance(a.substr(0, i - 1), b.substr(0, j - 1)) + (a[i - 1] != b[j - 1])});
  if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
    best = std::min(best, LiteralSwapEditDistance(a.substr(0, i - 2), b.substr(0, j - 2)) + 1);
  }
  return best;
}

// The slip stated literally: which single edit of the candidate gives the word.
Slip LiteralSlip(const std::string& candidate, const std::string& word) {
  if (candidate == word) return Slip::Same;
  for (size_t i = 0; i + 1 < candidate.size(); ++i) {
    std::string s = candidate;
    std::swap(s[i], s[i + 1]);
    if (s == word) return Slip::Swap;
  }
  for (size_t i = 0; i < candidate.size(); ++i) {
    if (std::string(candidate).erase(i, 1) == word) return Slip::Missing;
  }
  for (size_t i = 0; i < word.size(); ++i) {
    if (std::string(word).erase(i, 1) == candidate) return Slip::Extra;
  }
  for (size_t i = 0; i < candidate.size() && candidate.size() == word.size(); ++i) {
    std::string s = candidate;
    s[i] = word[i];
    if (s == word)
      return AreKeyboardNeighbours(candidate[i], word[i]) ? Slip::KeyWrong : Slip::Wrong;
  }
  return Slip::Several;
}

TEST(Ranking, KeyboardNeighboursOfTheGeorgianLayout) {
  const struct {
    char a, b;
    bool near;
  } keys[] = {{'s', 'a', true},  {'s', 'd', true},  {'s', 'w', true},  {'s', 'e', true},
              {'s', 'z', true},  {'s', 'x', true},  {'s', 'S', true},  {'T', 't', true},
              {'T', 'r', true},  {'g', 'b', true},  {'s', 'q', false}, {'s', 'c', false},
              {'s', 'f', false}, {'a', 'a', false}, {'a', 'p', false}, {',', 'a', false},
              {'m', 'n', true},  {'m', 'j', true},  {'m', 'k', true},  {'m', 'b', false}};
  for (const auto& k : keys) {
    EXPECT_EQ(AreKeyboardNeighbours(k.a, k.b), k.near) << k.a << k.b;
    EXPECT_EQ(AreKeyboardNeighbours(k.b, k.a), k.near) << k.b << k.a;
  }
}

TEST(Ranking, SlipAndSwapDistanceAgreeWithTheirStatements) {
  std::mt19937 random(5);
  const std::string letters = "asdeTtbg";
  const auto word = [&](size_t length) {
    std::string w;
    for (size_t i = 0; i < length; ++i) w += letters[random() % letters.size()];
    return w;
  };
  for (int round = 0; round < 3000; ++round) {
    const std::string a = word(random() % 7), b = word(random() % 7);
    EXPECT_EQ(SwapEditDistance(a, b), LiteralSwapEditDistance(a, b)) << a << " " << b;
    EXPECT_EQ(SlipOf(a, b), LiteralSlip(a, b)) << a << " " << b;
    // One edit of a random kind: distance 1 and never Several.
    std::string c = a.empty() ? "s" : a;
    const size_t p = random() % c.size();
    switch (round % 4) {
      case 0:
        c.insert(p, 1, letters[random() % letters.size()]);
        break;
      case 1:
        c.erase(p, 1);
        break;
      case 2:
        c[p] = letters[random() % letters.size()];
        break;
      default:
        if (p + 1 < c.size()) std::swap(c[p], c[p + 1]);
    }
    const std::string from = a.empty() ? "s" : a;
    EXPECT_LE(SwapEditDistance(c, from), 1) << c << " " << from;
    EXPECT_NE(SlipOf(c, from), Slip::Several) << c << " " << from;
  }
  EXPECT_EQ(SwapEditDistance("saxlis", "saxlsi"), 1);
  EXPECT_EQ(SwapEditDistance("", "abc"), 3);
  EXPECT_EQ(SlipOf("saxlis", "saxli"), Slip::Missing);
  EXPECT_EQ(SlipOf("saxli", "saxlis"), Slip::Extra);
  EXPECT_EQ(SlipOf("saxli", "saxla"), Slip::Wrong);
  EXPECT_EQ(SlipOf("saxli", "saxlo"), Slip::KeyWrong);
}

TEST(Ranking, LikeliestSlipThenEndingThenTheEnginesOrder) {
  // For saxlsi: saxlis swaps two neighbours and saxlsia restores a missing letter, one
  // slip whatever the letters; saxlso has a wrong letter of the next key; saxli and
  // saxlsa drop an extra letter or replace one of 33, saxli keeping the final i. saxl and
  // saxlze are two edits away.
  const std::vector<std::string> candidates = {"saxl",    "saxli",  "saxlis", "saxlsa",
                                               "saxlsia", "saxlso", "saxlze"};
  EXPECT_EQ(RankCandidates("saxlsi", candidates, 10),
            (std::vector<std::string>{"saxlis", "saxlsia", "saxlso", "saxli", "saxlsa", "saxl",
                                      "saxlze"}));
  EXPECT_EQ(RankCandidates("saxlsi", candidates, 3),
            (std::vector<std::string>{"saxlis", "saxlsia", "saxlso"}));
}

TEST(Ranking, SingleEditsAreEveryTextOneEditAway) {
  const std::string alphabet = "abc";
  for (const std::string word : {"", "a", "ab", "abc", "aab", "cabba"}) {
    const std::vector<std::string> edits = SingleEdits(word, alphabet);
    EXPECT_TRUE(std::is_sorted(edits.begin(), edits.end()));
    EXPECT_EQ(std::adjacent_find(edits.begin(), edits.end()), edits.end());
    // Every text over the alphabet of up to one letter more is in the edits exactly when
    // it is one edit away, not the word and of two letters or more.
    std::vector<std::string> all = {""};
    for (size_t length = 1; length <= word.size() + 1; ++length) {
      std::vector<std::string> longer;
      for (const std::string& t : all) {
        if (t.size() + 1 != length) continue;
        for (char c : alphabet) longer.push_back(t + c);
      }
      all.insert(all.end(), longer.begin(), longer.end());
    }
    for (const std::string& t : all) {
      const bool expected = t != word && t.size() >= 2 && SwapEditDistance(t, word) == 1;
      EXPECT_EQ(std::binary_search(edits.begin(), edits.end(), t), expected) << word << " " << t;
    }
  }
}

TEST(Suggester, OffersTheSingleEditsThatOnlyTheAnalysisAccepts) {
  // wers is a verb form, in no word list: the near words and the noun recombinations
  // cannot find it. wersi and mers hold its runs of four (edges included), so the check
  // is asked.
  LexiconSections sections = testing::ToolLexicon();
  sections.Words.insert(sections.Words.end(), {"mers", "wersi"});
  const testing::Installation install(sections, {.ExtraIni = testing::ToolExtraIni()});
  const auto engine = install.Engine();
  Suggester suggester(*engine, {});
  EXPECT_EQ(suggester.Suggestions("wesr"), (std::vector<std::string>{"wers", "wersi"}));
  EXPECT_EQ(suggester.Suggestions("wrs"), (std::vector<std::string>{"wers", "mers", "wersi"}));
  Suggester plain(*engine, {.SingleEdits = false});
  EXPECT_EQ(plain.Suggestions("wesr"), (std::vector<std::string>{"wersi"}));
  EXPECT_EQ(plain.Suggestions("wrs"), (std::vector<std::string>{"mers", "wersi"}));
  // A text with a run that no word holds is not asked about.
  LetterRuns runs(*engine);
  EXPECT_TRUE(runs.MayBeWord("wers"));
  EXPECT_TRUE(runs.MayBeWord("saxli"));
  EXPECT_FALSE(runs.MayBeWord("kacs"));
  EXPECT_FALSE(runs.MayBeWord("sxal"));
}

TEST(Suggester, NoSingleEditsForWordsLongerThanAnyWordCouldBe) {
  // Verb forms of 64 and 65 letters, with listed words that hold their runs of four (as
  // wersi and mers do for wers); the misspellings swap the last two letters.
  std::string root;
  while (root.size() < 64) root += "wermaxa";
  const std::string root63 = root.substr(0, 63), root64 = root.substr(0, 64);
  LexiconSections sections = testing::ToolLexicon();
  sections.VerbRoots.insert(sections.VerbRoots.end(), {root63 + ",,c1,,", root64 + ",,c1,,"});
  sections.Words.insert(sections.Words.end(), {root63 + "si", root64 + "si",
                                               root63.substr(60) + "s", root64.substr(61) + "s"});
  const testing::Installation install(sections, {.ExtraIni = testing::ToolExtraIni()});
  const auto engine = install.Engine();
  Suggester suggester(*engine, {});
  const auto offers = [&](const std::string& form) {
    std::string misspelt = form;
    std::swap(misspelt[misspelt.size() - 2], misspelt[misspelt.size() - 1]);
    const std::vector<std::string> all = suggester.Suggestions(misspelt);
    return std::find(all.begin(), all.end(), form) != all.end();
  };
  ASSERT_EQ(Suggester::kMostEditedLetters, 64u);
  EXPECT_TRUE(offers(root63 + "s"));
  EXPECT_FALSE(offers(root64 + "s"));
  // A word of 100,000 letters is answered without them.
  EXPECT_TRUE(suggester.Suggestions(std::string(100000, 'a')).empty());
}

TEST(Describe, BlocksForNounsAndVerbs) {
  const TGeoConfig& config = testing::InternalConfig();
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

// A nominal block is headed by the word class of its labels, a proper name before the noun.
TEST(Describe, TheHeadingNamesTheWordClassOfTheLabels) {
  const TextCodec codec(testing::InternalConfig(), false);
  const struct {
    const char* labels;
    const char* heading;
  } cases[] = {
      {"arsebiTi,", "noun"},
      {"arsebiTi,sakuTari,", "proper noun"},
      {"zedsarTavi,", "adjective"},
      {"nacvalsaxeli,kiTxviTi,", "pronoun"},
      {"kavSiri,", "conjunction"},
      {"Tandebuli,", "postposition"},
      {"mimReoba,zedsarTavi,", "participle"},
      {"", "noun"},
  };
  for (const auto& c : cases) {
    const std::string description = std::string("an-,an=fuZe,") + c.labels;
    const std::string text = FormatDescription("w", description, codec);
    EXPECT_NE(text.find(std::string("  1. ") + c.heading + "\n"), std::string::npos)
        << c.labels << "\n"
        << text;
  }
}

// With the engine the tool reads each verb form's screeve from its code: the aorist is
// named the aorist, the imperfect keeps its name, although the description gives both
// the same text.
TEST(Describe, TheAoristIsNamedByItsCode) {
  const std::unique_ptr<TGeorgian> engine = testing::BundledEngine();
  if (!engine) GTEST_SKIP() << "no bundled lexicon in the build tree";
  const TextCodec codec(engine->Config(), false);
  const std::string aorist =
      FormatDescription("dawera", engine->DescribeWord("dawera"), codec, engine.get());
  EXPECT_NE(aorist.find("წყვეტილი (მან, ის)"), std::string::npos) << aorist;
  const std::string imperfect =
      FormatDescription("werda", engine->DescribeWord("werda"), codec, engine.get());
  EXPECT_NE(imperfect.find("უწყვეტელი (ის, მას)"), std::string::npos) << imperfect;
  EXPECT_EQ(imperfect.find("წყვეტილი"), std::string::npos) << imperfect;
}

TEST(Suggester, PlainCaseFormsBeforeThoseWithParticlesOrTheCopula) {
  const auto engine = zelvorin::testing::BundledEngine();
  if (!engine) GTEST_SKIP() << "no bundled lexicon";
  // kompiuteri is a noun the grammar declines: its case forms, with a postposition or
  // not, carry no mark; a particle, the copula and the extended form of the genitive each
  // count one (the -a- before -c is no extended form). Verb forms and unknown texts none.
  const std::pair<const char*, int> cases[] = {
      {"kompiuteri", 0},   {"kompiuteris", 0}, {"kompiuterSi", 0},  {"kompiuterebiT", 0},
      {"kompiuteria", 1},  {"kompiuteric", 1}, {"kompiuterisa", 1}, {"kompiuterisac", 1},
      {"kompiutersac", 1}, {"wers", 0},        {"kompiutri", 0},
  };
  for (const auto& [word, marks] : cases) EXPECT_EQ(MarkedPieces(*engine, word), marks) << word;
  // The misspelling is one letter from kompiuteris and from the copula's kompiuteria.
  Suggester suggester(*engine, {.Max = 3});
  EXPECT_EQ(suggester.Suggestions("kompiutri"),
            (std::vector<std::string>{"kompiuteri", "kompiuteris", "kompiuters"}));
}

// Of the words at the same distance and slip, the one of the commoner ending comes first:
// kacu is one wrong letter from kaca, kaco and the listed kace, which counts the share of
// other words. A case table without the column wili gives every word the same share:
// then the listed word comes first, and the collation order decides the rest.
TEST(Ranking, TheCommonerEndingThenTheListedWord) {
  for (const bool shares : {true, false}) {
    LexiconSections sections = testing::ToolLexicon();
    sections.Endings.insert(sections.Endings.end(), {"_a,n1,", "_o,n1,", "_oan,n1,"});
    sections.Words.push_back("kace");
    sections.CaseTable = {std::string("bruna,kodi,") + (shares ? "wili" : "x") + ",brunva",
                          "a,a,10,saxelobiTi,",
                          "i,a,20,saxelobiTi,",
                          "is,c,400,naTesaobiTi,",
                          "o,g,900,wodebiTi,",
                          "oan,a,0,saxelobiTi,",
                          "ze,c,500,,"};
    const testing::Installation install(sections, {.ExtraIni = testing::ToolExtraIni()});
    const auto engine = install.Engine();
    const std::vector<std::string> candidates = {"kaca", "kace", "kaco"};
    EXPECT_EQ(RankCandidates("kacu", candidates, 10, TieBreak::Likeliest, engine.get()),
              (shares ? std::vector<std::string>{"kaco", "kace", "kaca"}
                      : std::vector<std::string>{"kace", "kaca", "kaco"}));
    // kacoa has a letter too many for kaco and lacks one of kacoan, a likelier slip; but
    // the dictionary never lists a form in -oan, and the common kaco comes first.
    EXPECT_EQ(RankCandidates("kacoa", {"kacoan", "kaco"}, 10, TieBreak::Likeliest, engine.get()),
              (shares ? std::vector<std::string>{"kaco", "kacoan"}
                      : std::vector<std::string>{"kacoan", "kaco"}));
    // The bare stem counts as the headword where the table has shares; verb forms and
    // texts without a reading take the share of other words.
    EXPECT_EQ(ReadingKeysOf(*engine, "saxlis").Share, shares ? 400 : kShareOfOtherWords);
    EXPECT_EQ(ReadingKeysOf(*engine, "wers").Share, kShareOfOtherWords);
    EXPECT_EQ(ReadingKeysOf(*engine, "xyz").Share, kShareOfOtherWords);
  }
}

// One of the commonest words comes before a rarer form one likelier slip away: hom is a
// wrong letter from rom "that" and lacks a letter of home and homo.
TEST(Ranking, TheCommonestWordsBeforeRarerForms) {
  const auto engine = zelvorin::testing::BundledEngine();
  if (!engine) GTEST_SKIP() << "no bundled lexicon";
  for (const char* w : {"da", "rom", "aris", "iyo", "ase", "ufro", "Tqven"})
    EXPECT_TRUE(IsFrequentWord(w)) << w;
  for (const char* w : {"home", "saxlSi", "", "romi"}) EXPECT_FALSE(IsFrequentWord(w)) << w;
  EXPECT_EQ(RankCandidates("hom", {"home", "homo", "lom", "om", "rom"}, 10, TieBreak::Likeliest,
                           engine.get())
                .front(),
            "rom");
  EXPECT_EQ(
      RankCandidates("biyo", {"bibo", "giyo", "viyo", "iyo"}, 10, TieBreak::Likeliest, engine.get())
          .front(),
      "iyo");
}

// The bare stem of a vowel stem is its headword (deda), that of a consonant stem the form
// of a modifier before its noun (axal saxls): axalR, one letter from both, meant axali.
TEST(Ranking, TheBareStemOfAModifierIsNoHeadword) {
  const auto engine = zelvorin::testing::BundledEngine();
  if (!engine) GTEST_SKIP() << "no bundled lexicon";
  EXPECT_EQ(ReadingKeysOf(*engine, "deda").Share, kShareOfBareStems);
  EXPECT_EQ(ReadingKeysOf(*engine, "axal").Share, kShareOfOtherWords);
  EXPECT_EQ(
      RankCandidates("axalR", {"axal", "axali"}, 10, TieBreak::Likeliest, engine.get()).front(),
      "axali");
}

// The Likeliest ranking stated literally on the bundled lexicon: each candidate's place
// is the number of candidates whose keys come first, compared one after another.
TEST(Ranking, LikeliestAgreesWithALiteralOrderOnTheBundledLexicon) {
  const auto engine = zelvorin::testing::BundledEngine();
  if (!engine) GTEST_SKIP() << "no bundled lexicon";
  // The costs in quarters of a nat: the slip's, and 2 ln(1001 / (share + 1)).
  const auto slipCost = [](Slip slip) {
    switch (slip) {
      case Slip::KeyWrong:
        return 6;
      case Slip::Wrong:
      case Slip::Extra:
        return 8;
      case Slip::Several:
        return 24;
      default:
        return 0;  // the same, a swap or a missing letter
    }
  };
  const auto endingCost = [](int share) {
    return static_cast<long>(std::lround(2.0 * std::log(1001.0 / (share + 1.0))));
  };
  std::mt19937 random(3);
  const std::string letters = "aeiosmbdlrTg";
  Suggester suggester(*engine, {.Max = 60});
  for (const std::string word : {"saxlsi", "kompiutri", "dedis", "wignebs", "kacma", "gzaze",
                                 "weriliT", "mTavroba", "arsi", "romm"}) {
    // Candidates: the words the suggester finds and texts of one and two edits, some
    // words and most not.
    std::vector<std::string> candidates = suggester.Suggestions(word);
    for (int i = 0; i < 40; ++i) {
      std::string c = word;
      for (int edits = 1 + static_cast<int>(random() % 2); edits > 0; --edits) {
        const size_t p = random() % c.size();
        if (random() % 2)
          c[p] = letters[random() % letters.size()];
        else
          c.insert(p, 1, letters[random() % letters.size()]);
      }
      candidates.push_back(c);
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    // The keys of each candidate, in the order they are compared.
    std::vector<std::vector<long>> keys;
    for (size_t k = 0; k < candidates.size(); ++k) {
      const std::string& c = candidates[k];
      const ReadingKeys r = ReadingKeysOf(*engine, c);
      const long frequent = IsFrequentWord(c) ? kFrequentWordBonus : 0;
      keys.push_back({SwapEditDistance(c, word),
                      slipCost(SlipOf(c, word)) + endingCost(r.Share) - frequent,
                      engine->IsKnownWord(c) ? 0 : 1, -r.Share, r.Marks,
                      -static_cast<long>(CommonEndingLength(c, word)), static_cast<long>(k)});
    }
    std::vector<std::string> expected(candidates.size());
    size_t count = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
      if (candidates[i] == word) continue;
      ++count;
      size_t place = 0;
      for (size_t j = 0; j < candidates.size(); ++j) {
        if (j != i && candidates[j] != word && keys[j] < keys[i]) ++place;
      }
      expected[place] = candidates[i];
    }
    expected.resize(count);
    EXPECT_EQ(RankCandidates(word, candidates, 100, TieBreak::Likeliest, engine.get()), expected)
        << word;
  }
}

}  // namespace
}  // namespace zelvorin::cli
