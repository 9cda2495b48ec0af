// The encoding configuration: loading the code tables and fonts, and the conversions.
#include "text/geo_config.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "text/errors.h"
#include "text/ini_file.h"
#include "text/text_file.h"

namespace zelvorin {

// Builds a TGeoConfig from an initialization file and translates character codes between code
// classes by way of letter numbers. LoadConfiguration adds checks to LoadCodeTables, which relies
// on FromIni to fill the tables and then index the internal coding. The conversions scan
// CodeTables directly, while InternalLetter reads the private index, so a later change to row 1
// reaches only the conversions. In the lookups, 0 stands for no letter, no code or no class.
TGeoConfig::TGeoConfig() { IndexInternalCoding(); }

// Code 96 is the character before 'a', so 1 gives "a" and 26 gives "z"; the argument is not
// checked.
std::string ClassLetter(int codeClass) { return std::string(1, static_cast<char>(96 + codeClass)); }

TGeoConfig TGeoConfig::LoadCodeTables(const std::string& iniPath) {
  TGeoConfig config = FromIni(IniFile::Load(iniPath));
  const size_t slash = iniPath.rfind('/');
  config.ConfigDir = slash == std::string::npos ? "." : iniPath.substr(0, slash);
  // For "/Geo.ini" the part before the slash is empty, which FilePath would take as "."; the root
  // has to be spelled out.
  if (config.ConfigDir.empty()) config.ConfigDir.assign(1, '/');
  return config;
}

TGeoConfig TGeoConfig::LoadConfiguration(const std::string& iniPath) {
  // IniFile::Load turns an unopened file into an empty one, so only this probe can tell the two
  // apart.
  if (std::ifstream probe(iniPath); !probe) {
    throw FileError("Cannot open file \"" + iniPath + "\". " + SystemErrorText(errno));
  }
  TGeoConfig config = LoadCodeTables(iniPath);
  const auto& internal = config.CodeTables[kInternalClass];
  // Column 0 is skipped as unused; the columns above kLetterCount are never filled by FromIni and
  // stay 0.
  if (std::all_of(internal.begin() + 1, internal.end(), [](int32_t code) { return code == 0; })) {
    throw Error("\"" + iniPath +
                "\" is not a configuration: it has no code table of the internal coding (section "
                "[CodesClass=" +
                ClassLetter(kInternalClass) + "])");
  }
  return config;
}

namespace {

// A key of a letter number or font number: the letter followed by the number.
std::string NumberedKey(char letter, int n) {
  return std::string(1, letter).append(std::to_string(n));
}

}  // namespace

TGeoConfig TGeoConfig::FromIni(const IniFile& ini) {
  TGeoConfig config;
  config.InstallDir = ini.ReadString("path", "Installdir", "");
  config.EditionName = ini.ReadString("Edition", "edition", "");
  for (int c = 1; c <= kClassCount; ++c) {
    const std::string section = std::string("CodesClass=").append(ClassLetter(c));
    for (int n = 1; n <= kLetterCount; ++n) {
      config.CodeTables[c][n] = ini.ReadInteger(section, NumberedKey('a', n), 0);
    }
  }
  for (int c = 1; c <= kClassCount; ++c) {
    config.FontClassCounts[c] = ini.ReadInteger("FontsClassCounts", ClassLetter(c), 0);
  }
  for (int c = 1; c <= kClassCount; ++c) {
    const std::string section = std::string("FontsClass=").append(ClassLetter(c));
    // Fonts beyond the table's 500 entries are not kept.
    for (int n = 1; n <= config.FontClassCounts[c] && config.FontCount < kMaxFonts; ++n) {
      ++config.FontCount;
      // A missing name still takes an entry, as "error", which keeps FontCount equal to the size
      // of FontClasses. The class is written by to_string, so FontCodeClass can parse it back.
      config.FontClasses.push_back(
          {ini.ReadString(section, NumberedKey('f', n), "error"), std::to_string(c)});
    }
  }
  // The constructor indexed tables of zeros, so the index must be rebuilt once the codes are in.
  config.IndexInternalCoding();
  return config;
}

void TGeoConfig::IndexInternalCoding() {
  for (int b = 0; b < 256; ++b) {
    internalLetter_[b] = static_cast<int8_t>(CharToLetter(b, kInternalClass));
  }
}

int32_t TGeoConfig::CharToLetter(int32_t code, int32_t codeClass) const {
  if (codeClass < 1 || codeClass > kClassCount) return 0;
  for (int n = 1; n <= kLetterCount; ++n) {
    // When two letters share a code, the lower letter number wins.
    if (CodeTables[codeClass][n] == code) return n;
  }
  return 0;
}

int32_t TGeoConfig::LetterToChar(int32_t letter, int32_t codeClass) const {
  if (letter < 1 || letter > kLetterCount || codeClass < 1 || codeClass > kClassCount) return 0;
  return CodeTables[codeClass][letter];
}

int32_t TGeoConfig::ConvertChar(int32_t code, int32_t fromClass, int32_t toClass) const {
  // A code without a letter becomes letter 0, which LetterToChar answers with 0.
  return LetterToChar(CharToLetter(code, fromClass), toClass);
}

int32_t TGeoConfig::FontCodeClass(std::string_view fontName) const {
  for (int i = 0; i < FontCount; ++i) {
    if (FontClasses[i].FontName == fontName) return std::stoi(FontClasses[i].ClassNumberText);
  }
  return 0;
}

std::string TGeoConfig::FilePath(std::string_view fileName) const {
  if (!InstallDir.empty() && InstallDir.front() == '/') {
    return InstallDir + "/" + std::string(fileName);
  }
  // With ConfigDir "conf" and InstallDir "lex", the name "a.dat" gives "conf/lex/a.dat".
  std::string path = ConfigDir.empty() ? std::string(".") : ConfigDir;
  if (!InstallDir.empty()) path += "/" + InstallDir;
  return path + "/" + std::string(fileName);
}

}  // namespace zelvorin
