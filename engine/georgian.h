// TGeorgian, the engine: the lexicon in memory and every linguistic operation on it.
// The operations live in files by capability (see the comment of each group).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "text/collation.h"
#include "text/geo_config.h"
#include "text/geo_list.h"
#include "text/row_index.h"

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

  // Puts EndingHeadA (0) or EndingHeadB (any other value) into row 0 of Endings.
  void SelectEndingHead(int32_t useEndingHeadB);

  // --- Word check and the custom dictionary (word_check.cpp) ---
  bool IsKnownWord(std::string_view word) const;
  bool CheckWord(std::string_view word, int32_t useEndingHeadB, int32_t allowAnalysis);
  // The verdict of CheckWord, with the same effect on row 0 of Endings, but without
  // collecting the analysis lines: Results keeps what it held. For callers that need
  // only the verdict; it stops at the first analysis found.
  bool AcceptsWord(std::string_view word, int32_t useEndingHeadB, int32_t allowAnalysis);
  void AddCustomWord(std::string_view word);

  // --- Segmentation driver (segmentation.cpp) ---
  // Every cut of word into preverb, prefix, root and ending, handed to the analysers;
  // mode 1 collects descriptions, 2 suggestion candidates, 3 case and verb tags.
  void Analyse(std::string_view word, int32_t mode);
  // As Analyse; in mode 2 with dropRepeats, the candidates of a cut that repeat those of
  // the cut before are dropped at once. Suggest sorts and de-duplicates the candidates
  // anyway, and under its widest settings every cut yields every stem with every ending.
  void Analyse(std::string_view word, int32_t mode, bool dropRepeats);
  // A cut that the analysis accepts, its pieces viewing the word: a nominal reading
  // (no preverb, no prefix) or a verbal one.
  struct AcceptedCut {
    std::string_view Preverb, Prefix, Root, Ending;
    bool Verb = false;
  };
  // Every accepted cut of the word in the order of the descriptions of mode 1; a cut that
  // is both a nominal and a verbal reading comes twice, the nominal one first.
  std::vector<AcceptedCut> AcceptedCuts(std::string_view word);

  // --- Nominal analysis (noun_analysis.cpp) ---
  std::string AnalyseNoun(std::string_view preverb, std::string_view prefix, std::string_view root,
                          std::string_view ending) const;
  std::string DescribeNoun(std::string_view preverb, std::string_view prefix, std::string_view root,
                           std::string_view ending) const;
  // The stem class and the qualification of the stem row that AnalyseNoun accepts the
  // cut of a root and an ending by; both empty when it accepts none.
  struct NounStemRow {
    std::string Class;
    std::string Qualification;
  };
  NounStemRow NounStem(std::string_view root, std::string_view ending) const;
  bool IsEndingKey(std::string_view key) const;
  std::string FindEnding(std::string_view key) const;
  std::string StemQualification(std::string_view key) const;
  int FindCaseRow(std::string_view ending) const;
  std::string CaseOfEnding(std::string_view ending) const;
  std::string CaseFeatures(std::string_view ending) const;

  // --- Category labels (labels.cpp) ---
  std::string QualificationText(std::string_view code) const;

  // --- Verb analysis (verb_analysis.cpp) ---
  std::string AnalyseVerb(std::string_view preverb, std::string_view prefix, std::string_view root,
                          std::string_view ending) const;
  // The rows behind AnalyseVerb: for every code it gives, in its order, the VerbRoots row
  // that led to it and the code with its comma.
  void ForEachVerbRow(
      std::string_view preverb, std::string_view prefix, std::string_view root,
      std::string_view ending,
      const std::function<void(std::string_view rootRow, std::string_view code)>& visit) const;

  // --- Verb form description (verb_description.cpp) ---
  std::string DescribeVerb(std::string_view preverb, std::string_view prefix, std::string_view root,
                           std::string_view ending, int32_t mode) const;
  std::string VerbFeatureText(std::string_view code, int32_t mode) const;

  // --- Suggestions (suggestions.cpp) ---
  std::string Suggest(std::string_view word, int32_t useEndingHeadB, int32_t prefixLength,
                      int32_t maxDistance, int32_t useMorphology);
  void SuggestNearWords(std::string_view word, int32_t prefixLength, int32_t maxDistance);

  // --- Morphology-guided suggestions (morphology_suggestions.cpp) ---
  void SuggestByMorphology(std::string_view root, std::string_view ending);
  bool NearEndingExists(std::string_view s, int32_t maxDistance) const;
  bool IsPlausibleEnding(std::string_view s) const;
  std::string NearEndingKeys(std::string_view s, int32_t prefixLength, int32_t maxDistance) const;
  // The lengths are 64-bit: callers pass the root's length plus or minus MaxDistance.
  std::string NearStems(std::string_view stemClass, std::string_view root, int32_t maxDistance,
                        int64_t minLength, int64_t maxLength, int32_t prefixLength) const;
  static std::string KeyHead(std::string_view row);

  // --- Grammar and syntax report (sentence_analysis.cpp) ---
  std::string DescribeWord(std::string_view word);
  std::string SyntaxTags(std::string_view word);
  std::string CheckSentence(int32_t kind, std::string_view sentence);
  // What CheckSentence reports, as values: the words of the sentence, the syntax tags of
  // each, and the words that take the four roles.
  struct SentenceRoles {
    TGeoList Words;
    std::vector<std::string> Tags;
    std::optional<size_t> Predicate;
    std::optional<size_t> Subject;
    std::optional<size_t> DirectObject;
    std::optional<size_t> IndirectObject;
  };
  SentenceRoles AnalyseSentence(std::string_view sentence);

  // --- Root filter (root_filter.cpp) ---
  std::string FilterRoots(std::string_view request) const;
  // Which limits of FilterRoots left out stems or verb roots that the request matches.
  struct RootFilterCuts {
    bool Stems = false;      // more stems match than the 101 taken
    bool VerbRoots = false;  // VerbRoots has rows after the 1001 read
  };
  std::string FilterRoots(std::string_view request, RootFilterCuts& cuts) const;

  // The lexicon and scratch lists.
  TGeoList Words;
  TGeoList CustomWords;
  TGeoList Endings;
  TGeoList Stems;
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
  // What Analyse needs to know of the lexicon to pass over cuts that cannot succeed:
  // the texts that can stand in each piece and their longest lengths.
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using StringSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;
  struct AnalysisIndex {
    size_t LongestEndingKey = 0;  // of EndingKeys
    size_t LongestStemRow = 0;    // of Stems
    TextSet Preverbs;             // the preverb fields of VerbRoots
    TextSet Roots;                // the root fields of VerbRoots
    TextSet RootPreverbs;         // root "," preverb of every VerbRoots row
    TextSet Prefixes;             // the prefixes of the Conjugations keys
    TextSet VerbEndings;          // the endings of the Conjugations keys
    size_t LongestPreverb = 0;
    size_t LongestRoot = 0;
    size_t LongestPrefix = 0;
    size_t LongestVerbEnding = 0;
  };
  const AnalysisIndex& Index();
  class WordCuts;
  // The cleaned pieces of a cut that may be a verb form.
  struct WordCutTuple {
    std::string_view Preverb, Prefix, Root, Ending;
  };
  // Whether any cut of the word has a nominal or verbal analysis (segmentation.cpp).
  bool HasAnalysis(std::string_view word);
  // Whether AnalyseNoun accepts the cut without preverb and prefix (noun_analysis.cpp).
  bool IsNounCut(std::string_view root, std::string_view ending) const;
  // The Stems row that begins with the key and a comma, or -1 (noun_analysis.cpp).
  int FindStemRow(std::string_view key) const;

  // Hash lookups beside the halving searches of the lists that stand in collation order,
  // where both find the same row; empty for a list that is not sorted (lexicon.cpp).
  struct LookupIndex {
    RowIndex Words;       // by the whole row
    RowIndex Stems;       // by class "," length "," stem
    RowIndex EndingKeys;  // by the whole key
    RowIndex StemTexts;   // Stems by the stem alone: whether a root is a stem of any class
  };
  void BuildLookups();

  // Decodes the lexicon bytes straight into the six sections.
  void LoadSections(std::string_view data);
  // The lengths that NearStems can find a stem row under, ascending; built at first use
  // from Stems, which does not change after construction (morphology_suggestions.cpp).
  const std::vector<int64_t>& StemLengths() const;
  // The suggestions' quick test for a distance of at most 3: every distinct letter that
  // one text holds and the other lacks costs at least one edit, so a pair whose letter
  // masks differ by more letters than the distance allows is passed over. Words grouped
  // by length with their masks, and the mask of each Stems row key; built at first use
  // from Words and Stems, which do not change after construction
  // (morphology_suggestions.cpp).
  struct NearIndex {
    std::vector<std::vector<std::pair<uint64_t, uint32_t>>> WordsByLength;
    std::vector<uint64_t> StemKeyMasks;  // by Stems index; 0 for a row without a key
    static uint64_t LetterMask(std::string_view text);
    // False when texts of these masks, at most 3 apart in length, must be further apart
    // than maxDistance.
    static bool MayBeWithin(uint64_t a, uint64_t b, int64_t maxDistance);
  };
  const NearIndex& Near() const;
  mutable std::unique_ptr<NearIndex> near_;
  // Words near word, through NearIndex: the same entries as the scan of the whole list.
  void NearWordsByLength(std::string_view word, int32_t maxDistance);

  // One cut of Analyse's walk: preverb word[0, a), prefix [a, b), root [b, c), ending
  // [c, end).
  void AnalyseCut(std::string_view word, size_t a, size_t b, size_t c, int32_t mode);
  std::vector<AcceptedCut> AcceptedCuts(WordCuts& cuts, const std::vector<WordCutTuple>& verbForms,
                                        std::string_view word) const;
  // The verbal part of a cut: an empty line and the description (mode 1) or the tags
  // (mode 3) when the pieces are a known verb form.
  void AnalyseVerbCut(std::string_view preverb, std::string_view prefix, std::string_view root,
                      std::string_view ending, int32_t mode);

  TGeoConfig config_;
  Collation collation_;
  std::string customPath_;
  bool customFile_ = true;  // EngineFiles::UseCustomDictionary
  std::string lexiconPath_;
  mutable std::optional<std::vector<int64_t>> stemLengths_;
  // Built at construction (Index()); the lexicon lists do not change afterwards.
  std::unique_ptr<AnalysisIndex> index_;
  LookupIndex lookup_;
};

// The text of a row before its first comma.
std::string_view KeyOf(std::string_view row);

// The Georgian personal pronoun of a person code (labels.cpp).
std::string PersonPronoun(std::string_view code);

}  // namespace zelvorin
