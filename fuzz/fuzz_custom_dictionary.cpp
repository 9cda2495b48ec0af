// Fuzzes the custom dictionary: reading lines and sorting them in collation order.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/collation.h"
#include "text/geo_config.h"
#include "text/geo_list.h"
#include "text/ini_file.h"
#include "text/text_file.h"

namespace {

// Both statics are built on the first call and kept for later inputs, so the configuration is
// parsed once per process.
const zelvorin::Collation& Internal() {
  static const zelvorin::TGeoConfig config = [] {
    std::string ini = "[CodesClass=a]\n";
    const std::string letters = "abgdevzTiklmnopJrstufqRySCcZwWxjh,_0123456789";
    for (size_t i = 0; i < letters.size(); ++i) {
      // Positions count from 1 and values are decimal character codes: 'a' gives a1=97, the comma
      // a34=44.
      ini += "a" + std::to_string(i + 1) + "=" + std::to_string(letters[i]) + "\n";
    }
    return zelvorin::TGeoConfig::FromIni(zelvorin::IniFile::Parse(ini));
  }();
  static const zelvorin::Collation collation(config);
  return collation;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelvorin::TGeoList words;
  words.Items =
      zelvorin::SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
  Internal().SortUnique(words);
  for (size_t i = 1; i < words.Items.size(); ++i) {
    // Zero traps too: after SortUnique, neighbours that compare equal count as a failure, like a
    // wrong order.
    if (Internal().CompareWords(words.Items[i - 1], words.Items[i]) >= 0) __builtin_trap();
  }
  // The results are dropped, so only a crash or sanitizer report shows here; an empty list makes
  // no call.
  for (const std::string& w : words.Items) Internal().FindNearest(words, w);
  return 0;
}
