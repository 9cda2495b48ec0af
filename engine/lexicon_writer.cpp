// The lexicon file written from readable rows: the decoding of the loader in reverse.
#include "engine/lexicon_writer.h"

#include <algorithm>

#include "engine/lexicon_checksum.h"
#include "text/collation.h"
#include "text/errors.h"
#include "text/geo_config.h"

namespace zelvorin {
namespace {

// Turns six lists of readable rows into the bytes the loader decodes. EncodeLexicon keeps the
// order it is given, so SortSections has to come first where the loader's hash lookups, built only
// over sorted lists, are wanted. Rows and markers alike pass through AppendRow, and the checksum
// goes on last, over the finished data.
constexpr char kRowEnd = 0;  // letter number 0 decodes to no character and ends a row

void AppendRow(const TGeoConfig& config, const std::string& row, int section, std::string& out) {
  const std::string where = "section " + std::to_string(section + 1) + ", row \"" + row + "\"";
  if (row.empty()) throw Error("Empty row in " + where);
  for (char ch : row) {
    const int n = config.CharToLetter(static_cast<unsigned char>(ch), kInternalClass);
    // A character below 44, the comma, would be read back as the end of a row.
    if (n < 1 || n > kLetterCount || config.LetterToChar(n, kInternalClass) < 44) {
      throw Error("Character " + std::to_string(static_cast<unsigned char>(ch)) +
                  " cannot be stored in the lexicon (" + where + ")");
    }
    // The byte 26 ends the data, so letter number 26 is written as 86.
    out += static_cast<char>(n == 26 ? 86 : n);
  }
  out += kRowEnd;
}

}  // namespace

std::string EncodeLexicon(const TGeoConfig& config, const LexiconSections& sections) {
  std::string out;
  const auto all = sections.All();
  for (int s = 0; s < 6; ++s) {
    const std::string marker = SectionMarker(s);
    for (const std::string& row : *all[s]) {
      // Only the section's own marker is refused: the loader looks for one marker at a time, so a
      // row "3" among the stems stays a row.
      if (row == marker) {
        throw Error("Row \"" + row + "\" would end section " + std::to_string(s + 1));
      }
      AppendRow(config, row, s, out);
    }
    AppendRow(config, marker, s, out);
  }
  return WithChecksum(std::move(out));
}

void SortSections(const Collation& collation, LexiconSections& sections) {
  const auto less = [&collation](const std::string& a, const std::string& b) {
    return collation.CompareWords(a, b) < 0;
  };
  const auto sortFrom = [&less](std::vector<std::string>& rows, size_t keep) {
    // Keeps a list shorter than its fixed rows from being indexed past its end.
    keep = std::min(keep, rows.size());
    std::sort(rows.begin() + static_cast<std::ptrdiff_t>(keep), rows.end(), less);
    rows.erase(std::unique(rows.begin() + static_cast<std::ptrdiff_t>(keep), rows.end()),
               rows.end());
  };
  sortFrom(sections.Stems, 0);
  // The loader takes EndingHeadA and EndingHeadB from rows 0 and 1 by position, so these must not
  // be sorted in.
  sortFrom(sections.Endings, 2);
  sortFrom(sections.Words, 0);
  sortFrom(sections.Conjugations, 0);
  sortFrom(sections.VerbRoots, 0);
  sortFrom(sections.CaseTable, 1);
}

}  // namespace zelvorin
