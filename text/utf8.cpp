// UTF-8 decoding and encoding, the mapping of Georgian letters to the internal coding,
// and the tokens of a line.
#include "text/utf8.h"

#include "text/collation.h"
#include "text/geo_config.h"
#include "text/hyphenation.h"

namespace zelvorin {

// Turns UTF-8 bytes into code points and back, and maps Georgian letters to single internal bytes
// through a table that TextCodec fills once from the configuration. Token scanning, sentence text
// and argument input all decode through DecodeCodePoint, which moves the caller's position forward
// and reports malformed bytes as Utf8Error. With internal_ set, nothing is decoded and bytes are
// taken as they stand. TextCodec holds a reference to the configuration, which must therefore
// outlive it.
Utf8Error::Utf8Error(size_t offset)
    : std::runtime_error("invalid UTF-8 at byte " + std::to_string(offset)), Offset(offset) {}

// The lead byte is read without a bounds check, so pos must lie inside text. pos moves only on
// success; after a throw it still stands at the lead byte.
char32_t DecodeLongCodePoint(std::string_view text, size_t& pos, size_t base) {
  const size_t start = pos;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length;
  char32_t c;
  char32_t minimum;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and 0x80 to 0xBF are continuation
  // bytes, so all of these fall through to the throw.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, minimum = 0x10000;
  } else {
    throw Utf8Error(base + start);
  }
  for (int i = 1; i < length; ++i) {
    // The offset names the first byte that breaks the sequence.
    if (start + i >= text.size() || (byte(start + i) & 0xC0) != 0x80) {
      throw Utf8Error(base + start + i);
    }
    // Each continuation byte adds six bits: E1 83 90 gives 0x1, then 0x43, then 0x10D0.
    c = (c << 6) | (byte(start + i) & 0x3F);
  }
  // The lead ranges still let through overlong forms such as E0 80 80, surrogates such as ED A0
  // 80, and F4 90 80 80, which lies past 0x10FFFF. Only the finished value shows these, so the
  // error names the lead byte.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) throw Utf8Error(base + start);
  pos = start + length;
  return c;
}

// c must be a valid code point; surrogates and values past 0x10FFFF are not checked. As an
// example, 0xAD becomes C2 AD.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void ValidateUtf8(std::string_view text, size_t base) {
  for (size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
    } else {
      // The decoded value is dropped; only the move of pos and a possible throw matter.
      DecodeCodePoint(text, pos, base);
    }
  }
}

TextCodec::TextCodec(const TGeoConfig& config, bool internal)
    : internal_(internal), config_(config) {
  // Letter numbers start at 1. Entry 0 and the letters without a one-byte code stay 0, which the
  // scans below read as "no such letter".
  for (int n = 1; n <= kAlphabetLetters; ++n) {
    const int32_t code = config.LetterToChar(n, kInternalClass);
    // A letter the internal coding cannot write as one byte is no letter of this coding.
    if (code > 0 && code < 256) letterByte_[n] = static_cast<char>(code);
  }
}

std::vector<Token> TextCodec::Tokens(std::string_view line, size_t base) const {
  std::vector<Token> tokens;
  AppendTokens(line, base, tokens);
  return tokens;
}

// A single pass that grows one open token and closes it at the first character that is neither
// letter nor mark. base serves only error offsets and the byte-order mark test; Byte and Column
// count from the start of line.
void TextCodec::AppendTokens(std::string_view line, size_t base, std::vector<Token>& tokens) const {
  Token current;
  bool open = false;
  bool hasLetter = false;
  bool allCapitals = true;
  bool firstCapital = false;
  size_t end = 0;  // past the last character of the open token
  const auto close = [&] {
    if (!open) return;  // nothing was written into current
    // A run of marks without a letter is dropped here.
    if (hasLetter) {
      // The characters of a token stand together in the line.
      current.Written.assign(line.substr(current.Byte, end - current.Byte));
      current.AllCapitals = allCapitals;
      current.FirstCapital = firstCapital;
      tokens.push_back(std::move(current));
    }
    current = Token{};
    open = hasLetter = false;
    // Must restart as true because each letter is ANDed into it. firstCapital needs no reset, as
    // the first letter of a token sets it.
    allCapitals = true;
  };
  size_t column = 0;
  size_t pos = 0;
  // A byte-order mark at the start of the text takes no column.
  if (!internal_ && base == 0 && line.starts_with(kByteOrderMark)) pos = kByteOrderMark.size();
  // column moves once per character, also after continue, while pos moves by bytes. After a
  // byte-order mark the first letter has Byte 3 but Column 0.
  for (; pos < line.size(); ++column) {
    const size_t start = pos;
    char internalByte = 0;
    bool letter = false;
    bool capital = false;
    if (internal_) {
      const unsigned char b = static_cast<unsigned char>(line[pos++]);
      const int n = config_.InternalLetter(b);
      // capital stays false in this branch, so tokens of internal text never count as capitalised.
      letter = n >= 1 && n <= kAlphabetLetters;
      if (letter || IsHyphenationMark(b)) internalByte = static_cast<char>(b);
    } else {
      const char32_t c = DecodeCodePoint(line, pos, base);
      const int n = GeorgianLetterNumber(c);
      if (n != 0 && letterByte_[n] != 0) {
        letter = true;
        // The capitals lie above the whole range of small letters, so one comparison is enough.
        capital = c >= kFirstCapital;
        internalByte = letterByte_[n];
      } else if (c == kSoftHyphen) {
        internalByte = kInsertedMark;
      } else if (c < 0x80 && IsHyphenationMark(static_cast<unsigned char>(c))) {
        // The control characters a host may have left as marks, as they stand.
        internalByte = static_cast<char>(c);
      }
    }
    if (internalByte == 0) {
      close();
      continue;
    }
    // A mark can open a token too, so Byte may point at a soft hyphen before the first letter.
    if (!open) {
      open = true;
      current.Byte = start;
      current.Column = column;
    }
    end = pos;
    current.Word += internalByte;
    if (letter) {
      if (!hasLetter) firstCapital = capital;
      hasLetter = true;
      allCapitals = allCapitals && capital;
    }
  }
  // A token that reaches the end of the line has met no character to close it.
  close();
}

