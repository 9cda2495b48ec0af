// The readable lexicon source: one text file per section, rows as the engine reads them.
#pragma once

#include <string>

#include "engine/lexicon_writer.h"

namespace zelvorin {

// The section files of a source directory, in section order.
inline constexpr const char* kSectionFiles[6] = {
    "stems.txt", "endings.txt", "words.txt", "conjugations.txt", "verbroots.txt", "casetable.txt"};

// Reads the six section files of dir: one row per line; empty lines and lines that
// begin with "#" are skipped. A missing file raises FileError.
LexiconSections ReadLexiconSource(const std::string& dir);

}  // namespace zelvorin
