// The readable lexicon source: one text file per section, rows as the engine reads them,
// and the checks the compiler makes on every row before it writes the lexicon file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/lexicon_writer.h"

namespace zelvorin {

class TGeoConfig;

// The section files of a source directory, in section order.
inline constexpr const char* kSectionFiles[6] = {
    "stems.txt", "endings.txt", "words.txt", "conjugations.txt", "verbroots.txt", "casetable.txt"};

struct SourceRow {
  std::string Text;
  int Line = 0;  // line number in its section file
};

struct LexiconSource {
  std::string Dir;
  std::array<std::vector<SourceRow>, 6> Sections;

  LexiconSections Rows() const;
};

// Reads the six section files of dir: one row per line; empty lines and lines that
// begin with "#" are skipped. A missing file raises FileError.
LexiconSource ReadLexiconSource(const std::string& dir);

// The rows of one section file's lines (SplitTextLines), as ReadLexiconSource keeps them.
std::vector<SourceRow> SectionRows(std::vector<std::string> lines);

// Every fault of the source, each as "FILE:LINE: what is wrong"; empty when the rows
// are all in the formats the lookups read.
std::vector<std::string> CheckLexiconSource(const TGeoConfig& config, const LexiconSource& source);

}  // namespace zelvorin
