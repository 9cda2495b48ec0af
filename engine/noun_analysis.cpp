// Nominal analysis: endings, stems and case rows of the lexicon.
#include "engine/georgian.h"

namespace zelvorin {

std::string TGeorgian::FindEnding(std::string_view key) const {
  // Row 0 is the empty-ending row, found by position rather than by search.
  const int i = key == "_" ? 0 : collation_.FindNearest(Endings, key);
  if (i >= Endings.Count()) return {};
  const std::string& row = Endings.Items[static_cast<size_t>(i)];
  return KeyOf(row) == key ? row : std::string();
}

}  // namespace zelvorin
