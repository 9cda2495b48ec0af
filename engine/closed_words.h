// Words of the closed classes (conjunctions, particles, pronouns, the copula ...) that the
// lexicon's stem rows do not give a reading of their class.
#pragma once

#include <span>
#include <string_view>

namespace zelvorin {

// One reading of a closed-class word. Texts are in the internal coding.
struct ClosedWord {
  std::string_view Form;
  std::string_view Lemma;
  std::string_view Upos;
  std::string_view Feats;  // UD features "Name=Value|..." beside those of the verb form
  int Screeve = 0;         // a form of the copula or a modal: the screeve, 1 to 12
  int Subject = 0;         // its subject's person digit, 1 to 6 (4 to 6 the plural)
};

// The readings of the word, likeliest first; empty for a word of no closed class.
std::span<const ClosedWord> ClosedWordReadings(std::string_view word);

}  // namespace zelvorin
