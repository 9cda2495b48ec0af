// Conversion of whole texts between font codings and UTF-8.
#include "cli/convert.h"

#include <charconv>
#include <stdexcept>

#include "text/geo_config.h"
#include "text/utf8.h"

namespace zelvorin::cli {

namespace {

// Windows code page 1252 at 0x80..0x9F; the other bytes are their Latin-1 characters.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Cp1252(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b; }

// The byte of cp 1252 for a character, -1 when the code page has none.
int Cp1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == c) return 0x80 + i;
  }
  return -1;
}

// The letter number of a character code in a coding, 0 when it has none.
int LetterOf(const TGeoConfig& config, Coding coding, char32_t code) {
  if (coding.Utf8) {
    const int n = GeorgianLetterNumber(code);
    if (n != 0) return n;
    // The other characters of the lexicon (comma, underscore, digits) as the internal
    // coding writes them.
    const int other = config.CharToLetter(static_cast<int32_t>(code), kInternalClass);
    return code != 0 && other > kAlphabetLetters ? other : 0;
  }
  // Code 0 would match the first letter a class leaves unconfigured.
  return code == 0 ? 0 : config.CharToLetter(static_cast<int32_t>(code), coding.Class);
}

// The code of a letter number in a coding, 0 when it has none.
char32_t CodeOf(const TGeoConfig& config, Coding coding, int letter) {
  if (coding.Utf8) {
    if (letter >= 1 && letter <= kAlphabetLetters) return kFirstLetter + letter - 1;
    return static_cast<char32_t>(std::max(0, config.LetterToChar(letter, kInternalClass)));
  }
  return static_cast<char32_t>(std::max(0, config.LetterToChar(letter, coding.Class)));
}

}  // namespace

Coding ParseCoding(const TGeoConfig& config, std::string_view text) {
  if (text == "utf8" || text == "utf-8" || text == "UTF-8" || text == "UTF8") return {true, 0};
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || n < 1 || n > kClassCount) {
    throw std::invalid_argument("unknown coding \"" + std::string(text) +
                                "\": give a class number 1 to 26 or utf8");
  }
  // A class the configuration leaves out has no letters, and a conversion from or to it
  // would copy the text unchanged.
  for (int letter = 1; letter <= kLetterCount; ++letter) {
    if (config.LetterToChar(letter, n) != 0) return {false, n};
  }
  throw std::invalid_argument("the configuration has no codes for class " + std::to_string(n));
}

Coding FontCoding(const TGeoConfig& config, std::string_view fontName) {
  const int n = config.FontCodeClass(fontName);
  if (n < 1 || n > kClassCount) {
    throw std::invalid_argument("the configuration lists no font \"" + std::string(fontName) +
                                "\"");
  }
  return {false, n};
}

bool IsByteClass(const TGeoConfig& config, int codeClass) {
  for (int letter = 1; letter <= kLetterCount; ++letter) {
    if (config.LetterToChar(letter, codeClass) > 255) return false;
  }
  return true;
}

std::string ConvertText(const TGeoConfig& config, std::string_view text, Coding from, Coding to) {
  const bool readBytes = !from.Utf8 && IsByteClass(config, from.Class);
  const bool writeBytes = !to.Utf8 && IsByteClass(config, to.Class);
  std::string out;
  out.reserve(text.size() * (writeBytes ? 1 : 3));
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    char32_t code;
    if (readBytes) {
      code = static_cast<unsigned char>(text[pos++]);
    } else {
      code = DecodeCodePoint(text, pos);
    }
    const int letter = LetterOf(config, from, code);
    const char32_t target = letter == 0 ? 0 : CodeOf(config, to, letter);
    if (target != 0) {
      // A code that does not fit a byte can only be written as the character it is.
      if (writeBytes && target < 256) {
        out += static_cast<char>(target);
      } else {
        AppendUtf8(out, target);
      }
      continue;
    }
    // No letter, or none in the target: the character stays what it is.
    if (readBytes == writeBytes) {
      out.append(text.substr(start, pos - start));
    } else if (readBytes) {
      AppendUtf8(out, Cp1252(static_cast<unsigned char>(code)));
    } else if (const int b = Cp1252Byte(code); b >= 0) {
      out += static_cast<char>(b);
    } else {
      out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

}  // namespace zelvorin::cli
