// Morphology-guided suggestions: the worked example, the ending gate and key tests, and
// the stem search and recombination against a literal version on random lexicons.
#include <gtest/gtest.h>

#include <random>

#include "engine/georgian.h"
#include "fixture.h"
#include "text/word_distance.h"

namespace zelvorin {
namespace {

using testing::Installation;
using Items = std::vector<std::string>;

LexiconSections MorphologyLexicon() {
  LexiconSections s;
  s.Stems = {"n2,4,saxl,ars",     "n2,4,maxl,ars",  "n2,4,sabl,ars",
             "n2,3,sax,ars",      "n2,5,saxle,ars", "n2,12,saxlebisaTvis,ars",
             "n1,4,deda,ars,sul", "n2,4,saxo"};  // the last has no comma after its stem
  s.Endings = {",n1,",    "_,n2,",     "_is,n2,", "_i,n2,n1,",           "_ebi,n2,",
               "_Si,n2,", "ab_is,n2,", "_isa,",   "_aaaaaaaaaaaaaaa,n2,"};
  s.Words = {"saxli"};
  s.CaseTable = {"bruna,kodi,x,ricxvi", "is,c,,mxoloobiTi,"};
  return s;
}

class MorphologySuggestions : public ::testing::Test {
 protected:
  Installation inst_{MorphologyLexicon()};
  std::unique_ptr<TGeorgian> engine_ = inst_.Engine();

