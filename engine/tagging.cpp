// The choice of a reading for each word from its neighbours (see tagging.h).
#include "engine/tagging.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/proper_names.h"

namespace zelvorin {

namespace {

bool IsNominal(std::string_view upos) { return upos == "NOUN" || upos == "PROPN"; }
bool IsModifier(std::string_view upos) {
  return upos == "ADJ" || upos == "DET" || upos == "NUM" || upos == "PRON";
}
bool IsVerbal(std::string_view upos) { return upos == "VERB" || upos == "AUX"; }

bool IsNegation(std::string_view word) {
  return word == "ar" || word == "ver" || word == "arc" || word == "verc" || word == "aRar" ||
         word == "nu";
}

bool HasGenitive(const TagSlot& slot) {
  if (slot.Readings == nullptr) return false;
  return std::any_of(slot.Readings->begin(), slot.Readings->end(),
                     [](const WordAnalysis& r) { return r.Feat("Case") == "Gen"; });
}

bool HasReading(const TagSlot& slot, bool (*test)(std::string_view)) {
  if (slot.Readings == nullptr) return false;
  for (const WordAnalysis& r : *slot.Readings) {
    if (test(r.Upos)) return true;
  }
  return false;
}

bool IsSubordinator(std::string_view upos) { return upos == "SCONJ"; }

// Whether a word after slot i and before the end of its clause is first of all a verb.
bool VerbBeforeClauseEnd(const std::vector<TagSlot>& slots, size_t i) {
  for (size_t j = i + 1; j < slots.size() && !slots[j].ClauseEnd; ++j) {
    if (slots[j].Readings != nullptr && !slots[j].Readings->empty() &&
        IsVerbal(slots[j].Readings->front().Upos))
      return true;
  }
  return false;
}

bool FirstIs(const TagSlot& slot, std::string_view upos) {
  return slot.Readings != nullptr && !slot.Readings->empty() && slot.Readings->front().Upos == upos;
}

// The score of reading r of slot i: the order of the readings first, then what the
// neighbours say of it.
double Score(const std::vector<TagSlot>& slots, size_t i, size_t r) {
  const WordAnalysis& reading = (*slots[i].Readings)[r];
  double score = -static_cast<double>(r);
  // A clause of Georgian ends in its verb more often than in anything else.
  const bool lastOfClause = i + 1 == slots.size() || slots[i + 1].ClauseEnd;
  if (lastOfClause && IsVerbal(reading.Upos)) score += 1.5;
  // The negation stands right before the verb (ar icis, ver naxa).
  if (i > 0 && IsVerbal(reading.Upos) && IsNegation(slots[i - 1].Word)) score += 1.5;
  // After a modifier comes its noun (or another modifier), not a verb.
  if (i > 0 && !IsVerbal(reading.Upos) && slots[i - 1].Readings != nullptr &&
      !slots[i - 1].Readings->empty() && IsAttributive(slots[i - 1].Readings->front()))
    score += 0.5;
  // A postposition follows its noun in the genitive (omis Semdeg).
  if (i > 0 && reading.Upos == "ADP" && HasGenitive(slots[i - 1])) score += 1.5;
  // The words of comparison (rogorc, vidre) before a clause join it, before a noun
  // without a verb of its own they are postpositions (rogorc mezobeli).
  if (reading.Upos == "ADP" && HasReading(slots[i], IsSubordinator) &&
      !VerbBeforeClauseEnd(slots, i))
    score += 1.5;
  // A name after a title (batoni giorgi) or beside another name (a first name and its
  // surname).
  if (reading.Upos == "PROPN" && i > 0 &&
      (IsNameTitle(slots[i - 1].Word) || FirstIs(slots[i - 1], "PROPN")))
    score += 3;
  if (reading.Upos == "PROPN" && i + 1 < slots.size() && FirstIs(slots[i + 1], "PROPN")) score += 3;
  // A modifier stands before its noun.
  if (i + 1 < slots.size() && IsModifier(reading.Upos) && HasReading(slots[i + 1], IsNominal))
    score += 0.5;
  // An adjective before the noun it qualifies: right before a word that is first of all a
  // common noun, in a form an attribute takes (the nominative, the ergative or the bare stem; an
  // attribute has no genitive -is of its own: didi saxlis, did saxlSi).
  if (i + 1 < slots.size() && reading.Upos == "ADJ" && FirstIs(slots[i + 1], "NOUN") &&
      !slots[i].Word.ends_with("is") && reading.Pieces.size() <= 2)
    score += 1.5;
  return score;
}

bool EndsWith(std::string_view word, std::string_view ending) {
  return word.size() > ending.size() + 1 && word.ends_with(ending);
}

}  // namespace

bool IsAttributive(const WordAnalysis& r) {
  if (r.Upos == "PRON") return r.Feat("Case").empty() && r.Feat("Person").empty();
  return r.Upos == "ADJ" || r.Upos == "DET" || r.Upos == "NUM";
}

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

std::vector<WordAnalysis> GuessReadings(std::string_view word) {
  // A declined name of the table, a surname or a patronymic.
  if (std::vector<WordAnalysis> names = NameReadings(word); !names.empty()) return names;
  // Endings that only one class of words takes, longest first where one holds another.
  struct Shape {
    std::string_view Ending;
    std::string_view First, Second;
  };
  static constexpr std::array<Shape, 30> kShapes = {{
      // Verb forms: the imperfect and conditional in -da, the plural endings, the perfect.
      {"odnen", "VERB", ""},
      {"dnen", "VERB", ""},
      {"oda", "VERB", ""},
      {"da", "VERB", ""},
      {"nen", "VERB", ""},
      {"ebT", "VERB", ""},
      {"eben", "VERB", ""},
      {"oben", "VERB", ""},
      {"aven", "VERB", ""},
      {"amen", "VERB", ""},
      {"avs", "VERB", ""},
      {"obs", "VERB", ""},
      {"ams", "VERB", ""},
      {"ia", "VERB", "NOUN"},
      {"es", "VERB", "NOUN"},
      // Nominal forms: the case endings and postpositions.
      {"isTvis", "NOUN", ""},
      {"Tvis", "NOUN", ""},
      {"idan", "NOUN", ""},
      {"dan", "NOUN", ""},
      {"Si", "NOUN", ""},
      {"ze", "NOUN", ""},
      {"Tan", "NOUN", ""},
      {"is", "NOUN", ""},
      {"ma", "NOUN", ""},
      {"ebi", "NOUN", ""},
      // Adjectives and participles; adverbs in -ad.
      {"uli", "ADJ", "NOUN"},
      {"ili", "ADJ", "NOUN"},
      {"uri", "ADJ", "NOUN"},
      {"iani", "ADJ", "NOUN"},
      {"ad", "ADV", ""},
  }};
  static constexpr std::array<std::string_view, 16> kPreverbs = {
      "gadmo", "Semo", "Camo", "wamo", "gamo", "gada", "amo", "mimo",
      "mi",    "mo",   "Se",   "Ca",   "wa",   "ga",   "da",  "a"};
  std::vector<std::string_view> classes;
  for (const Shape& shape : kShapes) {
    if (!EndsWith(word, shape.Ending)) continue;
    classes.push_back(shape.First);
    if (!shape.Second.empty()) classes.push_back(shape.Second);
    break;
  }
  // The first person's v- before a consonant, after a preverb or not (vkocni,
  // davmjdariyavi), and the endings of the present of being (mivrbivar).
  const auto consonant = [](char c) {
    return c != 'a' && c != 'e' && c != 'i' && c != 'o' && c != 'u';
  };
  const auto firstPerson = [&](size_t at) {
    return word.size() > at + 2 && word[at] == 'v' && consonant(word[at + 1]);
  };
  bool verbal = firstPerson(0) || EndsWith(word, "ivar") || EndsWith(word, "ixar");
  for (std::string_view p : kPreverbs)
    verbal = verbal || (word.starts_with(p) && firstPerson(p.size()));
  if (classes.empty() && verbal) {
    classes.push_back("VERB");
    classes.push_back("NOUN");
  }
  // Adjectives of the circumfixes sa-...-o and u-...-o (safosto, uCveulo).
  if (classes.empty() && word.size() > 4 && word.back() == 'o' &&
      (word.starts_with("sa") || word.starts_with("u")))
    classes = {"ADJ", "NOUN"};
  if (classes.empty()) {
    // A preverb before a verb ending, else a noun; a word in -a or -s that is no known
    // noun may be either.
    const bool preverb = std::any_of(kPreverbs.begin(), kPreverbs.end(), [&](std::string_view p) {
      return word.size() > p.size() + 2 && word.starts_with(p);
    });
    const char last = word.empty() ? '\0' : word.back();
    const bool verbEnding = last == 'a' || last == 'o' || last == 'e' || last == 's' || last == 'T';
    if (preverb && verbEnding) {
      classes = {"VERB", "NOUN"};
    } else if (last == 'a' || last == 's') {
      classes = {"NOUN", "VERB"};
    } else if (last == 'i') {
      classes = {"NOUN", "ADJ"};
    } else {
      // A stem without its -i: the nominal forms an attribute takes before its noun.
      classes = {"NOUN", "ADJ"};
    }
  }
  // Any word the lexicon lacks that may be a noun may be a name as well, which its
  // neighbours tell.
  if (std::find(classes.begin(), classes.end(), "NOUN") != classes.end())
    classes.push_back("PROPN");
  std::vector<WordAnalysis> guesses;
  for (std::string_view upos : classes) {
    WordAnalysis guess;
    guess.Upos = std::string(upos);
    guess.Lemma = std::string(word);
    guess.Stem = std::string(word);
    guess.Pieces.emplace_back(word);
    guesses.push_back(std::move(guess));
  }
  return guesses;
}

}  // namespace zelvorin