std::string TextCodec::Output(std::string_view internal, bool capitals) const {
  if (internal_) return std::string(internal);
  std::string out;
  // Georgian letters take three bytes each in UTF-8, the most that one internal byte can become
  // here.
  out.reserve(internal.size() * 3);
  for (unsigned char b : internal) {
    const int n = config_.InternalLetter(b);
    if (n >= 1 && n <= kAlphabetLetters) {
      AppendUtf8(out, (capitals ? kFirstCapital : kFirstLetter) + n - 1);
    } else if (IsHyphenationMark(b)) {
      AppendUtf8(out, kSoftHyphen);
    } else if (b < 0x80) {
      out += static_cast<char>(b);
    } else {
      // No text of the library holds such a byte; show it as the character of that value.
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::string TextCodec::Output(std::string_view internal, const Token& writtenAs) const {
  // An empty text has to be caught here, since substr(1) below would throw on it.
  if (writtenAs.AllCapitals || !writtenAs.FirstCapital || internal.empty()) {
    return Output(internal, writtenAs.AllCapitals);
  }
  return Output(internal.substr(0, 1), true) + Output(internal.substr(1));
}

std::string TextCodec::SentenceText(std::string_view line) const {
  // The mark a character between two words stands for; a blank for any other.
  const auto mark = [](char32_t c) -> char {
    switch (c) {
      case '.':
      case ',':
      case ':':
      case '?':
      case '!':
      case '(':
      case ')':
      case '"':
      case '-':
      case '/':
        return static_cast<char>(c);
      case ';':
        return ',';
      case 0x2013:
      case 0x2014:
      case 0x2212:
      case 0x96:
      case 0x97:  // dashes
        return '-';
      case 0x201E:
      case 0x201C:
      case 0x201D:
      case 0xAB:
      case 0xBB:
      case 0x84:
      case 0x93:
      case 0x94:  // quotation marks
        return '"';
      case 0x2026:
      case 0x85:  // the ellipsis
        return '.';
      default:
        return ' ';
    }
  };
  std::string out;
  size_t from = 0;
  for (const Token& token : Tokens(line)) {
    // Only the gaps between words are kept; what stands before the first word or after the last is
    // left out.
    if (!out.empty()) {
      std::string between;
      for (size_t pos = from; pos < token.Byte;) {
        const char32_t c =
            internal_ ? static_cast<unsigned char>(line[pos++]) : DecodeCodePoint(line, pos);
        // Each character of the gap gives one character, so "; " becomes ", ".
        between += mark(c);
      }
      out += between.empty() ? std::string(" ") : between;
    }
    out += RemoveHyphens(token.Word);
    // Written has the length of the token in line; Word can be shorter, as a three-byte letter is
    // one byte there.
    from = token.Byte + token.Written.size();
  }
  return out;
}

std::string TextCodec::Input(std::string_view text) const {
  if (internal_) return std::string(text);
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const char32_t c = DecodeCodePoint(text, pos);
    const int n = GeorgianLetterNumber(c);
    if (n != 0 && letterByte_[n] != 0) {
      out += letterByte_[n];
    } else if (c == kSoftHyphen) {
      out += kInsertedMark;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // pos is already past the character, so the message quotes all its bytes.
      throw std::invalid_argument("not a Georgian letter: \"" +
                                  std::string(text.substr(start, pos - start)) + "\"");
    }
  }
  return out;
}

}  // namespace zelvorin
