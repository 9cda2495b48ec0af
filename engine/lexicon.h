// TLexicon, the lexicon in memory: the rows of the lexicon file, the custom dictionary as
// loaded, and the indexes over them, all built at load and never changed afterwards, so
// that any number of engines (TGeorgian) on any number of threads share one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "text/collation.h"
#include "text/geo_config.h"
#include "text/geo_list.h"
#include "text/row_index.h"
#include "text/text_trie.h"

namespace zelvorin {

// Where the engine finds its files. Without an override the custom dictionary is
// "Custom.dic" and the lexicon is "geo.bin" (edition "standard") or "geo0.bin", both in
// the configuration's InstallDir.
struct EngineFiles {
  std::optional<std::string> CustomDictionary;
  // False: no custom dictionary file is read or written; CustomWords starts empty, for a
  // front end that keeps its own dictionary to fill, and AddCustomWord changes it only.
  bool UseCustomDictionary = true;
};

// The Endings row of a key as the nominal analysis reads it, with head read as row 0:
// head for "_", else the row at the halving search's place, when its key is the key;
// nullptr when there is none (noun_analysis.cpp).
const std::string* EndingRow(const Collation& collation, const TGeoList& endings,
                             const std::string& head, std::string_view key);

// Whether visit(class) is true for some class of an ending row: the fields after the key
// that a comma ends, in their order; stops at the first.
template <class Visit>
bool AnyEndingClass(std::string_view row, Visit&& visit) {
  for (size_t from = row.find(',') + 1, comma; (comma = row.find(',', from)) != row.npos;
       from = comma + 1) {
    if (visit(row.substr(from, comma - from))) return true;
  }
  return false;
}

class TLexicon {
 public:
  // Reads the custom dictionary, then the lexicon, distributes the rows and builds every
  // index.
  explicit TLexicon(TGeoConfig config, EngineFiles files = {});
  static std::shared_ptr<const TLexicon> FromConfigFile(const std::string& iniPath,
                                                        EngineFiles files = {});

  // The indexes point into the lists: a lexicon stays where it was built.
  TLexicon(const TLexicon&) = delete;
  TLexicon& operator=(const TLexicon&) = delete;

  // What Analyse needs to know of the lexicon to pass over cuts that cannot succeed:
  // the texts that can stand in each piece and their longest lengths.
  using StringHash = TextHash;
  using StringSet = TextHashSet;
  struct AnalysisIndex {
    size_t LongestEndingKey = 0;  // of EndingKeys
    size_t LongestStemRow = 0;    // of Stems
    TextSet Preverbs;             // the preverb fields of VerbRoots
    TextSet RootPreverbs;         // root "," preverb of every VerbRoots row
    TextSet Prefixes;             // the prefixes of the Conjugations keys
    // The root fields of VerbRoots and the endings of the Conjugations keys, as tries:
    // every root that a piece of a word begins with, and every ending that a piece ends
    // with, each in one walk.
    TextTrie RootHeads;
    TextTrie VerbEndingTails;
    size_t LongestPreverb = 0;
    size_t LongestRoot = 0;
    size_t LongestPrefix = 0;
    size_t LongestVerbEnding = 0;
  };
  // Hash lookups beside the halving searches of the lists that stand in collation order,
  // where both find the same row; empty for a list that is not sorted.
  struct LookupIndex {
    RowIndex Words;       // by the whole row
    RowIndex Stems;       // by class "," length "," stem
    RowIndex EndingKeys;  // by the whole key
    RowIndex StemTexts;   // Stems by the stem alone: whether a root is a stem of any class
    // The ending keys "_" + ending by their endings, read from the end of a word: every
    // cut of a word whose ending makes a key, in one walk.
    TextTrie EndingTails;
    // What FindStemRow finds for the key class "," length "," stem when the stem holds no
    // comma, without a search for each class: the numbers (ClassNumbers) of the classes
    // with a row of the stem whose length field is the stem's length, for the row r that
    // StemTexts finds for the stem at StemClasses[StemClassesFrom[r] ..
    // StemClassesFrom[r + 1]). Empty when Stems is not sorted: the halving search
    // answers then.
    std::unordered_map<std::string, uint32_t, StringHash, std::equal_to<>> ClassNumbers;
    std::vector<uint32_t> StemClassesFrom;
    std::vector<uint16_t> StemClasses;
    // By the head read as row 0 of Endings (0: EndingHeadA, 1: EndingHeadB): for the
    // ending of index t among those of EndingTails, EndingClassWords machine words from
    // t * EndingClassWords, a bit for the number of each class of the row that EndingRow
    // finds for its key.
    std::array<std::vector<uint64_t>, 2> EndingClasses;
    size_t EndingClassWords = 0;
    // The first row that begins with a key of two fields, each followed by its comma:
    // of VerbRoots by root "," preverb ",", of Conjugations by class "," prefix "_"
    // ending ",". In a sorted list the rows that begin with a text stand together from
    // the first, where the halving search lands. Each is empty when its list is not
    // sorted: the halving search answers then.
    RowIndex VerbRootHeads;
    RowIndex ConjugationHeads;
  };
  // The suggestions' quick test for a distance of at most 3: every distinct letter that
  // one text holds and the other lacks costs at least one edit, so a pair whose letter
  // masks differ by more letters than the distance allows is passed over. Words grouped
  // by length with their masks, and the mask of each Stems row key.
  struct NearIndex {
    std::vector<std::vector<std::pair<uint64_t, uint32_t>>> WordsByLength;
    std::vector<uint64_t> StemKeyMasks;  // by Stems index; 0 for a row without a key
    static uint64_t LetterMask(std::string_view text);
    // False when texts of these masks, at most 3 apart in length, must be further apart
    // than maxDistance.
    static bool MayBeWithin(uint64_t a, uint64_t b, int64_t maxDistance);
  };

