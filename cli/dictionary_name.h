// The names by which programs and people ask for the Georgian dictionary.
#pragma once

#include <string>
#include <string_view>

namespace zelvorin::cli {

// Whether name asks for Georgian: ka, ka_GE, kat, geo or georgian, in any letter case,
// with - for _ and with an encoding or modifier after it (ka_GE.UTF-8, ka_GE@latin).
bool IsGeorgianDictionaryName(std::string_view name);

// The message for a name that is not Georgian's.
std::string UnknownDictionaryMessage(std::string_view name);

// Whether an encoding name is UTF-8's (utf-8, UTF8, utf_8), the one the tool speaks.
bool IsUtf8EncodingName(std::string_view name);

}  // namespace zelvorin::cli
