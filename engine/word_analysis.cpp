// Readings of a word as values (see word_analysis.h).
#include "engine/word_analysis.h"

#include "engine/georgian.h"

namespace zelvorin {

std::vector<WordAnalysis> AnalyseWordValues(TGeorgian& engine, std::string_view word) {
  (void)engine;
  (void)word;
  return {};
}

}  // namespace zelvorin
