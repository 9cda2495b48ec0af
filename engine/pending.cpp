// Placeholders for the operations that are not built yet: each answers "nothing found".
// Every operation moves out of this file into its own when it is built.
#include "engine/georgian.h"

namespace zelvorin {

std::string TGeorgian::Suggest(std::string_view, int32_t, int32_t, int32_t, int32_t) { return {}; }
void TGeorgian::SuggestNearWords(std::string_view, int32_t, int32_t) {}
void TGeorgian::SuggestByMorphology(std::string_view, std::string_view) {}
bool TGeorgian::NearEndingExists(std::string_view, int32_t) const { return false; }
bool TGeorgian::IsPlausibleEnding(std::string_view) const { return false; }
std::string TGeorgian::NearEndingKeys(std::string_view, int32_t, int32_t) const { return {}; }
std::string TGeorgian::NearStems(std::string_view, std::string_view, int32_t, int64_t, int64_t,
                                 int32_t) const {
  return {};
}
std::string TGeorgian::KeyHead(std::string_view) { return {}; }
std::string TGeorgian::FilterRoots(std::string_view) const { return {}; }

}  // namespace zelvorin
