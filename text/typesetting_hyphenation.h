// Hyphenation for typesetting: the syllable breaks of Georgian orthography, with the
// fewest letters a break may leave at the start and at the end of a word. The library's
// exports keep their own rule (hyphenation.h); this one serves the tool and the editors.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelvorin {

struct TypesettingRule {
  size_t MinBefore = 2;  // letters before the first break
  size_t MinAfter = 2;   // letters after the last break
};

// The syllable breaks of a word of internal letters without marks: each is the index of
// the letter that begins a syllable. Vowels are the nuclei; two vowels side by side are
// broken between them, a single consonant begins the next syllable (u-ni-ver-si-te-ti,
// also at the start of a word), two are divided, and three or more are divided where the
// sonority class falls, else after the first (SonorityBreak, as the exports' rule does).
std::vector<size_t> SyllableBreaks(std::string_view word);

// The syllable breaks that leave at least rule.MinBefore letters before and
// rule.MinAfter letters after them. Marks in the word are ignored: indices count letters.
std::vector<size_t> TypesettingBreaks(std::string_view word, TypesettingRule rule = {});

// The word with its old marks removed and kHyphenationMark at every typesetting break.
std::string HyphenateForTypesetting(std::string_view word, TypesettingRule rule = {});

}  // namespace zelvorin
