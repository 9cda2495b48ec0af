// TGeorgian, the engine: the lexicon in memory and every linguistic operation on it.
// The operations live in files by capability (see the comment of each group).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "text/collation.h"
#include "text/geo_config.h"
#include "text/geo_list.h"

namespace zelvorin {

// Where the engine finds its files. Without an override the custom dictionary is
// "Custom.dic" and the lexicon is "geo.bin" (edition "standard") or "geo0.bin", both in
// the configuration's InstallDir.
struct EngineFiles {
  std::optional<std::string> CustomDictionary;
};

class TGeorgian {
 public:
  // Create: reads the custom dictionary, then the lexicon, and distributes the rows.
  explicit TGeorgian(TGeoConfig config, EngineFiles files = {});
  // An engine from a configuration file.
  static std::unique_ptr<TGeorgian> FromConfigFile(const std::string& iniPath,
                                                   EngineFiles files = {});

  TGeorgian(const TGeorgian&) = delete;
  TGeorgian& operator=(const TGeorgian&) = delete;

  const TGeoConfig& Config() const { return config_; }
  const Collation& Alphabet() const { return collation_; }
  const std::string& CustomDictionaryPath() const { return customPath_; }
  const std::string& LexiconPath() const { return lexiconPath_; }

  // --- Lexicon files (lexicon.cpp) ---
  // Decodes the lexicon file and appends its rows to list.
  void LoadLexiconFile(TGeoList& list, const std::string& path) const;
  // Decodes lexicon bytes already in memory.
  void DecodeLexicon(TGeoList& list, std::string_view data) const;

  // The lexicon and scratch lists.
  TGeoList Words;
  TGeoList CustomWords;
  TGeoList Endings;
  TGeoList Stems;
  TGeoList LexiconLines;
  TGeoList EndingKeys;
  TGeoList Conjugations;
  TGeoList VerbRoots;
  TGeoList Results;
  TGeoList CaseTable;
  std::string EndingHeadA;
  std::string EndingHeadB;
  // Suggestion settings of the last request.
  int32_t UseEndingHeadB = 0;
  int32_t PrefixLength = 0;
  int32_t MaxDistance = 0;
  int32_t UseMorphology = 0;

 private:
  void DistributeSections();

  TGeoConfig config_;
  Collation collation_;
  std::string customPath_;
  std::string lexiconPath_;
};

// The text of a row before its first comma.
std::string_view KeyOf(std::string_view row);

}  // namespace zelvorin
