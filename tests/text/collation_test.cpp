// Collation, SortUnique, FindNearest and CleanWord, with the literal rules as reference.
#include "text/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "fixture.h"
#include "text/geo_config.h"
#include "text/geo_list.h"
#include "text/ini_file.h"

namespace zelvorin {
namespace {

const TGeoConfig& Internal() { return testing::InternalConfig(); }

// The collation as first defined: LetterBefore position by position.
int LiteralCompareWords(const Collation& c, std::string_view a, std::string_view b) {
  if (a == b) return 0;
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (c.LetterBefore(x, y)) return -1;
    if (c.LetterBefore(y, x)) return 1;
  }
  return a.size() < b.size() ? -1 : 1;
}

TGeoList List(std::vector<std::string> items) {
  TGeoList l;
  l.Items = std::move(items);
  return l;
}

TEST(Collation, AlphabetOrderNotByteOrder) {
  const Collation c(Internal());
  EXPECT_EQ(c.CompareWords("d", "T"), -1);  // T is the 8th letter, d the 4th
  EXPECT_EQ(c.CompareWords("T", "d"), 1);
  EXPECT_EQ(c.CompareWords("deda", "dedaTa"), -1);
  EXPECT_EQ(c.CompareWords("abc", "abc"), 0);
  EXPECT_EQ(c.CompareWords("", "a"), -1);
  EXPECT_EQ(c.CompareWords("!", "a"), -1);    // bytes outside class 1 come first
  EXPECT_EQ(c.CompareWords("!", "#"), -1);    // and compare by value
  EXPECT_EQ(c.CompareWords("_z", ",a"), -1);  // the underscore before every class-1 byte
  EXPECT_EQ(c.CompareWords("9", "a"), -1);    // letter numbers 34..45 before the letters
  EXPECT_EQ(c.CompareWords(",", "0"), -1);
  EXPECT_EQ(c.CompareWords("v", "n"), -1);
}

TEST(Collation, UnderscoreOutsideClassOneIsAnOrdinaryByte) {
  const TGeoConfig config = TGeoConfig::FromIni(IniFile::Parse("[CodesClass=a]\na1=97\na2=98\n"));
  const Collation c(config);
  EXPECT_TRUE(c.LetterBefore('_', 'a'));
  EXPECT_TRUE(c.LetterBefore('!', '_'));  // both outside class 1: by byte value
}

TEST(Collation, RankTableAgreesWithLetterBefore) {
  const Collation c(Internal());
  std::mt19937 random(7);
  const std::string alphabet =
      std::string(testing::kInternalLetters) + ",_0123456789 !\x1f\xac\xff";
  for (int round = 0; round < 20000; ++round) {
    std::string a, b;
    const int la = static_cast<int>(random() % 6), lb = static_cast<int>(random() % 6);
    for (int i = 0; i < la; ++i) a += alphabet[random() % alphabet.size()];
    for (int i = 0; i < lb; ++i)
      b += random() % 4 == 0 && i < la ? a[i] : alphabet[random() % alphabet.size()];
    if (random() % 3 == 0) b = a.substr(0, random() % (a.size() + 1)) + b;
    ASSERT_EQ(c.CompareWords(a, b), LiteralCompareWords(c, a, b)) << a << " / " << b;
  }
  // Texts long enough to be compared a machine word at a time, which differ first at
  // every place: one a piece of the other with a changed byte and a tail.
  for (int round = 0; round < 20000; ++round) {
    std::string a(random() % 40, ' ');
    for (char& ch : a) ch = alphabet[random() % alphabet.size()];
    std::string b = a.substr(0, random() % (a.size() + 1));
    if (!b.empty() && random() % 2 == 0)
      b[random() % b.size()] = alphabet[random() % alphabet.size()];
    for (size_t n = random() % 4; n > 0; --n) b += alphabet[random() % alphabet.size()];
    ASSERT_EQ(c.CompareWords(a, b), LiteralCompareWords(c, a, b)) << a << " / " << b;
    ASSERT_EQ(c.CompareWords(b, a), LiteralCompareWords(c, b, a)) << b << " / " << a;
  }
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) {
      const std::string a(1, static_cast<char>(x)), b(1, static_cast<char>(y));
      ASSERT_EQ(c.CompareWords(a, b), LiteralCompareWords(c, a, b)) << x << " " << y;
    }
  }
}

