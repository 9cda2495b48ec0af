// Reading of Windows-style initialization files.
#include "text/ini_file.h"

#include <fstream>
#include <iterator>

namespace zelvorin {
namespace {

// Parses initialization text into a map of sections, each a map of keys to text, and answers
// lookups with a default. Load passes the whole file to Parse, which stores names trimmed and in
// lower case; Find treats its arguments the same way, and the two must stay in step. Values stay
// text until ReadInteger hands them to ParseInteger.
std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Only ASCII letters change; other bytes, such as those of an 8-bit coding, stay as they are
// whatever the locale.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

IniFile IniFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return IniFile{};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Parse(text);
}

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  // Points at a map inside sections_; it stays valid while sections are added, because
  // unordered_map does not move its elements when it grows.
  std::unordered_map<std::string, std::string>* current = nullptr;
  bool currentIsNew = false;
  while (!text.empty()) {
    // Either character ends a line, so CR LF yields an extra empty line, which is skipped below.
    const size_t end = text.find_first_of("\r\n");
    std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      // A header without a closing bracket is ignored, and the keys after it still go to the
      // section before it.
      if (close == std::string_view::npos) continue;
      auto [it, inserted] = ini.sections_.try_emplace(Lower(Trim(line.substr(1, close - 1))));
      current = &it->second;
      // A repeated section adds nothing: its first occurrence holds the values.
      currentIsNew = inserted;
      continue;
    }
    // Keys ahead of the first section header are dropped, as are those of a repeated section.
    if (current == nullptr || !currentIsNew) continue;
    // The first equals sign divides the line, so "a=b=c" stores "b=c" under "a".
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    // try_emplace leaves an existing key alone, which makes the first occurrence win.
    current->try_emplace(Lower(Trim(line.substr(0, eq))), std::string(Trim(line.substr(eq + 1))));
  }
  return ini;
}

const std::string* IniFile::Find(std::string_view section, std::string_view key) const {
  const auto s = sections_.find(Lower(Trim(section)));
  if (s == sections_.end()) return nullptr;
  const auto k = s->second.find(Lower(Trim(key)));
  return k == s->second.end() ? nullptr : &k->second;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  const std::string* value = Find(section, key);
  return value ? *value : std::string(defaultValue);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t defaultValue) const {
  const std::string* text = Find(section, key);
  int32_t value = 0;
  return text && ParseInteger(*text, value) ? value : defaultValue;
}

bool IniFile::ParseInteger(std::string_view text, int32_t& value) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  bool hex = false;
  if (!text.empty() && text.front() == '$') {
    hex = true;
    text.remove_prefix(1);
  } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    hex = true;
    text.remove_prefix(2);
  }
  // Catches an empty text as well as a lone sign or prefix, such as "-" or "$".
  if (text.empty()) return false;
  uint64_t magnitude = 0;
  for (char c : text) {
    const int digit = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (digit < 0) return false;
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    // Checked after each digit, so the next multiplication starts from at most 32 bits and cannot
    // overflow the 64-bit magnitude.
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  if (hex) {
    // Hexadecimal values name the 32 bits directly, so $FFFFFFFF is -1.
    const auto bits = static_cast<uint32_t>(magnitude);
    const auto v = static_cast<int32_t>(bits);
    // The negation wraps in unsigned arithmetic, so "-$10" gives -16 and "-$FFFFFFFF" gives 1.
    value = negative ? static_cast<int32_t>(0u - bits) : v;
    return true;
  }
  // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not.
  if (negative ? magnitude > 2147483648ull : magnitude > 2147483647ull) return false;
  // Widened before negating, since 2147483648 does not fit in int32_t.
  value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                   : static_cast<int32_t>(magnitude);
  return true;
}

}  // namespace zelvorin
