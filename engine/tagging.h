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

// Whether a reading is one that stands before a noun: the caseless attributive forms (am,
// im, erT) and the adjectives, determiners and numerals.
bool IsAttributive(const WordAnalysis& r);

// Readings for a word the engine does not know, from the shape of its ending and its
// beginning, likeliest first: parts of speech alone, the word as its own lemma.
std::vector<WordAnalysis> GuessReadings(std::string_view word);

}  // namespace zelvorin
