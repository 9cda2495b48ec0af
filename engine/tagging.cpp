// The choice of a reading for each word from its neighbours (see tagging.h).
#include "engine/tagging.h"

#include <string>

namespace zelvorin {

namespace {

bool IsNominal(std::string_view upos) { return upos == "NOUN" || upos == "PROPN"; }
bool IsModifier(std::string_view upos) {
  return upos == "ADJ" || upos == "DET" || upos == "NUM" || upos == "PRON";
}
bool IsVerbal(std::string_view upos) { return upos == "VERB" || upos == "AUX"; }

bool HasReading(const TagSlot& slot, bool (*test)(std::string_view)) {
  if (slot.Readings == nullptr) return false;
  for (const WordAnalysis& r : *slot.Readings) {
    if (test(r.Upos)) return true;
  }
  return false;
}

// The score of reading r of slot i: the order of the readings first, then what the
// neighbours say of it.
double Score(const std::vector<TagSlot>& slots, size_t i, size_t r) {
  const WordAnalysis& reading = (*slots[i].Readings)[r];
  double score = -static_cast<double>(r);
  // A clause of Georgian ends in its verb more often than in anything else.
  const bool lastOfClause = i + 1 == slots.size() || slots[i + 1].ClauseEnd;
  if (lastOfClause && IsVerbal(reading.Upos)) score += 1.5;
  // A modifier stands before its noun.
  if (i + 1 < slots.size() && IsModifier(reading.Upos) && HasReading(slots[i + 1], IsNominal))
    score += 0.5;
  return score;
}

bool EndsWith(std::string_view word, std::string_view ending) {
  return word.size() > ending.size() + 1 && word.ends_with(ending);
}

}  // namespace

std::vector<size_t> ChooseReadings(const std::vector<TagSlot>& slots) {
  std::vector<size_t> chosen(slots.size(), kNoReading);
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].Readings == nullptr || slots[i].Readings->empty()) continue;
    size_t best = 0;
    double bestScore = Score(slots, i, 0);
    for (size_t r = 1; r < slots[i].Readings->size(); ++r) {
      const double s = Score(slots, i, r);
      if (s > bestScore) {
        best = r;
        bestScore = s;
      }
    }
    chosen[i] = best;
  }
  return chosen;
}

WordAnalysis GuessReading(std::string_view word) {
  WordAnalysis guess;
  guess.Lemma = std::string(word);
  guess.Stem = std::string(word);
  guess.Pieces.emplace_back(word);
  guess.Upos = "NOUN";
  if (EndsWith(word, "ad") || EndsWith(word, "ed")) guess.Upos = "ADV";
  for (std::string_view ending : {"uli", "uri", "iani", "eli", "ebuli", "ili"}) {
    if (EndsWith(word, ending)) guess.Upos = "ADJ";
  }
  return guess;
}

}  // namespace zelvorin
