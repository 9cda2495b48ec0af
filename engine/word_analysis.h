// Analyses as values: part of speech, lemma, pieces and features of one reading of a
// word, in the conventions of Universal Dependencies, for every front end to format.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvorin {

class TGeorgian;
class TextCodec;
struct ClosedWord;

// One reading of a word. Texts are in the internal coding; front ends convert them.
struct WordAnalysis {
  std::string Upos;                 // NOUN, PROPN, ADJ, PRON, DET, NUM, ADV, VERB, AUX, ADP, ...
  std::string Lemma;                // nominative singular; the verbal noun for verbs
  std::string Stem;                 // the stem or root as the lexicon holds it
  std::vector<std::string> Pieces;  // the cut of the word, in order, empty pieces left out
  std::vector<std::string> Labels;  // the qualification labels of the stem
  // UD features in the order UD writes them (sorted by name): Case, Number, Person[subj]...
  std::vector<std::pair<std::string, std::string>> Feats;

  // The value of a feature, empty when the reading has none.
  std::string_view Feat(std::string_view name) const;
  // The features as CoNLL-U writes them: "Name=Value|...", "_" when there are none, each
  // value in the format's shape (Screeve=PresentSubjunctive for present-subjunctive).
  std::string FeatsText() const;
};

// Every reading of a word (internal coding), likeliest first; empty when the engine
// has none. Uses the engine's scratch state like any other analysis.
std::vector<WordAnalysis> AnalyseWordValues(TGeorgian& engine, std::string_view word);

// The reading of a word that the closed-class table gives it (entry one of the table's
// readings of the word), the word its only piece.
WordAnalysis TableReading(std::string_view word, const ClosedWord& entry);

// Whether the part of speech is one of the closed classes (pronouns, determiners,
// numerals, adpositions, conjunctions, particles, interjections, auxiliaries).
bool IsClosedClass(std::string_view upos);

// The name of a screeve number of a FormCode (1 present ... 12 perfect-subjunctive);
// empty for any other number.
std::string_view ScreeveName(int screeve);

// The JSON object of one word, as `zelvorin describe --json` prints it and the C interface
// returns it: {"word": ..., "correct": true|false, "analyses": [{"upos": ..., "lemma": ...,
// "stem": ..., "pieces": [...], "labels": [...], "feats": {...}}, ...]}. The word is given
// as written (UTF-8); the analyses' texts are converted with the codec.
std::string AnalysisJson(const TextCodec& codec, std::string_view writtenWord, bool correct,
                         const std::vector<WordAnalysis>& analyses);

}  // namespace zelvorin
