// The hash lookups beside the halving searches: the same rows on sorted lists, and the
// halving search alone on lists that are not sorted.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/georgian.h"
#include "fixture.h"
#include "text/row_index.h"

namespace zelvorin {
namespace {

// StemQualification as first defined: the row at the halving search's place.
std::string LiteralStemQualification(const TGeorgian& engine, const std::string& key) {
  if (engine.Stems.Count() == 0) return {};
  const std::string head = key + ",";
  const std::string& row =
      engine.Stems.Items[static_cast<size_t>(engine.Alphabet().FindNearest(engine.Stems, head))];
  if (row.compare(0, head.size(), head) != 0) return {};
  const std::string q = row.substr(head.size());
  return q.empty() ? "ucnobi_kvalifikacia" : q;
}

bool LiteralKnown(const TGeorgian& engine, const std::string& word) {
  if (word.empty()) return true;
  for (const TGeoList* list : {&engine.Words, &engine.CustomWords}) {
    if (list->Count() > 0 &&
        list->Items[static_cast<size_t>(engine.Alphabet().FindNearest(*list, word))] == word) {
      return true;
    }
  }
  return false;
}

void ExpectSameLookups(const TGeorgian& engine, uint64_t seed) {
  std::mt19937_64 random(seed);
  const auto mutate = [&random](std::string s) {
    if (s.empty()) return s;
    const size_t i = random() % s.size();
    switch (random() % 4) {
      case 0:
        s.erase(i, 1);
        break;
      case 1:
        s.insert(i, 1, "abT,_1"[random() % 6]);
        break;
      case 2:
        s[i] = "abgdT,"[random() % 6];
        break;
      default:
        s = s.substr(0, i);
        break;
    }
    return s;
  };
  for (const std::string& row : engine.Stems.Items) {
    const size_t third = row.find(',', row.find(',', row.find(',') + 1) + 1);
    const std::string key = row.substr(0, third);
    for (const std::string& k : {key, mutate(key), mutate(mutate(key)), row}) {
      ASSERT_EQ(engine.StemQualification(k), LiteralStemQualification(engine, k)) << k;
    }
  }
  for (const std::string& word : engine.Words.Items) {
    for (const std::string& w : {word, mutate(word)}) {
      ASSERT_EQ(engine.IsKnownWord(w), LiteralKnown(engine, w)) << w;
    }
  }
  for (const std::string& key : engine.EndingKeys.Items) {
    ASSERT_TRUE(engine.IsEndingKey(key));
    const std::string other = mutate(key);
    const bool present = std::find(engine.EndingKeys.Items.begin(), engine.EndingKeys.Items.end(),
                                   other) != engine.EndingKeys.Items.end();
    ASSERT_EQ(engine.IsEndingKey(other), present) << other;
  }
}

TEST(LookupIndex, SameRowsAsTheHalvingSearchOnTheBundledLexicon) {
  const std::string ini = std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2/Geo.ini";
  if (!std::filesystem::exists(ini)) GTEST_SKIP() << "no bundled lexicon";
  const auto engine = TGeorgian::FromConfigFile(ini, {.CustomDictionary = "/dev/null"});
  ExpectSameLookups(*engine, 1);
}

TEST(LookupIndex, UnsortedListsAreSearchedAsStored) {
  // Stored out of collation order, the halving search may miss a row that is there; the
  // lookups must answer as it does.
  LexiconSections s = testing::MinimalLexicon();
  s.Stems = {"n1,4,saxl,ars", "n1,2,da,", "n1,4,deda,", "n1,3,kac,ars,adm", "n1,4,mama,ars"};
  s.Words = {"saxli", "deda", "kaci", "Tavi", "mama", "ara"};
  const testing::Installation inst(s, {.Sort = false});
  const auto engine = inst.Engine();
  ExpectSameLookups(*engine, 2);
  EXPECT_EQ(engine->IsKnownWord("deda"), LiteralKnown(*engine, "deda"));
}

TEST(RowIndex, FirstRowOfAKeyWins) {
  const std::vector<std::string> rows = {"a,1", "b,2", "a,3", "c"};
  std::vector<int32_t> firstRows;
  const RowIndex index(
      rows,
      [](std::string_view row) {
        const size_t comma = row.find(',');
        return comma == std::string_view::npos ? std::string_view() : row.substr(0, comma);
      },
      &firstRows);
  EXPECT_EQ(firstRows, (std::vector<int32_t>{0, 1, 0, -1}));
  EXPECT_EQ(index.Find("a"), 0);
  EXPECT_EQ(index.Find("b"), 1);
  EXPECT_EQ(index.Find("c"), -1);  // a row without a key is not indexed
  EXPECT_EQ(index.Find(""), -1);
  EXPECT_EQ(RowIndex().Find("a"), -1);
}

}  // namespace
}  // namespace zelvorin
