// The distance between two words that the suggestions rank candidates by.
#pragma once

#include <cstdint>
#include <string_view>

namespace zelvorin {

// The number of positions of a at which b holds a different byte; a position beyond the
// end of b counts as different. Callers pass texts of equal length.
int CountDifferences(std::string_view a, std::string_view b);

// Up to three characters missing from the shorter word, plus the characters that still
// differ at the same position after the best such deletion; 4 for a length difference
// of four or more. Symmetric; bytes are compared exactly, so letter case counts.
int WordDistance(std::string_view a, std::string_view b);

// WordDistance(a, b) <= maxDistance, stopping as soon as the bound is passed.
bool WithinDistance(std::string_view a, std::string_view b, int64_t maxDistance);

}  // namespace zelvorin
