// Word distance: the documented cases, and the dynamic programme and its bounded form
// against the literal enumeration of deletions on many random pairs.
#include "text/word_distance.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zelvorin {
namespace {

// The distance as first described: every choice of k positions of the longer word is
// deleted from a fresh copy, and the fewest remaining differences are kept.
int LiteralWordDistance(const std::string& a, const std::string& b) {
  const std::string& longer = a.size() >= b.size() ? a : b;
  const std::string& shorter = a.size() >= b.size() ? b : a;
  const size_t n = longer.size();
  const size_t k = n - shorter.size();
  int d = static_cast<int>(shorter.size());
  if (k == 0) return CountDifferences(longer, shorter);
  if (k >= 4) return 4;
  const auto keep = [&](const std::string& candidate) {
    d = std::min(d, CountDifferences(candidate, shorter));
  };
  for (size_t i = 0; i < n; ++i) {
    std::string one = longer;
    one.erase(i, 1);
    if (k == 1) {
      keep(one);
      continue;
    }
    for (size_t j = i + 1; j < n; ++j) {
      std::string two = one;
      two.erase(j - 1, 1);
      if (k == 2) {
        keep(two);
        continue;
      }
      for (size_t h = j + 1; h < n; ++h) {
        std::string three = two;
        three.erase(h - 2, 1);
        keep(three);
      }
    }
  }
  return d + static_cast<int>(k);
}

TEST(WordDistance, DocumentedCases) {
  struct Case {
    std::string a, b;
    int distance;
  };
  const Case cases[] = {
      {"", "", 0},
      {"", "a", 1},
      {"ab", "", 2},
      {"", "abc", 3},
      {"", "abcd", 4},
      {"", "abcdefgh", 4},
      {"saxli", "saxli", 0},
      {"ab", "ba", 2},              // no transposition
      {"saxli", "saqlo", 2},        // replacements at the same position
      {"xsaxli", "saxli", 1},       // one extra character at the start,
      {"saxxli", "saxli", 1},       // in the middle,
      {"saxlix", "saxli", 1},       // at the end
      {"gamarjoba", "gamajba", 2},  // two removed
      {"gamarjoba", "gmrjba", 3},   // three removed
      {"gamarjoba", "gamar", 4},    // four removed
      {"abcdefgh", "xyzuv", 8},     // no position shared after any three deletions
      {"saxli", "Saxli", 1},        // letter case counts
      {"Tbilisi", "tbilisi", 1},    // T and t are different letters
      {"abcdefghij", "bcdefghija", 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(WordDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
    EXPECT_EQ(LiteralWordDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
  }
}

TEST(WordDistance, CountDifferences) {
  EXPECT_EQ(CountDifferences("", ""), 0);
  EXPECT_EQ(CountDifferences("deda", "deda"), 0);
  EXPECT_EQ(CountDifferences("deda", "dada"), 1);
  EXPECT_EQ(CountDifferences("deda", "DEDA"), 4);
}

// Random words over a small alphabet (so that near words are common), lower and upper
// case, of lengths 0 to 14.
class RandomWords {
 public:
  std::string Word(size_t length) {
    static constexpr char kLetters[] = "aAbTtgd";
    std::string w;
    for (size_t i = 0; i < length; ++i) w += kLetters[letter_(random_)];
    return w;
  }
  // A copy of w with some characters replaced, and a number of them inserted.
  std::string Near(const std::string& w, size_t inserted) {
    std::string v = w;
    for (size_t r = coin_(random_); r > 0 && !v.empty(); --r) {
      v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(random_)] = Word(1)[0];
    }
    for (size_t i = 0; i < inserted; ++i) {
      v.insert(std::uniform_int_distribution<size_t>(0, v.size())(random_), Word(1));
    }
    return v;
  }
  size_t Length(size_t from, size_t to) {
    return std::uniform_int_distribution<size_t>(from, to)(random_);
  }

 private:
  std::mt19937 random_{20240611};
  std::uniform_int_distribution<int> letter_{0, 6};
  std::uniform_int_distribution<size_t> coin_{0, 3};
};

TEST(WordDistance, AgreesWithTheLiteralEnumeration) {
  RandomWords words;
  int compared = 0;
  for (size_t difference = 0; difference <= 5; ++difference) {
    for (int round = 0; round < 3000; ++round) {
      const std::string a = words.Word(words.Length(0, 12));
      // Half the pairs are unrelated words, half a word and a near copy of it.
      const std::string b =
          round % 2 == 0 ? words.Word(a.size() + difference) : words.Near(a, difference);
      const int literal = LiteralWordDistance(a, b);
      ASSERT_EQ(WordDistance(a, b), literal) << a << " / " << b;
      ASSERT_EQ(WordDistance(b, a), literal) << b << " / " << a;
      for (int64_t bound = -1; bound <= 6; ++bound) {
        ASSERT_EQ(WithinDistance(a, b, bound), literal <= bound) << a << " / " << b << " " << bound;
        ASSERT_EQ(WithinDistance(b, a, bound), literal <= bound) << b << " / " << a << " " << bound;
      }
      ++compared;
    }
  }
  EXPECT_EQ(compared, 18000);
}

TEST(WordDistance, BoundsAtTheEndsOfTheRange) {
  for (int64_t bound : {int64_t{INT32_MIN}, int64_t{-1}, int64_t{0}}) {
    EXPECT_EQ(WithinDistance("", "", bound), bound >= 0);
    EXPECT_EQ(WithinDistance("deda", "deda", bound), bound >= 0);
    EXPECT_FALSE(WithinDistance("deda", "dedaaaaa", bound));
  }
  for (int64_t bound : {int64_t{INT32_MAX}, INT64_MAX}) {
    EXPECT_TRUE(WithinDistance("deda", "dedaaaaa", bound));
    EXPECT_TRUE(WithinDistance("abcdefghij", "bcdefghija", bound));
  }
  EXPECT_FALSE(WithinDistance("", "abcd", 3));
  EXPECT_TRUE(WithinDistance("", "abcd", 4));
}

}  // namespace
}  // namespace zelvorin
