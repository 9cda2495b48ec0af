// Whole-text conversion between the code classes of the configuration and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zelvorin {
class TGeoConfig;
}

namespace zelvorin::cli {

// A coding of text: a code class of the configuration, or UTF-8 (Georgian letters as the
// Unicode Mkhedruli letters).
struct Coding {
  bool Utf8 = false;
  int Class = 0;  // 1..26 when not Utf8
};

// Reads "utf8" (or "utf-8") or the number 1..26 of a class that the configuration gives
// codes. Throws std::invalid_argument.
Coding ParseCoding(const TGeoConfig& config, std::string_view text);
// The class of a font the configuration lists. Throws std::invalid_argument.
Coding FontCoding(const TGeoConfig& config, std::string_view fontName);

// A class whose codes all fit in a byte is read and written byte for byte; a class
// with larger codes (a Unicode class) is read and written as UTF-8.
bool IsByteClass(const TGeoConfig& config, int codeClass);

// Converts every character of text from one coding to the other: a character with a
// letter number becomes the code of that letter in the target; a character without a
// letter number, or whose letter the target does not hold, stays the character it is
// (a byte of an 8-bit coding above 127 read as in Windows code page 1252, the code page
// such documents were typed under). Throws Utf8Error for a UTF-8 input that is not.
std::string ConvertText(const TGeoConfig& config, std::string_view text, Coding from, Coding to);

}  // namespace zelvorin::cli
