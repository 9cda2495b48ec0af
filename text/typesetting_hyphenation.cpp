// Typesetting hyphenation: syllable breaks by the rules of orthography, and the minimums.
#include "text/typesetting_hyphenation.h"

#include "text/hyphenation.h"

namespace zelvorin {

namespace {

bool IsVowel(char c) { return LetterKind(static_cast<unsigned char>(c)) == 1; }

}  // namespace

std::vector<size_t> SyllableBreaks(std::string_view word) {
  std::vector<size_t> breaks;
  size_t previous = word.size();  // the index of the last vowel seen, none yet
  for (size_t i = 0; i < word.size(); ++i) {
    if (!IsVowel(word[i])) continue;
    if (previous != word.size()) {
      const size_t consonants = i - previous - 1;
      size_t at = previous + 1;  // two vowels side by side: between them
      if (consonants == 1 || consonants == 2) {
        at = i - 1;  // one consonant begins the next syllable, two are divided
      } else if (consonants >= 3) {
        const int fall = SonorityBreak(word.substr(previous + 1, consonants));
        at = previous + (fall == 0 ? 2 : static_cast<size_t>(fall));
      }
      breaks.push_back(at);
    }
    previous = i;
  }
  return breaks;
}

std::vector<size_t> TypesettingBreaks(std::string_view word, TypesettingRule rule) {
  const std::string letters = RemoveHyphens(word);
  std::vector<size_t> kept;
  for (size_t at : SyllableBreaks(letters)) {
    if (at >= rule.MinBefore && letters.size() - at >= rule.MinAfter) kept.push_back(at);
  }
  return kept;
}

std::string HyphenateForTypesetting(std::string_view word, TypesettingRule rule) {
  const std::string letters = RemoveHyphens(word);
  const std::vector<size_t> breaks = TypesettingBreaks(letters, rule);
  std::string out;
  out.reserve(letters.size() + breaks.size());
  size_t next = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (next < breaks.size() && breaks[next] == i) {
      out += kHyphenationMark;
      ++next;
    }
    out += letters[i];
  }
  return out;
}

}  // namespace zelvorin
