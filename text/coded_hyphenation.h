// Hyphenation of text as a person reads it (UTF-8, or the internal coding), every
// Georgian word marked where it may break and everything else left as it stands.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zelvorin {

class TextCodec;

// One word in the internal coding with hyphenation marks where it may break.
using WordHyphenation = std::function<std::string(std::string_view)>;

// The text with mark at every break that hyphenateWord finds in each of its words (the
// tokens of the codec); the words' own hyphenation marks give way to the new ones.
// Throws Utf8Error for a UTF-8 text that is not.
std::string HyphenateCodedText(const TextCodec& codec, std::string_view text, std::string_view mark,
                               const WordHyphenation& hyphenateWord);

}  // namespace zelvorin
