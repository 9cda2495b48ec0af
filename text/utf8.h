// UTF-8 Georgian text and the internal coding: decoding, the letter mapping, and tokens
// with their line positions.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelvorin {
class TGeoConfig;
}

namespace zelvorin {

// Bytes that are not UTF-8; Offset counts bytes from the start of the input.
class Utf8Error : public std::runtime_error {
 public:
  explicit Utf8Error(size_t offset);
  size_t Offset;
};

// DecodeCodePoint in full, for every sequence.
char32_t DecodeLongCodePoint(std::string_view text, size_t& pos, size_t base);

// The code point that starts at text[pos]; pos moves past it. Throws Utf8Error (with
// base + pos) for a malformed, overlong, surrogate or out-of-range sequence. Inline: the
// tokens of a text decode every character, and ASCII and most three-byte characters are
// decoded here.
inline char32_t DecodeCodePoint(std::string_view text, size_t& pos, size_t base = 0) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // Three bytes whose lead allows every continuation (no overlong form, no surrogate):
  // the Georgian letters among them.
  if (lead >= 0xE1 && lead <= 0xEF && lead != 0xED && pos + 2 < text.size()) {
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    const auto third = static_cast<unsigned char>(text[pos + 2]);
    if ((second & 0xC0) == 0x80 && (third & 0xC0) == 0x80) {
      pos += 3;
      return static_cast<char32_t>((lead & 0x0F) << 12 | (second & 0x3F) << 6 | (third & 0x3F));
    }
  }
  return DecodeLongCodePoint(text, pos, base);
}

void AppendUtf8(std::string& out, char32_t c);
// Throws Utf8Error at the first bad byte of text.
void ValidateUtf8(std::string_view text, size_t base = 0);

inline constexpr char32_t kFirstLetter = 0x10D0;   // Mkhedruli letters U+10D0..U+10F0
inline constexpr char32_t kFirstCapital = 0x1C90;  // Mtavruli capitals U+1C90..U+1CB0
inline constexpr char32_t kSoftHyphen = 0x00AD;
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr int kAlphabetLetters = 33;
inline constexpr char kInsertedMark = 31;  // the hyphenation mark the library inserts
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The UTF-8 text without the byte-order mark that some editors begin a file with.
inline std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

// The letter number (1..33) of a Georgian letter, capitals folded; 0 for anything else.
inline int GeorgianLetterNumber(char32_t c) {
  if (c >= kFirstLetter && c < kFirstLetter + kAlphabetLetters) return c - kFirstLetter + 1;
  if (c >= kFirstCapital && c < kFirstCapital + kAlphabetLetters) return c - kFirstCapital + 1;
  return 0;
}

// A word of a line: its text as written and the same word in the internal coding.
struct Token {
  std::string Written;        // the bytes of the input
  std::string Word;           // internal coding, capitals folded, hyphenation marks kept
  size_t Byte = 0;            // offset of its first byte in the line
  size_t Column = 0;          // offset of its first character in the line, 0-based
  bool AllCapitals = false;   // every letter was written as a Mtavruli capital
  bool FirstCapital = false;  // the first letter was
};

// The tool's view of text: UTF-8 Georgian, or the internal coding as it stands.
class TextCodec {
 public:
  TextCodec(const TGeoConfig& config, bool internal);

  bool Internal() const { return internal_; }

  // The tokens of one line: maximal runs of letters and hyphenation marks that hold at
  // least one letter. Throws Utf8Error (offsets from base) for bad UTF-8.
  std::vector<Token> Tokens(std::string_view line, size_t base = 0) const;
  // The same tokens appended to tokens, for a caller that gathers those of many lines.
  void AppendTokens(std::string_view line, size_t base, std::vector<Token>& tokens) const;

  // A sentence as the syntax report reads it: its words in the internal coding without
  // hyphenation marks, and between them the marks that cut it into clauses (. , : ; ? !
  // ( ) " and the dash), the dashes and quotation marks of Unicode and of the 8-bit
  // codings as their ASCII kin, a blank for anything else.
  std::string SentenceText(std::string_view line) const;

  // Internal-coding text for output: letters as Georgian characters (capitals when
  // asked), hyphenation marks as the soft hyphen, other bytes as they are.
  std::string Output(std::string_view internal, bool capitals = false) const;
  // As Output, with capitals as the token was written: all letters, or only the first.
  std::string Output(std::string_view internal, const Token& writtenAs) const;

  // Text typed by a person (arguments) into the internal coding: Georgian letters and
  // the soft hyphen map to their bytes, ASCII characters stay as they are. Throws
  // Utf8Error for bad UTF-8 and std::invalid_argument for any other character.
  std::string Input(std::string_view text) const;

  // The internal byte of letter number n (1..33), 0 when the coding has none.
  char LetterByte(int n) const { return letterByte_[n]; }

 private:
  bool internal_;
  const TGeoConfig& config_;
  char letterByte_[kAlphabetLetters + 1] = {};
};

}  // namespace zelvorin
