// Readings of a word as values (see word_analysis.h).
#include "engine/word_analysis.h"

#include "engine/georgian.h"

namespace zelvorin {

std::vector<WordAnalysis> AnalyseWordValues(TGeorgian& engine, std::string_view word) {
  (void)engine;
  (void)word;
  return {};
}

std::string AnalysisJson(const TextCodec& codec, std::string_view writtenWord, bool correct,
                         const std::vector<WordAnalysis>& analyses) {
  (void)codec;
  (void)writtenWord;
  (void)correct;
  (void)analyses;
  return "{}";
}

}  // namespace zelvorin
