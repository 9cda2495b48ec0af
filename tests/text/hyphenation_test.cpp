// Hyphenation: the worked examples, the edge cases, and the word rule against a literal
// version that inserts marks into a copy of the rest, on many random words.
#include "text/hyphenation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "fixture.h"

namespace zelvorin {
namespace {

using testing::Bars;

// The word rule step by step on texts: the rest is a fresh text in every pass, the mark
// is inserted into it and its front moved onto done.
std::string LiteralHyphenateWord(const std::string& word) {
  std::string done;
  std::string rest = RemoveHyphens(word);
  bool first = true;
  const auto vowelAfter = [&](size_t from) {
    size_t i = from;
    while (LetterKind(static_cast<unsigned char>(rest[i - 1])) != 1) ++i;
    return i;  // 1-based
  };
  while (CountVowels(rest) >= 2) {
    const size_t p = vowelAfter(1);
    const size_t q = vowelAfter(p + 1);
    const size_t d = q - p;
    size_t at = 0;  // 1-based position of the inserted mark
    bool stop = false;
    if (d == 1) {
      if ((first && p == 1) || q == rest.size()) {
        done += rest.substr(0, 1);
        rest = rest.substr(1);
        first = false;
        continue;
      }
      at = p + 1;
    } else if (d == 2) {
      if (q == rest.size() && first && p == 1) break;
      if (q == rest.size() && !first) {
        at = p + 1;
        stop = true;
      } else {
        at = p == 1 ? 3 : p + 1;
      }
    } else if (d == 3) {
      at = p + 2;
    } else {
      const int e = SonorityBreak(rest.substr(p, d - 1));
      at = e == 0 ? p + 2 : p + static_cast<size_t>(e);
    }
    rest.insert(at - 1, 1, kHyphenationMark);
    if (stop) break;
    first = false;
    const size_t mark = rest.find(kHyphenationMark);
    done += rest.substr(0, mark + 1);
    rest = rest.substr(mark + 1);
  }
  return done + rest;
}

TEST(Hyphenation, WorkedExamples) {
  const std::pair<std::string, std::string> examples[] = {
      {"saqarTvelo", "sa|qar|Tve|lo"},
      {"gamarjoba", "ga|mar|jo|ba"},
      {"mTargmneli", "mTar|gmne|li"},  // r g m n: the class falls at g
      {"abgvari", "ab|gva|ri"},        // b g v never falls: after the first consonant
      {"ara", "ara"},
      {"ena", "ena"},
      {"deda", "de|da"},
      {"mama", "ma|ma"},
      {"erovnuli", "er|ov|nu|li"},
      {"universiteti", "un|iv|er|si|te|ti"},
      {"aeroporti", "aer|op|or|ti"},
      {"gaeroba", "ga|er|o|ba"},
      {"tia", "tia"},
      {"mTia", "mTia"},
  };
  for (const auto& [word, hyphenated] : examples) {
    EXPECT_EQ(Bars(HyphenateWord(word)), hyphenated) << word;
    EXPECT_EQ(Bars(HyphenateText(word)), hyphenated) << word;
    EXPECT_EQ(Bars(LiteralHyphenateWord(word)), hyphenated) << word;
  }
}

TEST(Hyphenation, WordsWithoutTwoVowelsAndOldMarks) {
  for (const std::string word : {"", "a", "mcvrtnls", "kbili", "rZe"}) {
    EXPECT_EQ(HyphenateWord(word), word == "kbili" ? "kbi\x1fli" : word) << word;
  }
  // Old marks of every kind disappear; hyphenating twice is hyphenating once.
  EXPECT_EQ(Bars(HyphenateWord("sa\x1eqa\xac"
                               "rT\x1fvelo")),
            "sa|qar|Tve|lo");
  const std::string once = HyphenateWord("universiteti");
  EXPECT_EQ(HyphenateWord(once), once);
  EXPECT_EQ(HyphenateText(once), once);
}

TEST(Hyphenation, TextIsCutAtTheFirstControlByte) {
  EXPECT_EQ(Bars(HyphenateText("deda mama")), "de|da ma|ma");
  EXPECT_EQ(Bars(HyphenateText("deda12,  mama!")), "de|da12,  ma|ma!");
  EXPECT_EQ(Bars(HyphenateText("dedaAmama")), "de|daAma|ma");  // A is no letter
  for (const std::string& control :
       {std::string("\t"), std::string("\n"), std::string("\r"), std::string("\x1e"),
        std::string(1, '\0'), std::string("\x01")}) {
    EXPECT_EQ(Bars(HyphenateText("deda" + control + "mama")), "de|da");
    EXPECT_EQ(HyphenateText(control + "deda"), "");
  }
  EXPECT_EQ(TextUntilControl("deda\x1f"
                             "mama"),
            "deda\x1fmama");  // 31 is above 30
  EXPECT_EQ(TextUntilControl("deda\xac"
                             "mama"),
            "deda\xac"
            "mama");  // 172 is above 30
  EXPECT_EQ(TextUntilControl(" !"), " !");
}

TEST(Hyphenation, RemoveHyphensAndCounts) {
  EXPECT_EQ(RemoveHyphens("deda"), "deda");
  EXPECT_EQ(RemoveHyphens("\x1e\x1f\xac\x1f"), "");
  EXPECT_EQ(RemoveHyphens("de\x1f"
                          "da \xac"
                          "ma\x1ema\t"),
            "deda mama\t");
  EXPECT_EQ(CountVowels("saqarTvelo"), 4);
  EXPECT_EQ(CountVowels("AEIOU mcvrtnls"), 0);
  EXPECT_EQ(SonorityBreak("rgmn"), 2);
  EXPECT_EQ(SonorityBreak("bgv"), 0);
  EXPECT_EQ(SonorityBreak("mlh"), 3);
  EXPECT_EQ(SonorityBreak("r"), 0);
  EXPECT_EQ(SonorityBreak(""), 0);
  EXPECT_EQ(LetterKind('a'), 1);
  EXPECT_EQ(LetterKind('T'), 2);
  EXPECT_EQ(LetterKind(31), 3);
  EXPECT_EQ(LetterKind(172), 3);
  EXPECT_EQ(LetterKind(30), 0);
  EXPECT_EQ(LetterKind('A'), 0);
  EXPECT_EQ(SonorityClass('h'), 0);
  EXPECT_EQ(SonorityClass('W'), 1);
  EXPECT_EQ(SonorityClass('S'), 2);
  EXPECT_EQ(SonorityClass('x'), 3);
  EXPECT_EQ(SonorityClass('v'), 4);
  EXPECT_EQ(SonorityClass('r'), 5);
}

TEST(Hyphenation, AgreesWithTheLiteralRule) {
  // Random words with vowels and consonants of every class, some marks and, for direct
  // calls, characters that are neither.
  static constexpr std::string_view kAlphabet =
      "aeiouaeioubgdvzTklmnpJrstfqRySCcZwWxjh\x1f\xac"
      "A";
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> letter(0, kAlphabet.size() - 1);
  std::uniform_int_distribution<size_t> length(0, 16);
  for (int round = 0; round < 20000; ++round) {
    std::string word;
    for (size_t n = length(random); n > 0; --n) word += kAlphabet[letter(random)];
    const std::string hyphenated = HyphenateWord(word);
    ASSERT_EQ(Bars(hyphenated), Bars(LiteralHyphenateWord(word))) << word;
    ASSERT_EQ(RemoveHyphens(hyphenated), RemoveHyphens(word)) << word;
    ASSERT_EQ(HyphenateWord(hyphenated), hyphenated) << word;
    // No mark before the first or after the last letter, none doubled.
    if (!hyphenated.empty()) {
      ASSERT_NE(hyphenated.front(), kHyphenationMark) << word;
      ASSERT_NE(hyphenated.back(), kHyphenationMark) << word;
    }
    ASSERT_EQ(hyphenated.find("\x1f\x1f"), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace zelvorin
