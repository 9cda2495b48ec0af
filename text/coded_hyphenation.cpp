// Hyphenation of text in the codec's coding (see coded_hyphenation.h).
#include "text/coded_hyphenation.h"

#include <vector>

#include "text/collation.h"
#include "text/hyphenation.h"
#include "text/utf8.h"

namespace zelvorin {

namespace {

// The word as written with the marks of the hyphenated internal word: each letter of the
// result takes the next letter as written, each mark becomes mark.
std::string ApplyHyphenation(const Token& token, std::string_view hyphenated, bool internal,
                             std::string_view mark) {
  std::vector<std::string_view> letters;
  std::string_view written = token.Written;
  for (size_t pos = 0; pos < written.size();) {
    const size_t start = pos;
    if (internal) {
      const bool isMark = IsHyphenationMark(static_cast<unsigned char>(written[pos++]));
      if (!isMark) letters.push_back(written.substr(start, 1));
    } else if (const char32_t c = DecodeCodePoint(written, pos);
               c != kSoftHyphen &&
               !(c < 0x80 && IsHyphenationMark(static_cast<unsigned char>(c)))) {
      letters.push_back(written.substr(start, pos - start));
    }
  }
  std::string out;
  size_t next = 0;
  for (char c : hyphenated) {
    if (c == kHyphenationMark) {
      out += mark;
    } else if (next < letters.size()) {
      out += letters[next++];
    }
  }
  return out;
}

}  // namespace

std::string HyphenateCodedText(const TextCodec& codec, std::string_view text, std::string_view mark,
                               const WordHyphenation& hyphenateWord) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  size_t copied = 0;
  // No token holds a line end, so the tokens of the whole text are those of its lines.
  for (const Token& token : codec.Tokens(text)) {
    out.append(text, copied, token.Byte - copied);
    out += ApplyHyphenation(token, hyphenateWord(token.Word), codec.Internal(), mark);
    copied = token.Byte + token.Written.size();
  }
  out.append(text, copied);
  return out;
}

}  // namespace zelvorin
