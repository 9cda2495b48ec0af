// TGeorgian, the engine: every linguistic operation on a shared lexicon (TLexicon).
// The operations live in files by capability (see the comment of each group).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lexicon.h"

namespace zelvorin {

// One caller's engine over a shared lexicon: the lexicon's lists are read through
// references, while what the operations write (Results, the choice of the ending head,
// the suggestion settings, the custom words) belongs to this engine alone. Engines over one lexicon
// may run on different threads; one engine serves one thread at a time.
class TGeorgian {
 private:
  std::shared_ptr<const TLexicon> lexicon_;  // first: the references below point into it

 public:
  // Create: reads the custom dictionary, then the lexicon, and distributes the rows.
  explicit TGeorgian(TGeoConfig config, EngineFiles files = {});
  // An engine over a lexicon already loaded, with the custom words as loaded.
  explicit TGeorgian(std::shared_ptr<const TLexicon> lexicon);
  // An engine from a configuration file.
  static std::unique_ptr<TGeorgian> FromConfigFile(const std::string& iniPath,
                                                   EngineFiles files = {});

  TGeorgian(const TGeorgian&) = delete;
  TGeorgian& operator=(const TGeorgian&) = delete;

  const std::shared_ptr<const TLexicon>& Lexicon() const { return lexicon_; }
  const TGeoConfig& Config() const { return config_; }
  const Collation& Alphabet() const { return collation_; }
  const std::string& CustomDictionaryPath() const { return lexicon_->CustomDictionaryPath(); }
  const std::string& LexiconPath() const { return lexicon_->LexiconPath(); }

  // --- Lexicon files (lexicon.cpp) ---
  // Decodes the lexicon file and appends its rows to list.
  void LoadLexiconFile(TGeoList& list, const std::string& path) const;
  // Decodes lexicon bytes already in memory.
  void DecodeLexicon(TGeoList& list, std::string_view data) const;

  // Makes EndingHeadA (0) or EndingHeadB (any other value) the row 0 of Endings that the
  // lookups read (EndingHead).
  void SelectEndingHead(int32_t useEndingHeadB);
  const std::string& EndingHead() const { return *endingHead_; }

  // --- Word check and the custom dictionary (word_check.cpp) ---
  bool IsKnownWord(std::string_view word) const;
  // Asks for the memory that IsKnownWord of the word reads first (it answers the same
  // without): callers that know the words to come may overlap their lookups.
  void PrefetchKnownWord(std::string_view word) const;
  bool CheckWord(std::string_view word, int32_t useEndingHeadB, int32_t allowAnalysis);
  // The verdict of CheckWord, with the same choice of the ending head, but without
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
  // The stem rows of the classes of the ending's row that hold the root, in the row's
  // order (NounStem's first), at most `most` of them.
  std::vector<NounStemRow> NounStems(std::string_view root, std::string_view ending,
                                     size_t most = SIZE_MAX) const;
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
    // Whether a word is the later half of one written with a hyphen (k-m, ro-ro-ro-s),
    // whose last half carries the case; one entry a word.
    std::vector<bool> JoinedToBefore;
    // The word that fills a role as written: the halves up to it joined by hyphens.
    std::string RoleWord(size_t word) const;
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

  // The lexicon's lists, shared.
  const TGeoList& Words;
  const TGeoList& Stems;
  const TGeoList& EndingKeys;
  const TGeoList& Conjugations;
  const TGeoList& VerbRoots;
  const TGeoList& CaseTable;
  const std::string& EndingHeadA;
  const std::string& EndingHeadB;
  // The ending rows as loaded, with EndingHeadB as row 0; the lookups read EndingHead in
  // its place. Every other key is "_" and a letter and sorts after both heads, so the
  // choice of the head leaves the rows in order.
  const TGeoList& Endings;
  // This engine's own: the custom words (the lexicon's, with what AddCustomWord adds)
  // and the scratch list.
  TGeoList CustomWords;
  TGeoList Results;
  // Suggestion settings of the last request.
  int32_t UseEndingHeadB = 0;
  int32_t PrefixLength = 0;
  int32_t MaxDistance = 0;
  int32_t UseMorphology = 0;

 private:
  using StringSet = TLexicon::StringSet;
  using AnalysisIndex = TLexicon::AnalysisIndex;
  using LookupIndex = TLexicon::LookupIndex;
  using NearIndex = TLexicon::NearIndex;
  const AnalysisIndex& Index() const { return lexicon_->Index(); }
  class WordCuts;
  // The cleaned pieces of a cut that may be a verb form.
  struct WordCutTuple {
    std::string_view Preverb, Prefix, Root, Ending;
  };
  // Whether any cut of the word has a nominal or verbal analysis (segmentation.cpp).
  bool HasAnalysis(std::string_view word);
  // Whether AnalyseNoun accepts the cut without preverb and prefix, where the ending is
  // the one of index tail in LookupIndex::EndingTails (noun_analysis.cpp).
  bool IsNounCut(std::string_view root, std::string_view ending, size_t tail) const;
  // The Stems row that begins with the key and a comma, or -1 (noun_analysis.cpp).
  int FindStemRow(std::string_view key) const;
  // The Endings row of the key, row 0 read as EndingHead; nullptr when there is none
  // (noun_analysis.cpp).
  const std::string* FindEndingRow(std::string_view key) const;
  const std::vector<int64_t>& StemLengths() const { return lexicon_->StemLengths(); }
  const NearIndex& Near() const { return lexicon_->Near(); }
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

  const TGeoConfig& config_;
  const Collation& collation_;
  const LookupIndex& lookup_;
  const std::string& customPath_;
  const bool customFile_;          // EngineFiles::UseCustomDictionary
  const std::string* endingHead_;  // EndingHeadA or EndingHeadB
};

// The text of a row before its first comma.
std::string_view KeyOf(std::string_view row);

// The Georgian personal pronoun of a person code (labels.cpp).
std::string PersonPronoun(std::string_view code);

}  // namespace zelvorin
