// Typesetting hyphenation: real words of every shape, the minimums, and the properties
// that hold for every word (one vowel a syllable, no break inside the minimums).
#include "text/typesetting_hyphenation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "fixture.h"
#include "text/hyphenation.h"

namespace zelvorin {
namespace {

using testing::Bars;

TEST(TypesettingHyphenation, RealWordsOfEveryShape) {
  struct Case {
    std::string word;
    std::string syllables;  // every break (minimums 1 and 1)
    std::string typeset;    // the default minimums, 2 and 2
  };
  const Case cases[] = {
      // A single consonant begins the next syllable, also after a first vowel.
      {"universiteti", "u|ni|ver|si|te|ti", "uni|ver|si|te|ti"},
      {"erovnuli", "e|rov|nu|li", "erov|nu|li"},
      {"adamiani", "a|da|mi|a|ni", "ada|mi|a|ni"},
      {"ara", "a|ra", "ara"},
      {"deda", "de|da", "de|da"},
      // Vowels side by side are broken between them, also at the ends.
      {"aeroporti", "a|e|ro|por|ti", "ae|ro|por|ti"},
      {"gaeroba", "ga|e|ro|ba", "ga|e|ro|ba"},
      {"mTia", "mTi|a", "mTia"},
      {"kavkasiaSi", "kav|ka|si|a|Si", "kav|ka|si|a|Si"},
      // Two consonants are divided; leading and trailing clusters stay with their vowel.
      {"saqarTvelo", "sa|qar|Tve|lo", "sa|qar|Tve|lo"},
      {"gamarjoba", "ga|mar|jo|ba", "ga|mar|jo|ba"},
      {"mdebareobs", "mde|ba|re|obs", "mde|ba|re|obs"},
      {"mwvane", "mwva|ne", "mwva|ne"},
      // Three or more consonants: where the sonority class falls, else after the first.
      {"mTargmneli", "mTar|gmne|li", "mTar|gmne|li"},
      {"instituti", "in|sti|tu|ti", "in|sti|tu|ti"},
      {"abgvari", "ab|gva|ri", "ab|gva|ri"},
      // One vowel or none: nothing to break.
      {"mTa", "mTa", "mTa"},
      {"gvprckvni", "gvprckvni", "gvprckvni"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bars(HyphenateForTypesetting(c.word, {1, 1})), c.syllables) << c.word;
    EXPECT_EQ(Bars(HyphenateForTypesetting(c.word)), c.typeset) << c.word;
  }
  // Wider minimums drop the breaks near the ends; old marks of every kind are replaced.
  EXPECT_EQ(Bars(HyphenateForTypesetting("universiteti", {3, 3})), "uni|ver|si|teti");
  EXPECT_EQ(Bars(HyphenateForTypesetting("u\x1fn\xacive\x1ersiteti")), "uni|ver|si|te|ti");
  EXPECT_EQ(TypesettingBreaks("uni\x1fversiteti"), (std::vector<size_t>{3, 6, 8, 10}));
}

TEST(TypesettingHyphenation, BreaksKeepTheMinimumsAndOneVowelASyllable) {
  static constexpr std::string_view kLetters = "aeiouaeioubgdvzTklmnpJrstfqRySCcZwWxjh";
  std::mt19937 random(11);
  std::uniform_int_distribution<size_t> letter(0, kLetters.size() - 1);
  std::uniform_int_distribution<size_t> length(0, 18);
  std::uniform_int_distribution<size_t> minimum(1, 5);
  for (int round = 0; round < 20000; ++round) {
    std::string word;
    for (size_t n = length(random); n > 0; --n) word += kLetters[letter(random)];
    const TypesettingRule rule{minimum(random), minimum(random)};
    if (word.empty()) continue;
    const std::vector<size_t> all = SyllableBreaks(word);
    // Every syllable holds exactly one vowel (a word without vowels is one piece).
    const int vowels = CountVowels(word) == 0 ? 0 : 1;
    size_t from = 0;
    for (size_t k = 0; k <= all.size(); ++k) {
      const size_t to = k < all.size() ? all[k] : word.size();
      ASSERT_LT(from, to) << word;
      ASSERT_EQ(CountVowels(word.substr(from, to - from)), vowels) << word;
      from = to;
    }
    const std::vector<size_t> kept = TypesettingBreaks(word, rule);
    for (size_t at : kept) {
      ASSERT_GE(at, rule.MinBefore) << word;
      ASSERT_GE(word.size() - at, rule.MinAfter) << word;
    }
    // Only the breaks inside the minimums are dropped.
    size_t inside = 0;
    for (size_t at : all) inside += at >= rule.MinBefore && word.size() - at >= rule.MinAfter;
    ASSERT_EQ(kept.size(), inside) << word;
    const std::string hyphenated = HyphenateForTypesetting(word, rule);
    ASSERT_EQ(RemoveHyphens(hyphenated), word);
    ASSERT_EQ(HyphenateForTypesetting(hyphenated, rule), hyphenated) << word;
  }
}

}  // namespace
}  // namespace zelvorin
