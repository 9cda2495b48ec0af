// Fuzzes the lexicon compiler: the section files' rows, their checks, and for a source
// that passes them the sorting, the encoding and an engine loaded from the result.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/georgian.h"
#include "engine/lexicon_writer.h"
#include "engine/word_analysis.h"
#include "fixture.h"
#include "text/collation.h"
#include "text/errors.h"
#include "text/geo_config.h"
#include "text/ini_file.h"
#include "text/text_file.h"
#include "tools/lexicon_source.h"

namespace {

using zelvorin::testing::TempDir;

// The configuration of the compiler and of the engine that loads what it wrote.
struct Setup {
  Setup() {
    const std::string ini = "[path]\nInstalldir=\n[Edition]\nedition=standard\n" +
                            zelvorin::testing::InternalCodingSection();
    IniPath = Dir.File("Geo.ini");
    zelvorin::testing::WriteFile(IniPath, ini);
    zelvorin::testing::WriteFile(Dir.File("Custom.dic"), "");
    Config = zelvorin::TGeoConfig::FromIni(zelvorin::IniFile::Parse(ini));
  }
  TempDir Dir;
  zelvorin::TGeoConfig Config;
  std::string IniPath;
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz_lexicon_source: %s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Setup& setup = TheSetup();
  // The first byte says whether the compiler sorts; then the six section files, each
  // ended by a form feed.
  if (size == 0) return 0;
  const bool sort = (data[0] & 1) != 0;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  zelvorin::LexiconSource source;
  source.Dir = "source";
  for (auto& rows : source.Sections) {
    const size_t end = rest.find('\f');
    rows = zelvorin::SectionRows(zelvorin::SplitTextLines(rest.substr(0, end)));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  if (!zelvorin::CheckLexiconSource(setup.Config, source).empty()) return 0;

  // A source without faults compiles, and an engine loads what was written.
  zelvorin::LexiconSections sections = source.Rows();
  if (sort) zelvorin::SortSections(zelvorin::Collation(setup.Config), sections);
  std::string bytes;
  try {
    bytes = zelvorin::EncodeLexicon(setup.Config, sections);
  } catch (const zelvorin::Error& e) {
    Fail(std::string("a checked source does not encode: ") + e.what());
  }
  zelvorin::testing::WriteFile(setup.Dir.File("geo.bin"), bytes);
  std::unique_ptr<zelvorin::TGeorgian> engine;
  try {
    engine = zelvorin::TGeorgian::FromConfigFile(setup.IniPath);
  } catch (const zelvorin::Error& e) {
    Fail(std::string("a checked source does not load: ") + e.what());
  }
  // Every row comes back as written, in its section.
  const bool same = engine->Stems.Items == sections.Stems &&
                    engine->Words.Items == sections.Words &&
                    engine->Conjugations.Items == sections.Conjugations &&
                    engine->VerbRoots.Items == sections.VerbRoots &&
                    engine->CaseTable.Items == sections.CaseTable &&
                    engine->EndingHeadA == "_" + sections.Endings[0] &&
                    engine->EndingHeadB == sections.Endings[1] &&
                    engine->Endings.Count() + 1 == static_cast<int>(sections.Endings.size());
  if (!same) Fail("the rows do not decode as written");

  // The lookups on the rows themselves.
  int probes = 0;
  for (const auto* section : sections.All()) {
    for (const std::string& row : *section) {
      if (++probes > 12) break;
      const std::string word = std::string(zelvorin::KeyOf(row)).substr(0, 16) + "is";
      engine->CheckWord(word, probes & 1, 1);
      engine->DescribeWord(word);
      zelvorin::AnalyseWordValues(*engine, word);
      engine->CheckSentence(2, word + " " + row.substr(0, 30));
      engine->Suggest(word.substr(0, 8), 1, probes % 3, 2, 1);
    }
  }
  engine->FilterRoots("zmn");
  engine->FilterRoots("ars,sul");
  return 0;
}
