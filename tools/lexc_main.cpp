// zelvorin-lexc: compiles the readable lexicon source into a lexicon file.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/lexicon_writer.h"
#include "text/collation.h"
#include "text/geo_config.h"
#include "text/text_file.h"
#include "tools/lexicon_source.h"

namespace {

// Compiles a directory of lexicon text files into one binary lexicon file. main loads the code
// tables, reads the rows and checks them, and a single fault ends the run before the output is
// opened. Rows that pass are sorted, unless that is switched off, then encoded in memory and
// written out. The exit status is 0 for success or help, 1 for faults, exceptions or a failed
// write, and 2 for a bad command line.
int Usage() {
  std::fprintf(stderr,
               "usage: zelvorin-lexc --config GEO.INI --out LEXICON.BIN [--no-sort] SOURCE-DIR\n"
               "Reads stems.txt, endings.txt, words.txt, conjugations.txt, verbroots.txt and\n"
               "casetable.txt from SOURCE-DIR and writes the lexicon file.\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string config, out, source;
  bool sort = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that comes last without its value falls through to the usage error, because the
    // source branch refuses a leading "-".
    if (arg == "--config" && i + 1 < argc) {
      config = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--no-sort") {
      sort = false;
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (!arg.empty() && arg.front() != '-' && source.empty()) {
      source = arg;
    } else {
      return Usage();
    }
  }
  if (config.empty() || out.empty() || source.empty()) return Usage();
  try {
    const zelvorin::TGeoConfig tables = zelvorin::TGeoConfig::LoadCodeTables(config);
    const zelvorin::LexiconSource rows = zelvorin::ReadLexiconSource(source);
    const std::vector<std::string> errors = zelvorin::CheckLexiconSource(tables, rows);
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    if (!errors.empty()) {
      std::fprintf(stderr, "zelvorin-lexc: %zu faults; no lexicon written\n", errors.size());
      return 1;
    }
    zelvorin::LexiconSections sections = rows.Rows();
    if (sort) zelvorin::SortSections(zelvorin::Collation(tables), sections);
    // Encoding ends before the output is opened and truncated, so an exception up to here leaves
    // an existing file untouched.
    const std::string bytes = zelvorin::EncodeLexicon(tables, sections);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      std::fprintf(stderr, "zelvorin-lexc: cannot write %s\n", out.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelvorin-lexc: %s\n", e.what());
    return 1;
  }
  return 0;
}
