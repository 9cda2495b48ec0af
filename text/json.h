// JSON texts for the reports that the front ends print.
#pragma once

#include <string>
#include <string_view>

namespace zelvorin {

// The text as a JSON string, quotes included: quote and backslash escaped, control
// characters as \u00XX, UTF-8 characters as they are, and each byte that is not UTF-8
// (of a file name, say) as U+FFFD, the replacement character.
std::string JsonString(std::string_view text);

}  // namespace zelvorin
