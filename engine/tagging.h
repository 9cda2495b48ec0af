// The choice of one reading for each word of a sentence from its neighbours, for the
// annotation of running text.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/word_analysis.h"

namespace zelvorin {

// One token of a sentence as the choice sees it: a word with its readings (likeliest
// first, none for a word the engine does not know) or a mark between words.
struct TagSlot {
  std::string_view Word;  // internal coding; empty for a mark
  const std::vector<WordAnalysis>* Readings = nullptr;
  bool ClauseEnd = false;  // a mark that ends a clause (. , ; : ! ? and the like)
};

// The index of the chosen reading of each slot (into its Readings), or kNoReading for a
// mark and for a word without readings.
inline constexpr size_t kNoReading = static_cast<size_t>(-1);
std::vector<size_t> ChooseReadings(const std::vector<TagSlot>& slots);

// The readings that the choice weighs for a word (internal coding), likeliest first, from
// those of the lexicon (AnalyseWordValues): a word that is a closed-class word of the table
// with an enclitic (TviTon-ac, maSin-ve, rogor-Ra) takes the table's readings first; a word
// that the lexicon knows as a common noun alone and the table of names as a name (by its
// own stem, or by the stem without its -a where the lexicon's lemma is the name) takes
// the name's reading first; a word that it lists as a plain noun without a cut but that
// begins as a verb does (ga-i-sma) takes the guess of a verb first; a word the lexicon
// lacks gets the guesses (GuessReadings). Never empty for a word.
std::vector<WordAnalysis> TaggingReadings(std::string_view word, std::vector<WordAnalysis> lexical);

// The reading of each slot in the sentence: the chosen one (ChooseReadings) with the part
// of speech that its use there gives it, for the uses that the lexicon's classes do not
// tell apart:
// - a past participle with the copula (darwmunebuli var, darwmunebulia) or beside a form
//   of qona (dawyebuli hqonda) is a verb form, and that qona the auxiliary;
// - a consonant noun stem without its ending before the noun it qualifies (mezobel
//   oTaxSi) is an adjective;
// - an adjective in a form that no attribute takes, which stands for its noun: with a
//   postposition and no noun after it (bolomde), in the plural (axalgazrdebi), in the
//   ergative, genitive or instrumental with no noun after it (moxucma Tqva) is a noun.
// A mark gets an empty reading.
std::vector<WordAnalysis> TagReadings(const std::vector<TagSlot>& slots);

// Whether a reading is one that stands before a noun: the caseless attributive forms (am,
// im, erT) and the adjectives, determiners and numerals.
bool IsAttributive(const WordAnalysis& r);

// Readings for a word the engine does not know, from the shape of its ending and its
// beginning, likeliest first: parts of speech alone, the word as its own lemma.
std::vector<WordAnalysis> GuessReadings(std::string_view word);

}  // namespace zelvorin
