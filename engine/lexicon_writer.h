// The lexicon file written from readable rows: the decoding of the loader in reverse.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zelvorin {

class TGeoConfig;
class Collation;

// The six sections of a lexicon, in file order.
struct LexiconSections {
  std::vector<std::string> Stems;
  std::vector<std::string> Endings;
  std::vector<std::string> Words;
  std::vector<std::string> Conjugations;
  std::vector<std::string> VerbRoots;
  std::vector<std::string> CaseTable;

  std::array<std::vector<std::string>*, 6> All() {
    return {&Stems, &Endings, &Words, &Conjugations, &VerbRoots, &CaseTable};
  }
  std::array<const std::vector<std::string>*, 6> All() const {
    return {&Stems, &Endings, &Words, &Conjugations, &VerbRoots, &CaseTable};
  }
};

// The marker row that ends section s (0-based): "2" ... "7".
inline std::string SectionMarker(int s) { return std::string(1, static_cast<char>('2' + s)); }

// Encodes the sections as lexicon bytes: each character as its class-1 letter number,
// a row-ending byte after every row, the six markers, and the checksum trailer
// (lexicon_checksum.h) after the data. Raises Error for a character that
// the lexicon cannot hold, an empty row, or a row equal to its section's end marker.
std::string EncodeLexicon(const TGeoConfig& config, const LexiconSections& sections);

// Sorts every section in collation order over the whole row and drops exact
// duplicates, keeping the positional rows first: the two head rows of the endings and
// the header row of the case table.
void SortSections(const Collation& collation, LexiconSections& sections);

}  // namespace zelvorin
