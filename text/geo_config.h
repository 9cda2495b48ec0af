// The encoding configuration: code tables of the font codings, the font table, and
// the lexicon directory and edition, as read from the configuration file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelvorin {

class IniFile;

inline constexpr int kClassCount = 26;    // code classes 1..26, named "a".."z"
inline constexpr int kLetterSlots = 64;   // letter numbers 1..64 per class row
inline constexpr int kLetterCount = 45;   // letter numbers read and consulted
inline constexpr int kMaxFonts = 500;     // entries of the font table
inline constexpr int kInternalClass = 1;  // the internal coding

struct FontEntry {
  std::string FontName;
  std::string ClassNumberText;
};

class TGeoConfig {
 public:
  TGeoConfig();  // every code 0, no fonts, empty directory and edition

  // Reads the configuration file; a missing or unreadable file leaves every default.
  // ConfigDir is set to the directory that holds the file.
  static TGeoConfig LoadCodeTables(const std::string& iniPath);
  // LoadCodeTables for a program that needs the file: raises FileError ("Cannot open
  // file ...") when it cannot be read, and Error when it holds no code table of the
  // internal coding (section "CodesClass=a"), which every configuration has: then the
  // file is not a configuration at all.
  static TGeoConfig LoadConfiguration(const std::string& iniPath);
  static TGeoConfig FromIni(const IniFile& ini);

  int32_t CharToLetter(int32_t code, int32_t codeClass) const;
  int32_t LetterToChar(int32_t letter, int32_t codeClass) const;
  int32_t ConvertChar(int32_t code, int32_t fromClass, int32_t toClass) const;
  int32_t FontCodeClass(std::string_view fontName) const;

  // CharToLetter(byte, 1) for every byte, computed once.
  int InternalLetter(unsigned char byte) const { return internalLetter_[byte]; }

  // Where a lexicon or dictionary file lies: InstallDir + "/" + name, with an empty or
  // relative InstallDir taken from the directory of the configuration file.
  std::string FilePath(std::string_view fileName) const;

  // Row = class number, column = letter number; row and column 0 are unused.
  std::array<std::array<int32_t, kLetterSlots + 1>, kClassCount + 1> CodeTables{};
  std::array<int32_t, kClassCount + 1> FontClassCounts{};
  int32_t FontCount = 0;
  std::vector<FontEntry> FontClasses;  // entries 1..FontCount stored at 0..FontCount-1
  std::string InstallDir;
  std::string EditionName;
  std::string ConfigDir;  // directory of the configuration file, "" when none was read

 private:
  void IndexInternalCoding();

  std::array<int8_t, 256> internalLetter_{};
};

// The class letter of a class number: "a" for 1 ... "z" for 26.
std::string ClassLetter(int codeClass);

}  // namespace zelvorin
