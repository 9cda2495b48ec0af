// Fuzzes the configuration file: parsing, the code tables and the conversions.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/collation.h"
#include "text/geo_config.h"
#include "text/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first twelve bytes choose codes and classes to convert; the rest is the file.
  int32_t args[3] = {0, 0, 0};
  if (size >= sizeof args) {
    std::memcpy(args, data, sizeof args);
    data += sizeof args;
    size -= sizeof args;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zelvorin::TGeoConfig config = zelvorin::TGeoConfig::FromIni(zelvorin::IniFile::Parse(text));
  config.CharToLetter(args[0], args[1]);
  config.LetterToChar(args[0], args[1]);
  config.ConvertChar(args[0], args[1], args[2]);
  config.FontCodeClass(text.substr(0, 20));
  config.FilePath("Custom.dic");
  const zelvorin::Collation collation(config);
  collation.CompareWords(text.substr(0, size / 2), text.substr(size / 2));
  collation.CleanWord(text);
  return 0;
}
