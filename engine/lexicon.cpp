// Construction of the engine: the custom dictionary, the lexicon file and its sections.
#include <array>

#include "engine/georgian.h"
#include "text/errors.h"
#include "text/text_file.h"

namespace zelvorin {

std::string_view KeyOf(std::string_view row) { return row.substr(0, row.find(',')); }

TGeorgian::TGeorgian(TGeoConfig config, EngineFiles files)
    : config_(std::move(config)), collation_(config_) {
  customPath_ = files.CustomDictionary ? *files.CustomDictionary : config_.FilePath("Custom.dic");
  lexiconPath_ = config_.FilePath(config_.EditionName == "standard" ? "geo.bin" : "geo0.bin");

  CustomWords.LoadFromFile(customPath_);
  collation_.SortUnique(CustomWords);
  LoadLexiconFile(LexiconLines, lexiconPath_);
  DistributeSections();
  Index();
}

std::unique_ptr<TGeorgian> TGeorgian::FromConfigFile(const std::string& iniPath,
                                                     EngineFiles files) {
  return std::make_unique<TGeorgian>(TGeoConfig::LoadCodeTables(iniPath), std::move(files));
}

void TGeorgian::LoadLexiconFile(TGeoList& list, const std::string& path) const {
  DecodeLexicon(list, ReadFileBytes(path));
}

void TGeorgian::DecodeLexicon(TGeoList& list, std::string_view data) const {
  // A byte b stands for letter number b mod 60; a character code below the comma's ends
  // the row. Computed once for all 256 byte values.
  std::array<int32_t, 256> decoded{};
  for (int b = 0; b < 256; ++b) decoded[b] = config_.LetterToChar(b % 60, kInternalClass);

  const size_t end = data.find('\x1a');
  if (end != std::string_view::npos) data = data.substr(0, end);
  std::string row;
  for (char byte : data) {
    const int32_t c = decoded[static_cast<unsigned char>(byte)];
    if (c >= 44) {
      row += static_cast<char>(c);
    } else if (!row.empty()) {
      list.Add(std::move(row));
      row.clear();
    }
  }
  // A row still open at the end of the data is dropped.
}

void TGeorgian::SelectEndingHead(int32_t useEndingHeadB) {
  Endings.Put(0, useEndingHeadB == 0 ? EndingHeadA : EndingHeadB);
}

void TGeorgian::DistributeSections() {
  long long i = 0;
  // Each section runs up to its marker row; reading past the last row raises the list
  // error, so a missing marker fails the load.
  const auto section = [this, &i](TGeoList& target, const char* marker) {
    while (LexiconLines.Get(i) != marker) {
      target.Add(LexiconLines.Get(i));
      ++i;
    }
    ++i;
  };
  section(Stems, "2");
  if (Stems.Count() == 0) throw ListError(0);
  section(Endings, "3");
  section(Words, "4");
  section(Conjugations, "5");
  section(VerbRoots, "6");
  section(CaseTable, "7");

  EndingHeadA = "_" + Endings.Get(0);
  EndingHeadB = Endings.Get(1);
  Endings.Delete(0);
  for (const std::string& row : Endings.Items) EndingKeys.Add(std::string(KeyOf(row)));
  collation_.SortUnique(EndingKeys);
}

}  // namespace zelvorin