TEST(Collation, SortUnique) {
  const Collation c(Internal());
  TGeoList l = List({"b", "a", "b"});
  l.Line = "keep";
  c.SortUnique(l);
  EXPECT_EQ(l.Items, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(l.Line, "keep");
  TGeoList words = List({"Tavi", "deda", "", "deda", "a"});
  c.SortUnique(words);
  EXPECT_EQ(words.Items, (std::vector<std::string>{"", "a", "deda", "Tavi"}));
}

// Long lists with many copies, as wide suggestion requests make them, end as a plain
// sort and unique would leave them.
TEST(Collation, SortUniqueOfLongListsWithCopies) {
  const Collation c(Internal());
  std::mt19937 random(5);
  for (const size_t n : {10u, 1023u, 1025u, 20000u}) {
    TGeoList words;
    for (size_t i = 0; i < n; ++i) {
      std::string w;
      for (size_t k = random() % 4; k > 0; --k) w += "abTx_5"[random() % 6];
      words.Add(w);
    }
    std::vector<std::string> expected = words.Items;
    std::sort(expected.begin(), expected.end(), [&](const std::string& a, const std::string& b) {
      return LiteralCompareWords(c, a, b) < 0;
    });
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    c.SortUnique(words);
    EXPECT_EQ(words.Items, expected) << n;
  }
}

// The halving search, step by step as first defined.
int LiteralFindNearest(const Collation& c, const TGeoList& l, std::string_view w) {
  if (l.Count() == 0) return 0;
  int lo = 0, hi = l.Count() - 1;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    if (LiteralCompareWords(c, w, l.Get(mid)) == 1)
      lo = mid;
    else
      hi = mid;
  }
  int result = LiteralCompareWords(c, w, l.Get(lo)) == 0 ? lo : hi;
  if (lo == 0 && LiteralCompareWords(c, w, l.Get(0)) == -1) result = 0;
  return result;
}

TEST(Collation, FindNearest) {
  const Collation c(Internal());
  EXPECT_EQ(c.FindNearest(TGeoList{}, "a"), 0);
  EXPECT_EQ(c.FindNearest(List({"m"}), "a"), 0);
  EXPECT_EQ(c.FindNearest(List({"m"}), "z"), 0);
  const TGeoList l = List({"a", "d", "T", "m"});  // T (byte 84) after d in collation
  EXPECT_EQ(c.FindNearest(l, "T"), 2);
  EXPECT_EQ(c.FindNearest(l, "e"), 2);  // first item not before e
  EXPECT_EQ(c.FindNearest(l, "h"), 3);  // every item sorts before: the last index
  EXPECT_EQ(c.FindNearest(l, ""), 0);
  EXPECT_EQ(c.FindNearest(List({"a", "T"}), "T"), 1);

  std::mt19937 random(11);
  for (int round = 0; round < 3000; ++round) {
    TGeoList words;
    const int n = static_cast<int>(random() % 12);
    for (int i = 0; i < n; ++i)
      words.Add(std::string(1, "abdTmx"[random() % 6]) + "abT"[random() % 3]);
    if (round % 2 == 0) c.SortUnique(words);  // unsorted lists are searched too
    const std::string w = std::string(1, "abdTmxz"[random() % 7]) + (random() % 2 ? "a" : "");
    ASSERT_EQ(c.FindNearest(words, w), LiteralFindNearest(c, words, w));
    // Another first item: the search of the list with that item in its place.
    if (n == 0) continue;
    const std::string first = std::string(1, "abdTmxz"[random() % 7]) + (random() % 2 ? "b" : "");
    TGeoList replaced = words;
    replaced.Put(0, first);
    ASSERT_EQ(c.FindNearest(words, w, first), LiteralFindNearest(c, replaced, w));
  }
}

TEST(Collation, CleanWord) {
  const Collation c(Internal());
  EXPECT_EQ(c.CleanWord("saxli"), "saxli");
  EXPECT_EQ(c.CleanWord("sa\x1fxli."), "sa\x1fxli");
  EXPECT_EQ(c.CleanWord("sa\xac"
                        "x\x1e"
                        "li"),
            "sa\xac"
            "x\x1e"
            "li");
  EXPECT_EQ(c.CleanWord("1saxli"), "");
  EXPECT_EQ(c.CleanWord("ab.cd"), "ab");
  EXPECT_EQ(c.CleanWord("ab-cd"), "ab");
  EXPECT_EQ(c.CleanWord("ab3cd"), "ab");
  EXPECT_EQ(c.CleanWord("ab_cd"), "ab");  // letter numbers 34..45 are not letters here
  EXPECT_EQ(c.CleanWord("abAcd"), "ab");  // A is no letter of the internal coding
  EXPECT_EQ(c.CleanWord(""), "");
}

}  // namespace
}  // namespace zelvorin
