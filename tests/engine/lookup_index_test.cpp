// The hash lookups beside the halving searches: the same rows on sorted lists, and the
// halving search alone on lists that are not sorted.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "engine/georgian.h"
#include "fixture.h"
#include "text/row_index.h"

namespace zelvorin {
namespace {

// StemQualification as first defined: the row at the halving search's place.
std::string LiteralStemQualification(const TGeorgian& engine, const std::string& key) {
  // FindNearest is used as an index into Items below, so an empty list has to be answered before
  // it, with the same empty text as a key that is not found.
  if (engine.Stems.Count() == 0) return {};
  // The closing comma ends the key at a field boundary: "n1,4,sax" becomes "n1,4,sax," and so does
  // not match the row "n1,4,saxl,ars".
  const std::string head = key + ",";
  const std::string& row =
      engine.Stems.Items[static_cast<size_t>(engine.Alphabet().FindNearest(engine.Stems, head))];
  // The nearest place is only where the key would stand, so the row there must still begin with
  // it. A row shorter than the key compares unequal.
  if (row.compare(0, head.size(), head) != 0) return {};
  const std::string q = row.substr(head.size());
  // A found row with nothing after its key, such as "n1,2,da,", gives this fixed word, which keeps
  // it apart from the empty answer for a missing row.
  return q.empty() ? "ucnobi_kvalifikacia" : q;
}

// Looks for an exact match at the nearest place of each list in turn. An empty word counts as
// known, and an empty list is passed over because it has no row to index.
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

// Compares the engine's lookups with the literal ones, on keys taken from its own lists and on
// changed copies that mostly miss. The seed fixes the changes, so a failure can be repeated. A
// failed ASSERT leaves only this helper, not the calling test.
void ExpectSameLookups(const TGeorgian& engine, uint64_t seed) {
  std::mt19937_64 random(seed);
  const auto mutate = [&random](std::string s) {
    // Without this return the remainder by a size of zero below would be undefined.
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
        // Cutting at i = 0 leaves an empty text, so empty keys and words are tried too.
        s = s.substr(0, i);
        break;
    }
    return s;
  };
  for (const std::string& row : engine.Stems.Items) {
    // Finds the third comma: in "n1,4,saxl,ars" that is position 9, and the key is "n1,4,saxl".
    // With only two commas the result is npos, and substr then keeps the whole row.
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
    // A changed key may happen to equal another key of the list, so the expected answer comes from
    // a scan of the whole list instead of being taken as false. The scan does not depend on the
    // order of the rows.
    const bool present = std::find(engine.EndingKeys.Items.begin(), engine.EndingKeys.Items.end(),
                                   other) != engine.EndingKeys.Items.end();
    ASSERT_EQ(engine.IsEndingKey(other), present) << other;
  }
}

TEST(LookupIndex, SameRowsAsTheHalvingSearchOnTheBundledLexicon) {
  const std::string ini = std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2/Geo.ini";
  if (!std::filesystem::exists(ini)) GTEST_SKIP() << "no bundled lexicon";
  // Reading /dev/null yields no rows, which keeps a user's own words out of the comparison.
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
  // The word is in the list, yet the expected value is whatever the halving search answers, not
  // true.
  EXPECT_EQ(engine->IsKnownWord("deda"), LiteralKnown(*engine, "deda"));
}

// ForEachVerbRow as first defined: the rows of the root and preverb, and those of each
// conjugation key, read from the halving search's place on. The visits, as row and code.
std::vector<std::string> LiteralVerbRows(const TGeorgian& engine, std::string_view preverbText,
                                         std::string_view prefixText, std::string_view rootText,
                                         std::string_view endingText) {
  const Collation& collation = engine.Alphabet();
  // The cleaned texts are views into the arguments, which must outlive them.
  const auto clean = [&](std::string_view t) { return t.substr(0, collation.CleanLength(t)); };
  const std::string_view preverb = clean(preverbText), prefix = clean(prefixText);
  const std::string_view root = clean(rootText), ending = clean(endingText);
  std::vector<std::string> visits;
  if (root.empty() || engine.VerbRoots.Count() == 0) return visits;
  // Reads four characters without looking at the size, so callers must pass a code at least that
  // long; the check for seven characters before passes ensures it.
  const auto digits = [](std::string_view code) {
    return std::all_of(code.begin(), code.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
  };
  const auto passes = [&](std::string_view code) {
    if (!digits(code)) return false;
    // A '2' in the seventh place lets the code through whatever its voice and screeve, but only
    // after the digit check.
    if (code.size() > 6 && code[6] == '2') return true;
    const int voice = code[0] - '0';
    const int screeve = 10 * (code[2] - '0') + (code[3] - '0');
    const bool with = !preverb.empty();
    // For voices 1 and 2 a preverb rules out screeves 1 to 3, and its absence rules out 4 to 6. So
    // "1101130," passes only without a preverb and "1104130," only with one. Voice 3 refuses
    // screeves 4 to 6 with a preverb.
    if ((voice == 1 || voice == 2) && with && screeve >= 1 && screeve <= 3) return false;
    if ((voice == 1 || voice == 2) && !with && screeve >= 4 && screeve <= 6) return false;
    return !(voice == 3 && with && screeve >= 4 && screeve <= 6);
  };
  const std::string rootKey = std::string(root) + "," + std::string(preverb) + ",";
  const std::vector<std::string>& roots = engine.VerbRoots.Items;
  const std::vector<std::string>& rows = engine.Conjugations.Items;
  for (auto i = static_cast<size_t>(collation.FindNearest(engine.VerbRoots, rootKey));
       i < roots.size(); ++i) {
    const std::vector<std::string> fields = testing::CommaItems(roots[i]);
    // The walk ends at the first row of another root or preverb, or with under four fields; it
    // does not skip such a row. In an unsorted list, rows of the same root further on are
    // therefore not reached.
    if (fields.size() < 4 || fields[0] != root || fields[1] != preverb) break;
    // Empty letters count as the single letter "0". Each letter makes one pass, and without a
    // preverb the letter is not in the key, so "ab" visits the same rows twice.
    for (char letter : fields[3].empty() ? std::string("0") : fields[3]) {
      std::string key = fields[2] + "," + std::string(prefix) + "_" + std::string(ending) + ",";
      // For class 1a, ending s, preverb da and letter a the key is "1a,_s,a,"; without a preverb
      // it would stop at "1a,_s,".
      if (!preverb.empty()) key += std::string(1, letter) + ",";
      for (auto k = static_cast<size_t>(collation.FindNearest(engine.Conjugations, key));
           k < rows.size() && rows[k].starts_with(key); ++k) {
        // The form code is read from the end of the row: "1a,_s,a,1104130," gives "1104130,". A
        // row of eight characters or fewer is taken whole.
        const std::string_view code =
            rows[k].size() > 8 ? std::string_view(rows[k]).substr(rows[k].size() - 8) : rows[k];
        if (code.size() >= 7 && passes(code)) visits.push_back(roots[i] + " " + std::string(code));
      }
    }
  }
  return visits;
}

// The verb rows of the cuts that the lexicon's own rows make, as they stand and changed.
void ExpectSameVerbRows(const TGeorgian& engine, uint64_t seed, size_t most) {
  std::mt19937_64 random(seed);
  // Prefix and ending pairs by conjugation class, so that each root can be joined with forms its
  // own class has: "1a,v_s,a,1104130," files v and s under 1a.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> byClass;
  for (const std::string& row : engine.Conjugations.Items) {
    const std::vector<std::string> fields = testing::CommaItems(row);
    const size_t u = fields.size() < 2 ? std::string::npos : fields[1].find('_');
    if (u != std::string::npos) {
      byClass[fields[0]].emplace_back(fields[1].substr(0, u), fields[1].substr(u + 1));
    }
  }
  const auto change = [&random](std::string s) {
    if (!s.empty() && random() % 2 == 0) return s.substr(0, random() % s.size());
    return s + "aev,"[random() % 4];
  };
  size_t found = 0;
  for (const std::string& row : engine.VerbRoots.Items) {
    const std::vector<std::string> fields = testing::CommaItems(row);
    // Thins out a long list: 18000 rows with most = 6000 give a divisor of 4, so about one row in
    // four is used. Five rows with most = 100 give a divisor of 1, and each row with enough fields
    // is used.
    if (fields.size() < 3 || random() % (engine.VerbRoots.Items.size() / most + 1) != 0) continue;
    const auto& forms = byClass[fields[2]];
    for (int pick = 0; pick < 4 && !forms.empty(); ++pick) {
      const auto& [prefix, ending] = forms[random() % forms.size()];
      std::string texts[4] = {fields[1], prefix, fields[0], ending};
      // Three picks keep the lexicon's own texts; the fourth alters one of them, so that near
      // misses are compared as well.
      if (pick == 3) {
        std::string& changed = texts[random() % 4];
        changed = change(changed);
      }
      std::vector<std::string> visits;
      engine.ForEachVerbRow(texts[0], texts[1], texts[2], texts[3],
                            [&](std::string_view rootRow, std::string_view code) {
                              visits.push_back(std::string(rootRow) + " " + std::string(code));
                            });
      // The visits are compared as lists, so their order and repeats must agree too.
      ASSERT_EQ(visits, LiteralVerbRows(engine, texts[0], texts[1], texts[2], texts[3]))
          << texts[0] << "|" << texts[1] << "|" << texts[2] << "|" << texts[3];
      found += !visits.empty();
    }
  }
  EXPECT_GT(found, 0u);  // some of the cuts are verb forms
}

TEST(LookupIndex, SameVerbRowsAsTheHalvingSearch) {
  const auto bundled = testing::BundledEngine();
  if (bundled == nullptr) GTEST_SKIP() << "no bundled lexicon";
  ExpectSameVerbRows(*bundled, 5, 6000);
}

TEST(LookupIndex, UnsortedVerbRowsAreSearchedAsStored) {
  LexiconSections s = testing::MinimalLexicon();
  // Rows of one root and preverb apart, and conjugation keys out of order.
  s.VerbRoots = {"wer,da,1a,ab", "Ter,,c1,,", "wer,,c1,,", "wer,da,2a,b", "ban,ga,1a,a"};
  // The codes are chosen to pass the screeve rules: c1 has no preverb and screeve 1, while 1a and
  // 2a follow da and have screeve 4.
  s.Conjugations = {"c1,_s,1101130,",   "1a,_s,a,1104130,", "c1,_a,1101130,",
                    "1a,_s,b,1104130,", "2a,_s,b,1104130,", "1a,v_s,a,1104130,"};
  const testing::Installation inst(s, {.Sort = false});
  ExpectSameVerbRows(*inst.Engine(), 6, 100);
  // Sorted, the same rows are found through the hash.
  const testing::Installation sorted(s);
  ExpectSameVerbRows(*sorted.Engine(), 7, 100);
  // The sorted installation fills this index and the unsorted one leaves it empty, which shows
  // that the two comparisons above took different ways to the rows.
  EXPECT_FALSE(sorted.Engine()->Lexicon()->Lookups().VerbRootHeads.Empty());
  EXPECT_TRUE(inst.Engine()->Lexicon()->Lookups().VerbRootHeads.Empty());
}

// The classes of each stem as first defined: every class whose row of the stem has the
// stem's length in its length field, as written by the number's digits alone.
void ExpectLiteralStemClasses(const TLexicon& lexicon) {
  const TLexicon::LookupIndex& lookups = lexicon.Lookups();
  ASSERT_FALSE(lookups.StemClassesFrom.empty());
  std::map<std::string, std::set<std::string>> literal;  // by stem
  for (const std::string& row : lexicon.Stems.Items) {
    const std::vector<std::string> fields = testing::CommaItems(row);
    // The length is compared as text, so "04" does not count for saxl although its number is
    // right.
    if (fields.size() >= 3 && fields[1] == std::to_string(fields[2].size())) {
      literal[fields[2]].insert(fields[0]);
    }
  }
  std::vector<std::string> names(lookups.ClassNumbers.size());
  // Turns the map from name to number round. The checked at throws on a number outside the table
  // instead of writing past it.
  for (const auto& [name, number] : lookups.ClassNumbers) names.at(number) = name;
  for (size_t r = 0; r < lexicon.Stems.Items.size(); ++r) {
    std::set<std::string> classes;
    // The classes of row r lie between two neighbouring offsets, so StemClassesFrom needs one
    // entry more than there are rows.
    for (uint32_t k = lookups.StemClassesFrom[r]; k < lookups.StemClassesFrom[r + 1]; ++k) {
      classes.insert(names.at(lookups.StemClasses[k]));
    }
    const std::vector<std::string> fields = testing::CommaItems(lexicon.Stems.Items[r]);
    // Only the row that StemTexts finds for a stem holds its classes.
    const bool first =
        fields.size() >= 3 && lookups.StemTexts.Find(fields[2]) == static_cast<int>(r);
    EXPECT_EQ(classes, first ? literal[fields[2]] : std::set<std::string>{})
        << lexicon.Stems.Items[r];
  }
}

TEST(LookupIndex, StemClassesAsTheRowsOfEachStemHaveThem) {
  LexiconSections s = testing::MinimalLexicon();
  // For saxl only n1 and n2 count, as "04", "3", "4a" and "_4" are not its length as written. The
  // stem mezoblebi has nine letters, so of its three rows only n3 counts.
  s.Stems = {"n1,4,saxl,ars",  "n2,4,saxl,",  "n3,04,saxl,",      "n4,3,saxl,",
             "n5,4a,saxl,",    "n6,_4,saxl,", "a,2,da,",          "b,2,da,x",
             "c,,da,",         "d,2,da",      "n1,10,mezoblebi,", "n2,10,mezoblebi,ars",
             "n3,9,mezoblebi,"};
  const testing::Installation inst(s);
  ExpectLiteralStemClasses(*inst.Engine()->Lexicon());
  const auto bundled = testing::BundledEngine();
  if (bundled == nullptr) GTEST_SKIP() << "no bundled lexicon";
  ExpectLiteralStemClasses(*bundled->Lexicon());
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
  // Each row is given the first row with its key: "a,3" points back to row 0, and "c", which has
  // no key, gets -1.
  EXPECT_EQ(firstRows, (std::vector<int32_t>{0, 1, 0, -1}));
  EXPECT_EQ(index.Find("a"), 0);
  EXPECT_EQ(index.Find("b"), 1);
  EXPECT_EQ(index.Find("c"), -1);  // a row without a key is not indexed
  EXPECT_EQ(index.Find(""), -1);
  EXPECT_EQ(RowIndex().Find("a"), -1);
}

}  // namespace
}  // namespace zelvorin
