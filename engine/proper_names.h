// Names of people and places that the lexicon does not hold, for the guesser of the
// annotation of running text: Georgian has no capitals, so a name is known by its stem.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/word_analysis.h"

namespace zelvorin {

// The readings of a word (internal coding) as a declined form of a name of the table or a
// surname or patronymic by its ending: PROPN with its case; empty for any other word.
// Without loose, only the names of the table with their own stem: no surnames and no stems
// that lost their -a (simonis), shapes that common words share more often.
std::vector<WordAnalysis> NameReadings(std::string_view word, bool loose = true);

// The reading as a declined form of a noun that the lexicon lacks, with the given part of
// speech: the case by its ending (the postposition after it, the enclitics -c, -ve, -o,
// -a), the number by the plural's -eb-, and as the lemma the stem or, after a consonant,
// the stem with -i (sofi-m, erika-s, grubax-is: grubaxi; kac-eb-s: kaci; moTmenlob-is:
// moTmenloba); none for a word with no case ending.
std::optional<WordAnalysis> DeclinedGuess(std::string_view word, std::string_view upos);

// Whether the word (internal coding) is a title or a kind of person or place that a name
// follows (batoni, qalbatoni, mefe, qalaqi ...).
bool IsNameTitle(std::string_view word);

}  // namespace zelvorin