  // Built by the constructor (segmentation.cpp).
  const AnalysisIndex& Index() const;
  // Built at the first call, under a std::call_once, so any thread may be the first
  // (morphology_suggestions.cpp).
  const NearIndex& Near() const;
  // The lengths that NearStems can find a stem row under, ascending.
  const std::vector<int64_t>& StemLengths() const;
  const LookupIndex& Lookups() const { return lookup_; }

  const TGeoConfig& Config() const { return config_; }
  const Collation& Alphabet() const { return collation_; }
  const std::string& CustomDictionaryPath() const { return customPath_; }
  bool UsesCustomDictionary() const { return customFile_; }
  const std::string& LexiconPath() const { return lexiconPath_; }

  // The six sections of the lexicon file; Endings without its first row, which gives
  // EndingHeadA, and with EndingHeadB as row 0.
  TGeoList Words;
  TGeoList Endings;
  TGeoList Stems;
  TGeoList EndingKeys;
  TGeoList Conjugations;
  TGeoList VerbRoots;
  TGeoList CaseTable;
  std::string EndingHeadA;
  std::string EndingHeadB;
  // The custom dictionary as read at load, sorted.
  TGeoList CustomWords;

 private:
  void BuildLookups();
  // LookupIndex::ClassNumbers, StemClassesFrom and StemClasses, by the first row of each
  // row's stem in StemTexts.
  void BuildStemClasses(const std::vector<int32_t>& firstOfStem);
  // LookupIndex::EndingClasses of the endings of EndingTails.
  void BuildEndingClasses(const std::vector<std::string_view>& endings);
  // Decodes the lexicon data (in place) straight into the six sections.
  void LoadSections(std::string data);

  TGeoConfig config_;
  Collation collation_;
  std::string customPath_;
  bool customFile_ = true;  // EngineFiles::UseCustomDictionary
  std::string lexiconPath_;
  // Filled by the constructor: Index() builds it when it is empty, which it is only then.
  mutable std::unique_ptr<AnalysisIndex> index_;
  mutable std::once_flag nearOnce_;
  mutable std::unique_ptr<NearIndex> near_;
  mutable std::once_flag stemLengthsOnce_;
  mutable std::optional<std::vector<int64_t>> stemLengths_;
  LookupIndex lookup_;
};

}  // namespace zelvorin
