// Reading of Windows-style initialization files: sections, keys, text and integer values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zelvorin {

// An initialization file held in memory. Section and key names match regardless of
// letter case; blanks around section names, keys and values are dropped; the first
// occurrence of a section or key wins. A missing file reads as an empty one.
class IniFile {
 public:
  static IniFile Load(const std::string& path);
  static IniFile Parse(std::string_view text);

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // An optional sign and decimal digits, or hexadecimal digits after "$" or "0x";
  // anything else (empty, trailing text, out of range) gives the default.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;

  static bool ParseInteger(std::string_view text, int32_t& value);

 private:
  const std::string* Find(std::string_view section, std::string_view key) const;

  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> sections_;
};

}  // namespace zelvorin
