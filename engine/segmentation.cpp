// The segmentation driver: every cut of a word into preverb, prefix, root and ending,
// handed to the nominal and verbal analysers.
#include "engine/georgian.h"

namespace zelvorin {

void TGeorgian::Analyse(std::string_view word, int32_t mode) {
  const size_t n = word.size();
  if (n < 2 || mode < 1 || mode > 3) return;
  for (size_t a = 0; a + 2 <= n; ++a) {
    for (size_t b = a; b <= n - 1; ++b) {
      for (size_t c = b + 1; c <= n; ++c) {
        AnalyseCut(word, a, b, c, mode);
      }
    }
  }
  if (mode == 3) collation_.SortUnique(Results);
}

void TGeorgian::AnalyseCut(std::string_view word, size_t a, size_t b, size_t c, int32_t mode) {
  const std::string_view preverb = word.substr(0, a);
  const std::string_view prefix = word.substr(a, b - a);
  const std::string_view root = word.substr(b, c - b);
  const std::string_view ending = word.substr(c);
  if (mode == 2) {
    if (a == 0 && b == 0) SuggestByMorphology(root, ending);
    return;
  }
  if (a == 0 && b == 0 && !AnalyseNoun(preverb, prefix, root, ending).empty()) {
    if (mode == 1) {
      const std::string lines = DescribeNoun(preverb, prefix, root, ending);
      for (std::string_view line : CommaFields(lines)) Results.Add(std::string(line));
    } else {
      Results.Add("n:" + CaseOfEnding(ending) + ";");
    }
  }
  if (AnalyseVerb(preverb, prefix, root, ending).empty()) return;
  Results.Add(std::string());
  const std::string lines = DescribeVerb(preverb, prefix, root, ending, mode == 1 ? 1 : 2);
  for (std::string_view line : CommaFields(lines)) {
    Results.Add(mode == 1 ? std::string(line) : "v:" + std::string(line) + ";");
  }
}

}  // namespace zelvorin
