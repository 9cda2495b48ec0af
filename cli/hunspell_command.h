// zelvorin export-hunspell: the lexicon's accepted forms as Hunspell's ka_GE.aff and
// ka_GE.dic.
#pragma once

#include <iosfwd>
#include <string>

namespace zelvorin {
class TGeorgian;
}

namespace zelvorin::cli {

// Writes DIR/ka_GE.aff and DIR/ka_GE.dic (creating DIR when missing) and a line of
// figures on out. Throws std::runtime_error when a file cannot be written.
void WriteHunspellDictionary(TGeorgian& engine, const std::string& directory, std::ostream& out);

}  // namespace zelvorin::cli
