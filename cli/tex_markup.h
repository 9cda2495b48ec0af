// TeX markup in a line of text, blanked out so that a spelling check sees only the words
// that are text: command names and the arguments of the commands that name things.
#pragma once

#include <string>
#include <string_view>

namespace zelvorin::cli {

// The line with every TeX command name (a backslash and its letters, Georgian ones too,
// or a backslash and one other character) and the arguments of the commands whose arguments are
// names or keys (\ref, \cite, \label, \begin and \end, \usepackage, \url...: their [optional] and
// first {braced} argument) replaced by one blank for each character, so that the columns
// of the other words stay as they were. utf8 counts characters as UTF-8 (the line must be
// valid UTF-8), else one a byte.
std::string BlankTexMarkup(std::string_view line, bool utf8);

}  // namespace zelvorin::cli
