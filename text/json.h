// JSON texts for the reports that the front ends print.
#pragma once

#include <string>
#include <string_view>

namespace zelvorin {

// The text as a JSON string, quotes included: quote and backslash escaped, control
// characters as \u00XX; other bytes (UTF-8) as they are.
std::string JsonString(std::string_view text);

}  // namespace zelvorin
