// Dictionary and encoding names as editors and spelling services give them.
#include "cli/dictionary_name.h"

namespace zelvorin::cli {

namespace {

// Lower case, with - and _ dropped.
std::string Folded(std::string_view name) {
  std::string folded;
  for (char c : name) {
    if (c == '-' || c == '_') continue;
    folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return folded;
}

}  // namespace

bool IsGeorgianDictionaryName(std::string_view name) {
  // The locale forms: language_TERRITORY.codeset@modifier.
  name = name.substr(0, name.find_first_of(".@"));
  const std::string folded = Folded(name);
  return folded == "ka" || folded == "kage" || folded == "kat" || folded == "geo" ||
         folded == "georgian";
}

std::string UnknownDictionaryMessage(std::string_view name) {
  return "no dictionary \"" + std::string(name) +
         "\": the Georgian dictionary is ka (also ka_GE or georgian)";
}

bool IsUtf8EncodingName(std::string_view name) { return Folded(name) == "utf8"; }

}  // namespace zelvorin::cli