  Items Candidates(std::string_view root, std::string_view ending, int32_t prefixLength,
                   int32_t maxDistance) {
    engine_->Results.Clear();
    engine_->PrefixLength = prefixLength;
    engine_->MaxDistance = maxDistance;
    engine_->SuggestByMorphology(root, ending);
    return engine_->Results.Items;
  }
};

TEST_F(MorphologySuggestions, WorkedExample) {
  // saxl + is: the keys _i, _is and _isa lie within 1 of _is; _isa has no class.
  EXPECT_EQ(engine_->NearEndingKeys("_is", 1, 1), "_i,_is,_isa,");
  EXPECT_EQ(engine_->FindEnding("_is"), "_is,n2,");
  EXPECT_EQ(engine_->NearStems("n2", "saxl", 1, 3, 5, 1), "sax,sabl,saxl,saxle,");
  // maxl is not examined under the search key n2,4,s, although maxlis is near saxlis.
  EXPECT_EQ(Candidates("saxl", "is", 1, 1),
            (Items{"saxli", "saxis", "sablis", "saxlis", "saxleis"}));
  const Items unprefixed = Candidates("saxl", "is", 0, 1);
  EXPECT_NE(std::find(unprefixed.begin(), unprefixed.end(), "maxlis"), unprefixed.end());
  EXPECT_EQ(engine_->NearStems("n2", "saxl", 1, 3, 5, 3), "sax,saxl,saxle,");
  EXPECT_EQ(engine_->NearStems("n2", "saxl", 0, 3, 5, 0), "saxl,");
}

TEST_F(MorphologySuggestions, LengthWindowAndDistanceAtTheirLimits) {
  const std::string all = "sax,maxl,sabl,saxl,saxle,saxlebisaTvis,";
  EXPECT_EQ(engine_->NearStems("n2", "saxl", INT32_MAX, INT64_MIN, INT64_MAX, 0), all);
  EXPECT_EQ(engine_->NearStems("n2", "saxl", INT32_MAX, -2147483647LL - 4, 2147483647LL + 4, 0),
            all);
  EXPECT_EQ(engine_->NearStems("n2", "saxl", 1, 4, 3, 0), "");  // an empty window
  EXPECT_EQ(engine_->NearStems("n2", "saxl", -1, 1, 100, 0), "");
  EXPECT_EQ(engine_->NearStems("n2", "saxl", INT32_MIN, 1, 100, 0), "");
  EXPECT_EQ(engine_->NearStems("n9", "saxl", INT32_MAX, 1, 100, 0), "");
  // A root of at most MaxDistance letters: the window begins at length 1.
  EXPECT_EQ(engine_->NearStems("n2", "s", 3, -2, 4, 1), "sax,sabl,saxl,");
  // Whole requests with extreme settings end, and with a negative distance find nothing.
  EXPECT_FALSE(Candidates("saxl", "is", 0, INT32_MAX).empty());
  EXPECT_TRUE(Candidates("saxl", "is", 0, -1).empty());
  EXPECT_TRUE(Candidates("saxl", "is", INT32_MIN, INT32_MIN).empty());
  EXPECT_EQ(engine_->NearEndingKeys("_is", 0, -1), "");
}

TEST_F(MorphologySuggestions, EndingGate) {
  EXPECT_TRUE(engine_->IsPlausibleEnding("_"));
  EXPECT_TRUE(engine_->IsPlausibleEnding("_is"));
  EXPECT_TRUE(engine_->IsPlausibleEnding("_iso"));  // _isa or _is within 1
  EXPECT_FALSE(engine_->IsPlausibleEnding("_xyz"));
  EXPECT_TRUE(engine_->IsPlausibleEnding("ab_is"));              // the head counts in the distance
  EXPECT_FALSE(engine_->IsPlausibleEnding("abcdef_is"));         // head of 6
  EXPECT_FALSE(engine_->IsPlausibleEnding("_aaaaaaaaaaaaaaa"));  // tail of 15, though a key
  EXPECT_TRUE(engine_->IsPlausibleEnding("_aaaaaaaaaaaaaa"));    // tail of 14
  // An ending of 15 letters contributes nothing, whatever the lexicon holds.
  EXPECT_TRUE(Candidates("saxl", "aaaaaaaaaaaaaaa", 0, 30).empty());
  EXPECT_TRUE(engine_->NearEndingExists("_iz", 1));
  EXPECT_FALSE(engine_->NearEndingExists("_iz", 0));
  EXPECT_FALSE(engine_->NearEndingExists("_iz", -1));
}

TEST_F(MorphologySuggestions, KeysAndTheirHeads) {
  const std::pair<std::string, std::string> heads[] = {
      {"", ""},         {",n1,", ""},   {"_is,n2,", ""}, {"ab_is,n2,", "ab"}, {"abis,n2,", "abis"},
      {"abis", "abis"}, {"a_b_c", "a"},
  };
  for (const auto& [row, head] : heads) EXPECT_EQ(TGeorgian::KeyHead(row), head) << row;
  // The heads must agree on their first prefixLength characters, as far as both reach.
  EXPECT_EQ(engine_->NearEndingKeys("ab_is", 0, 2), "_is,ab_is,");
  EXPECT_EQ(engine_->NearEndingKeys("ab_is", 1, 2), "_is,ab_is,");  // _is has no head
  EXPECT_EQ(engine_->NearEndingKeys("xb_is", 1, 2), "_is,");
  EXPECT_EQ(engine_->NearEndingKeys("xb_is", 0, 2), "_is,ab_is,");
  EXPECT_EQ(engine_->NearEndingKeys("ax_is", 1, 2), "_is,ab_is,");
  EXPECT_EQ(engine_->NearEndingKeys("ax_is", 2, 2), "_is,");
  EXPECT_EQ(engine_->NearEndingKeys("", 0, 0), "_,");  // the empty text searches for "_"
}

// The stem search as described: every length of the window, every row of Stems that
// begins with the search key, measured literally.
std::string LiteralNearStems(const TGeorgian& engine, const std::string& stemClass,
                             const std::string& root, int32_t maxDistance, int64_t minLength,
                             int64_t maxLength, int32_t prefixLength) {
  std::string result;
  for (int64_t n = std::max<int64_t>(minLength, 1); n <= maxLength; ++n) {
    const std::string head = stemClass + "," + std::to_string(n) + ",";
    const std::string key =
        head + (prefixLength > 0 ? root.substr(0, static_cast<size_t>(prefixLength)) : "");
    for (const std::string& row : engine.Stems.Items) {
      if (row.rfind(key, 0) != 0) continue;
      const std::vector<std::string_view> items = CommaFields(row);
      if (items.size() < 3) continue;
      const std::string rowKey =
          std::string(items[0]) + "," + std::string(items[1]) + "," + std::string(items[2]);
      if (WordDistance(head + root, rowKey) <= maxDistance) result += std::string(items[2]) + ",";
    }
  }
  return result;
}

// The whole recombination for one split, over every key, class and stem.
Items LiteralCandidates(const TGeorgian& engine, const std::string& root, const std::string& ending,
                        int32_t prefixLength, int32_t maxDistance) {
  const std::string s = "_" + ending;
  bool gate = s == "_";
  for (const std::string& key : engine.EndingKeys.Items) {
    gate = gate || (ending.size() <= 14 && !key.empty() && WordDistance(key, s) <= 1);
  }
  Items found;
  if (!gate) return found;
  for (const std::string& key : engine.EndingKeys.Items) {
    if (WordDistance(s, key) > maxDistance) continue;
    const std::string endingRow = engine.FindEnding(key);
    const std::vector<std::string_view> row = CommaFields(endingRow);
    for (size_t c = 1; c < row.size(); ++c) {
      const int64_t length = static_cast<int64_t>(root.size());
      const std::string stems =
          LiteralNearStems(engine, std::string(row[c]), root, maxDistance, length - maxDistance,
                           length + maxDistance, prefixLength);
      for (std::string_view stem : CommaFields(stems)) {
        const std::string candidate = std::string(stem) + key.substr(key.empty() ? 0 : 1);
        if (WordDistance(candidate, root + ending) <= maxDistance) found.push_back(candidate);
      }
    }
  }
  return found;
}

TEST(MorphologySuggestionsRandom, AgreeWithTheLiteralSearch) {
  std::mt19937 random(5);
  const std::string letters = "asixbl";
  const auto text = [&](size_t from, size_t to) {
    std::string w;
    for (size_t n = std::uniform_int_distribution<size_t>(from, to)(random); n > 0; --n) {
      w += letters[std::uniform_int_distribution<size_t>(0, letters.size() - 1)(random)];
    }
    return w;
  };
  const std::string classes[] = {"n1", "n2", "k12"};
  const auto someClass = [&] { return classes[std::uniform_int_distribution<int>(0, 2)(random)]; };
  for (int lexicon = 0; lexicon < 6; ++lexicon) {
    LexiconSections s;
    for (int i = 0; i < 150; ++i) {
      const std::string stem = text(1, 11);
      s.Stems.push_back(someClass() + "," + std::to_string(stem.size()) + "," + stem + ",ars");
    }
    s.Stems.push_back("n1,3,abc");  // no comma after the stem
    s.Endings = {"," + someClass() + ",", "_," + someClass() + ","};
    for (int i = 0; i < 25; ++i) {
      std::string row = "_" + text(0, 4) + ",";
      for (int c = std::uniform_int_distribution<int>(0, 3)(random); c > 0; --c) {
        row += someClass() + ",";
      }
      s.Endings.push_back(row);
    }
    s.Words = {"a"};
    s.CaseTable = {"bruna,kodi,x,ricxvi"};
    const auto engine = Installation(s).Engine();
    for (int round = 0; round < 60; ++round) {
      const std::string root = text(1, 10);
      const std::string ending = text(0, 4);
      const int32_t prefixLength = std::uniform_int_distribution<int32_t>(-1, 3)(random);
      const int32_t maxDistance = std::uniform_int_distribution<int32_t>(-1, 4)(random);
      const std::string stemClass = someClass();
      const int64_t from = std::uniform_int_distribution<int64_t>(-3, 12)(random);
      const int64_t to = std::uniform_int_distribution<int64_t>(-1, 16)(random);
      ASSERT_EQ(engine->NearStems(stemClass, root, maxDistance, from, to, prefixLength),
                LiteralNearStems(*engine, stemClass, root, maxDistance, from, to, prefixLength))
          << stemClass << " " << root << " " << from << " " << to;
      // A window far beyond every stem length gives what the lengths up to 40 give.
      ASSERT_EQ(engine->NearStems(stemClass, root, maxDistance, from, INT64_MAX, prefixLength),
                LiteralNearStems(*engine, stemClass, root, maxDistance, from, 40, prefixLength));
      engine->Results.Clear();
      engine->PrefixLength = prefixLength;
      engine->MaxDistance = maxDistance;
      engine->SuggestByMorphology(root, ending);
      ASSERT_EQ(engine->Results.Items,
                LiteralCandidates(*engine, root, ending, prefixLength, maxDistance))
          << root << "+" << ending << " " << prefixLength << " " << maxDistance;
    }
  }
}

TEST(MorphologySuggestionsGate, EmptyKeysAndEmptyKeyList) {
  // With "_" as the only key, EndingKeys holds nothing but it; "_" passes regardless.
  LexiconSections s = MorphologyLexicon();
  s.Endings = {",n1,", "_,n2,"};
  auto engine = Installation(s).Engine();
  // No load leaves the keys empty; this engine's lexicon, shared with no other, is
  // emptied by hand.
  std::const_pointer_cast<TLexicon>(engine->Lexicon())->EndingKeys.Clear();
  EXPECT_TRUE(engine->IsPlausibleEnding("_"));
  EXPECT_FALSE(engine->IsPlausibleEnding("_i"));
  // An empty key is skipped by the gate, but may be a near key: its row has no tail.
  s.Endings = {",n1,", "_,n2,", ",n2,", "_is,n2,"};
  engine = Installation(s).Engine();
  ASSERT_EQ(engine->EndingKeys.Items, (Items{"", "_", "_is"}));
  EXPECT_FALSE(engine->NearEndingExists("", 0));
  EXPECT_FALSE(engine->NearEndingExists("ab", 1));
  EXPECT_TRUE(engine->NearEndingExists("", 1));  // "_" is within 1 of the empty text
  EXPECT_EQ(engine->NearEndingKeys("_a", 0, 2), ",_,_is,");
  engine->PrefixLength = 0;
  engine->MaxDistance = 2;
  engine->SuggestByMorphology("saxl", "a");
  EXPECT_EQ(engine->Results.Items, LiteralCandidates(*engine, "saxl", "a", 0, 2));
  EXPECT_EQ(engine->Results.Count(), 7);
}

}  // namespace
}  // namespace zelvorin
