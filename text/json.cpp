// JSON texts for the reports that the front ends print.
#include "text/json.h"

#include "text/utf8.h"

namespace zelvorin {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (size_t pos = 0; pos < text.size();) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c >= 0x80) {
      // A file name need not be UTF-8, but a JSON text must be.
      const size_t start = pos;
      try {
        DecodeCodePoint(text, pos);
        out.append(text.substr(start, pos - start));
      } catch (const Utf8Error&) {
        AppendUtf8(out, kReplacementCharacter);
        pos = start + 1;
      }
      continue;
    }
    ++pos;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace zelvorin
