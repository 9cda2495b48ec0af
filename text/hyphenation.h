// Hyphenation of Georgian words at syllable breaks, and removal of hyphenation marks.
// All functions work on bytes of the internal coding and keep no state.
#pragma once

#include <string>
#include <string_view>

namespace zelvorin {

// The mark that hyphenation inserts.
inline constexpr char kHyphenationMark = 31;

// 3 for a hyphenation mark inside a word (byte 31 or 172), 2 for a consonant, 1 for a
// vowel, 0 for anything else.
int LetterKind(unsigned char c);
// The class of a consonant by which a cluster of three or more is divided (0 to 5).
int SonorityClass(unsigned char c);

// The text with hyphenation marks inserted into every word; it ends before the first
// control byte (see TextUntilControl), and other characters are copied in place.
std::string HyphenateText(std::string_view text);
// One word with its old marks removed and new ones inserted at syllable breaks.
std::string HyphenateWord(std::string_view word);
// The text without any byte 30, 31 or 172.
std::string RemoveHyphens(std::string_view text);
// The text up to its first byte of value 30 or less; a view into text.
std::string_view TextUntilControl(std::string_view text);
// The number of vowels.
int CountVowels(std::string_view text);
// For a run of consonants, the 1-based position of the first consonant whose class is
// below that of the one before it; 0 when the classes never fall.
int SonorityBreak(std::string_view cluster);

}  // namespace zelvorin
