// The readable lexicon source and the checks the compiler makes on every row.
#include "tools/lexicon_source.h"

#include <algorithm>

#include "engine/georgian.h"
#include "text/collation.h"
#include "text/geo_config.h"
#include "text/geo_list.h"
#include "text/text_file.h"

namespace zelvorin {
namespace {

// Reads the six section files into rows that remember their line numbers, and checks each row
// against the format of its section. The section number ties the parts together: it indexes the
// file names, the source rows and the list from All(), so this enum must keep the same order as
// those. Rows passes the texts on without checking them, so CheckLexiconSource has to run before
// its result is encoded.
enum Section { kStems, kEndings, kWords, kConjugations, kVerbRoots, kCaseTable };

bool IsDecimal(std::string_view s) {
  // all_of is true for an empty range, so the empty field needs its own test.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The faults of one row, in words; the caller adds where the row stands.
std::vector<std::string> RowFaults(const TGeoConfig& config, int section, size_t index,
                                   const std::string& row, size_t& caseColumns) {
  // caseColumns carries the header's column count from one call to the next, so the rows of the
  // case table must come in order, starting with index 0.
  std::vector<std::string> faults;
  for (char ch : row) {
    const int n = config.CharToLetter(static_cast<unsigned char>(ch), kInternalClass);
    if (n < 1 || config.LetterToChar(n, kInternalClass) < 44) {
      faults.push_back("the character with code " + std::to_string(static_cast<unsigned char>(ch)) +
                       " is not one the lexicon can hold");
      // One such character ends the checks, so the row reports this fault alone and no format
      // faults.
      return faults;
    }
  }
  if (row == SectionMarker(section))
    faults.push_back("a row \"" + row + "\" would end the section");
  const std::vector<std::string_view> fields = CommaFields(row);
  const bool endsWithComma = !row.empty() && row.back() == ',';
  switch (section) {
    case kStems: {
      if (fields.size() < 3) {
        faults.push_back("a stem row needs class, length and stem, each followed by a comma");
        break;
      }
      // A leading zero is refused as well: a stem of five letters needs "5", not "05".
      if (!IsDecimal(fields[1]) || (fields[1].size() > 1 && fields[1][0] == '0')) {
        faults.push_back("the length \"" + std::string(fields[1]) + "\" is not a decimal number");
      } else if (fields[1] != std::to_string(fields[2].size())) {
        // Compared as text, so that a length beyond any integer is a fault, not an error.
        faults.push_back("the length " + std::string(fields[1]) + " differs from the stem's " +
                         std::to_string(fields[2].size()) + " letters");
      }
      if (fields[0].empty() || fields[2].empty()) faults.push_back("empty class or stem");
      break;
    }
    case kEndings:
      if (!endsWithComma) faults.push_back("an ending row ends with a comma");
      // index counts the kept rows, not the lines of the file, so comments and empty lines above
      // do not shift these roles.
      if (index == 0 && !KeyOf(row).empty()) {
        faults.push_back("the first row is written without its key (it gets \"_\" in front)");
      } else if (index == 1 && KeyOf(row) != "_") {
        faults.push_back("the second row is the empty-ending row: its key is \"_\"");
      } else if (index >= 2 && (KeyOf(row).empty() || KeyOf(row)[0] != '_')) {
        faults.push_back("an ending key is \"_\" followed by the ending");
      }
      break;
    case kWords:
      break;
    case kConjugations: {
      // The size test also protects the subtraction below, which would wrap around for a row
      // shorter than eight characters.
      if (!endsWithComma || row.size() < 8) {
        faults.push_back("a conjugation row ends with a seven-character form code and a comma");
        break;
      }
      const std::string_view code = std::string_view(row).substr(row.size() - 8, 7);
      // The seventh place may hold any character. The third and fourth form the screeve: "0012000"
      // gives 12 and passes, "0013000" gives 13 and is a fault. The digit test comes first so that
      // the arithmetic sees digits only.
      if (!IsDecimal(code.substr(0, 6))) {
        faults.push_back("the form code \"" + std::string(code) +
                         "\" needs digits in its first six places");
      } else if (const int screeve = (code[2] - '0') * 10 + (code[3] - '0');
                 screeve < 1 || screeve > 12) {
        faults.push_back("the form code \"" + std::string(code) + "\" names no screeve 1 to 12");
      }
      if (fields.size() < 2 || fields[1].find('_') == std::string_view::npos) {
        faults.push_back("a conjugation key is class, then prefix \"_\" ending");
      }
      break;
    }
    case kVerbRoots:
      if (fields.size() < 4) {
        faults.push_back(
            "a verb root row needs root, preverb, class and letters, each followed by a comma");
      } else if (fields[0].empty()) {
        faults.push_back("a verb root row needs its root");
      }
      break;
    case kCaseTable:
      if (index == 0) {
        // The header need not end with a comma as the later rows must, so one is added before its
        // columns are counted.
        caseColumns = CommaFields(row + ",").size();
        break;
      }
      if (!endsWithComma || fields.size() < 2) {
        faults.push_back("a case row needs the ending and its case code, each followed by a comma");
      } else if (fields.size() > caseColumns) {
        faults.push_back("the row has more fields than the header has columns");
      }
      break;
  }
  return faults;
}

}  // namespace

LexiconSections LexiconSource::Rows() const {
  LexiconSections sections;
  const auto all = sections.All();
  for (int s = 0; s < 6; ++s) {
    // The texts are copied and the line numbers left behind, so the source can still be used
    // afterwards.
    for (const SourceRow& row : Sections[s]) all[s]->push_back(row.Text);
  }
  return sections;
}

LexiconSource ReadLexiconSource(const std::string& dir) {
  LexiconSource source;
  source.Dir = dir;
  for (int s = 0; s < 6; ++s) {
    source.Sections[s] = SectionRows(ReadTextLines(dir + "/" + kSectionFiles[s]));
  }
  return source;
}

std::vector<SourceRow> SectionRows(std::vector<std::string> lines) {
  std::vector<SourceRow> rows;
  int line = 0;
  for (std::string& row : lines) {
    ++line;
    // Only a "#" in the very first place makes a comment; a line of blanks is kept as a row.
    if (row.empty() || row.front() == '#') continue;
    rows.push_back({std::move(row), line});
  }
  return rows;
}

std::vector<std::string> CheckLexiconSource(const TGeoConfig& config, const LexiconSource& source) {
  std::vector<std::string> errors;
  for (int s = 0; s < 6; ++s) {
    const std::string file = source.Dir + "/" + kSectionFiles[s];
    // Lives outside the row loop because the header row sets it for the rows that follow.
    size_t caseColumns = 0;
    const auto& rows = source.Sections[s];
    for (size_t i = 0; i < rows.size(); ++i) {
      for (const std::string& fault : RowFaults(config, s, i, rows[i].Text, caseColumns)) {
        errors.push_back(file + ":" + std::to_string(rows[i].Line) + ": " + fault);
      }
    }
  }
  // The header row takes part in the halving search of the case table, so it must sort
  // before every ending row.
  const Collation collation(config);
  const auto& caseRows = source.Sections[kCaseTable];
  // With no rows or only a header the loop does not run, so caseRows[0] is read only when it
  // exists.
  for (size_t i = 1; i < caseRows.size(); ++i) {
    // Comparing equal is a fault too, as the header must come strictly first.
    if (collation.CompareWords(caseRows[0].Text, caseRows[i].Text) >= 0) {
      errors.push_back(source.Dir + "/casetable.txt:" + std::to_string(caseRows[0].Line) +
                       ": the header row must sort before every ending row (it does not before "
                       "line " +
                       std::to_string(caseRows[i].Line) + ")");
      // The first ending row that breaks the order is reported, and no others.
      break;
    }
  }
  if (source.Sections[kStems].empty()) errors.push_back(source.Dir + "/stems.txt: no stem rows");
  // The row checks see only rows that exist, so missing ones have to be found by count.
  if (source.Sections[kEndings].size() < 2) {
    errors.push_back(source.Dir + "/endings.txt: the two empty-ending rows are missing");
  }
  return errors;
}

}  // namespace zelvorin
