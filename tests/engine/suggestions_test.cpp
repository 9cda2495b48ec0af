// The suggestion driver and the near-word search: settings, prefix and distance tests,
// the result text, and the search against a literal scan of both lists.
#include <gtest/gtest.h>

#include <random>

#include "engine/georgian.h"
#include "fixture.h"
#include "morphology_lexicon.h"
#include "text/word_distance.h"

namespace zelvorin {
namespace {

using testing::Installation;
using Items = std::vector<std::string>;

LexiconSections NearWordsLexicon() {
  LexiconSections s = testing::MinimalLexicon();
  s.Words = {"saxli", "saxlis", "saxlebi", "sadili", "deda", "dedas", "mama", "Tavi", "tavi", "a"};
  return s;
}

class Suggestions : public ::testing::Test {
 protected:
  Installation inst_{NearWordsLexicon(), {.CustomDictionary = "saxli\r\nsaxlSi\r\nmamam\r\n"}};
  std::unique_ptr<TGeorgian> engine_ = inst_.Engine();

  Items NearWords(std::string_view word, int32_t prefixLength, int32_t maxDistance) {
    engine_->Results.Clear();
    engine_->SuggestNearWords(word, prefixLength, maxDistance);
    return engine_->Results.Items;
  }
};

TEST_F(Suggestions, NearWordsByPrefixAndDistance) {
  struct Case {
    std::string word;
    int32_t prefixLength, maxDistance;
    Items found;  // in list order, Words before CustomWords
  };
  const Case cases[] = {
      {"saxli", 0, 0, {"saxli", "saxli"}},
      {"saxli", 0, 1, {"saxli", "saxlis", "saxli", "saxlSi"}},
      {"daxli", 0, 1, {"saxli", "saxli"}},
      {"daxli", 1, 1, {}},                                         // the near words begin with s
      {"saxlebi", 4, 2, {"saxlebi", "saxli", "saxli", "saxlSi"}},  // saxli: two deleted
      {"saxlebi", 5, 2, {"saxlebi"}},
      {"saxlSi", 3, 2, {"saxlebi", "saxli", "saxlis", "saxli", "saxlSi"}},
      {"mama", 2, 1, {"mama", "mamam"}},
      {"tavi", 0, 1, {"Tavi", "tavi"}},  // letter case is one difference
      {"tavi", 1, 1, {"tavi"}},          // and a different first letter
      // A word shorter than the prefix: only the word itself passes the prefix test.
      {"deda", 9, 3, {"deda"}},
      {"ded", 9, 3, {}},
      {"saxli", 0, -1, {}},
      {"saxli", 0, INT32_MIN, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearWords(c.word, c.prefixLength, c.maxDistance), c.found)
        << c.word << " " << c.prefixLength << " " << c.maxDistance;
  }
  // Without a prefix and with a distance that every pair meets, every entry comes back.
  EXPECT_EQ(NearWords("x", -5, INT32_MAX).size(), 13u);
  EXPECT_EQ(NearWords("", 0, 4).size(), 13u);
}

TEST_F(Suggestions, SuggestSortsAndDropsDuplicates) {
  EXPECT_EQ(engine_->Suggest("saxli", 1, 0, 1, 0), "saxli,saxlis,saxlSi,");
  EXPECT_EQ(engine_->Results.Items, (Items{"saxli", "saxlis", "saxlSi"}));
  EXPECT_EQ(engine_->Suggest("saxli", 1, 0, 0, 0), "saxli,");
  EXPECT_EQ(engine_->Suggest("qqqqqq", 1, 0, 1, 0), "");
  EXPECT_TRUE(engine_->Results.Items.empty());
  // Letter order, not byte order: d before T before t.
  EXPECT_EQ(engine_->Suggest("davi", 0, 0, 1, 0), "Tavi,tavi,");
}

TEST_F(Suggestions, SuggestStoresTheSettingsAndTheEmptyEndingRow) {
  EXPECT_EQ(engine_->EndingHead(), engine_->EndingHeadB);
  engine_->Suggest("deda", 0, 3, -7, 1);
  EXPECT_EQ(engine_->UseEndingHeadB, 0);
  EXPECT_EQ(engine_->PrefixLength, 3);
  EXPECT_EQ(engine_->MaxDistance, -7);
  EXPECT_EQ(engine_->UseMorphology, 1);
  EXPECT_EQ(engine_->EndingHead(), engine_->EndingHeadA);
  engine_->Suggest("deda", 5, 0, 0, 0);
  EXPECT_EQ(engine_->UseEndingHeadB, 5);
  EXPECT_EQ(engine_->EndingHead(), engine_->EndingHeadB);
  // Results of an earlier request are cleared.
  engine_->Results.Add("zzz");
  EXPECT_EQ(engine_->Suggest("deda", 0, 0, 0, 0), "deda,");
}

// The search as a plain filter over every entry of both lists.
Items LiteralNearWords(const TGeorgian& engine, const std::string& word, int32_t prefixLength,
                       int32_t maxDistance) {
  const auto head = [prefixLength](const std::string& text) {
    return prefixLength > 0 ? text.substr(0, static_cast<size_t>(prefixLength)) : std::string();
  };
  Items found;
  for (const TGeoList* list : {&engine.Words, &std::as_const(engine.CustomWords)}) {
    for (const std::string& entry : list->Items) {
      if (head(entry) == head(word) && WordDistance(entry, word) <= maxDistance) {
        found.push_back(entry);
      }
    }
  }
  return found;
}

TEST(SuggestNearWords, AgreesWithAScanOfEveryEntry) {
  std::mt19937 random(99);
  const std::string letters = "abdTtgi";
  const auto word = [&](size_t from, size_t to) {
    std::string w;
    for (size_t n = std::uniform_int_distribution<size_t>(from, to)(random); n > 0; --n) {
      w += letters[std::uniform_int_distribution<size_t>(0, letters.size() - 1)(random)];
    }
    return w;
  };
  LexiconSections s = testing::MinimalLexicon();
  s.Words.clear();
  for (int i = 0; i < 400; ++i) s.Words.push_back(word(1, 9));
  std::string custom;
  for (int i = 0; i < 50; ++i) custom += word(0, 9) + "\n";
  const auto engine = Installation(s, {.CustomDictionary = custom}).Engine();
  for (int round = 0; round < 300; ++round) {
    const std::string w = word(0, 10);
    const int32_t prefixLength = std::uniform_int_distribution<int32_t>(-1, 4)(random);
    const int32_t maxDistance = std::uniform_int_distribution<int32_t>(-1, 5)(random);
    engine->Results.Clear();
    engine->SuggestNearWords(w, prefixLength, maxDistance);
    ASSERT_EQ(engine->Results.Items, LiteralNearWords(*engine, w, prefixLength, maxDistance))
        << w << " " << prefixLength << " " << maxDistance;
  }
}

TEST(SuggestWithMorphology, TheEmptyEndingRowFollowsTheSetting) {
  // EndingHeadA gives the empty ending to class n2, EndingHeadB to class n1.
  LexiconSections s = testing::MinimalLexicon();
  s.Stems = {"n1,4,saxl,ars", "n2,4,deda,ars"};
  s.Endings = {",n2,", "_,n1,", "_is,n1,"};
  const auto engine = Installation(s).Engine();
  EXPECT_EQ(engine->Suggest("saxl", 0, 0, 0, 1), "");
  EXPECT_EQ(engine->Suggest("saxl", 1, 0, 0, 1), "saxl,");
  EXPECT_EQ(engine->Suggest("deda", 0, 0, 0, 1), "deda,");
  EXPECT_EQ(engine->Suggest("deda", 1, 0, 0, 1), "");
  // Morphology off: only the word lists.
  EXPECT_EQ(engine->Suggest("saxlis", 1, 0, 1, 0), "saxli,");
  EXPECT_EQ(engine->Suggest("saxlis", 1, 0, 1, 1), "saxli,saxlis,");
  // One letter gets no split; two letters get two.
  EXPECT_EQ(engine->Suggest("s", 1, 0, 4, 1), "saxli,");
  EXPECT_EQ(engine->Suggest("sa", 1, 0, 1, 1), "");
  EXPECT_EQ(engine->Suggest("sa", 1, 0, 2, 1), "saxl,");
  EXPECT_EQ(engine->Suggest("sa", 1, 0, 3, 1), "saxl,saxli,");
}

// Suggest drops the cuts whose candidates repeat those of the cut before; its text is
// that of every cut's candidates sorted and de-duplicated, however wide the settings.
TEST(SuggestWithMorphology, SameAsEveryCutSortedAndDeduplicated) {
  const auto engine = Installation(testing::MorphologyLexicon()).Engine();
  for (const char* word : {"saxlis", "dedas", "mamai", "xyz", "kacma", "wigniis"}) {
    for (const int32_t distance : {1, 2, 4, 1000, INT32_MAX}) {
      for (const int32_t prefix : {0, 2}) {
        engine->Results.Clear();
        engine->SelectEndingHead(1);
        engine->PrefixLength = prefix;
        engine->MaxDistance = distance;
        engine->SuggestNearWords(word, prefix, distance);
        engine->Analyse(word, 2);
        engine->Alphabet().SortUnique(engine->Results);
        std::string expected;
        for (const std::string& candidate : engine->Results.Items) expected += candidate + ",";
        EXPECT_EQ(engine->Suggest(word, 1, prefix, distance, 1), expected)
            << word << " " << distance << " " << prefix;
      }
    }
  }
}

}  // namespace
}  // namespace zelvorin
