// Hyphenation of text as a person reads it (UTF-8, or the internal coding), every
// Georgian word marked at its syllable breaks and everything else left as it stands.
#pragma once

#include <string>
#include <string_view>

namespace zelvorin {

class TextCodec;

// The text with mark at every syllable break of each of its words (the tokens of the
// codec); the words' own hyphenation marks give way to the new ones. Throws Utf8Error
// for a UTF-8 text that is not.
std::string HyphenateCodedText(const TextCodec& codec, std::string_view text,
                               std::string_view mark);

}  // namespace zelvorin
