// The hash index and the text set against the plain answers: the first row of a key as a
// scan of the rows finds it, and membership as a set of the texts answers it.
#include "text/row_index.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace zelvorin {
namespace {

// The first row whose key is key, by a scan.
int LiteralFind(const std::vector<std::string>& rows, RowIndex::KeyOf keyOf, std::string_view key) {
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::string_view k = keyOf(rows[r]);
    if (RowIndex::IsKey(k) && k == key) return static_cast<int>(r);
  }
  return -1;
}

// Texts of every length up to 40 from a small alphabet with bytes above 127 and the zero
// byte, so that keys share long pieces and are hashed along every path.
std::string RandomText(std::mt19937_64& random) {
  static const std::string kLetters("ab,\x80\xff\0", 6);
  std::string t(random() % 41, ' ');
  for (char& c : t) c = kLetters[random() % kLetters.size()];
  return t;
}

// The text before the first comma; no key for a row without one.
std::string_view BeforeComma(std::string_view row) {
  const size_t comma = row.find(',');
  return comma == std::string_view::npos ? std::string_view() : row.substr(0, comma);
}

TEST(RowIndex, FindsTheFirstRowOfEachKeyAsAScan) {
  std::mt19937_64 random(3);
  const RowIndex::KeyOf whole = [](std::string_view row) { return row; };
  for (int round = 0; round < 60; ++round) {
    std::vector<std::string> rows;
    for (size_t n = random() % 300; n > 0; --n) {
      rows.push_back(rows.empty() || random() % 4 != 0 ? RandomText(random)
                                                       : rows[random() % rows.size()]);
    }
    for (const RowIndex::KeyOf keyOf : {whole, RowIndex::KeyOf{BeforeComma}}) {
      std::vector<int32_t> firstRows;
      const RowIndex index(rows, keyOf, &firstRows);
      ASSERT_EQ(firstRows.size(), rows.size());
      for (size_t r = 0; r < rows.size(); ++r) {
        const std::string_view key = keyOf(rows[r]);
        const int first = RowIndex::IsKey(key) ? LiteralFind(rows, keyOf, key) : -1;
        ASSERT_EQ(firstRows[r], first) << rows[r];
        if (first >= 0) {
          ASSERT_EQ(index.Find(key), first) << rows[r];
        }
      }
      for (int probe = 0; probe < 300; ++probe) {
        std::string text = RandomText(random);
        if (!rows.empty() && random() % 2 == 0) {
          // A row's key with a byte more or less: the texts next to the keys.
          const std::string_view key = keyOf(rows[random() % rows.size()]);
          text = std::string(key);
          if (!text.empty() && random() % 2 == 0) {
            text.pop_back();
          } else {
            text += "ab,"[random() % 3];
          }
        }
        ASSERT_EQ(index.Find(text), LiteralFind(rows, keyOf, text)) << text;
      }
    }
  }
}

TEST(TextSet, HoldsWhatWasInserted) {
  std::mt19937_64 random(4);
  for (int round = 0; round < 40; ++round) {
    TextSet set;
    std::set<std::string> literal;
    for (size_t n = random() % 200; n > 0; --n) {
      const std::string t = literal.empty() || random() % 3 != 0
                                ? RandomText(random).substr(0, random() % 6)
                                : *std::next(literal.begin(), random() % literal.size());
      set.Insert(t);
      literal.insert(t);
    }
    set.Seal();
    for (const std::string& t : literal) ASSERT_TRUE(set.Contains(t)) << t;
    for (int probe = 0; probe < 300; ++probe) {
      const std::string t = RandomText(random).substr(0, random() % 7);
      ASSERT_EQ(set.Contains(t), literal.contains(t)) << t;
    }
  }
}

}  // namespace
}  // namespace zelvorin
