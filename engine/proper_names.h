// Names of people and places that the lexicon does not hold, for the guesser of the
// annotation of running text: Georgian has no capitals, so a name is known by its stem.
#pragma once

#include <string_view>
#include <vector>

#include "engine/word_analysis.h"

namespace zelvorin {

// The readings of a word (internal coding) as a declined form of a name of the table or a
// surname or patronymic by its ending: PROPN with its case; empty for any other word.
// Without loose, only the names of the table with their own stem: no surnames and no stems
// that lost their -a (simonis), shapes that common words share more often.
std::vector<WordAnalysis> NameReadings(std::string_view word, bool loose = true);

// Whether the word (internal coding) is a title or a kind of person or place that a name
// follows (batoni, qalbatoni, mefe, qalaqi ...).
bool IsNameTitle(std::string_view word);

}  // namespace zelvorin
