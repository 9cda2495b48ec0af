// The segmentation walk exactly as the analysis is defined: every cut (i, j, k) in
// order, sorting after every cut in mode 3. The reference for the engine's Analyse.
#pragma once

#include <string>
#include <string_view>

#include "engine/georgian.h"

namespace zelvorin::testing {

// Tries each split of a word into preverb, prefix, root and ending, and gathers what the engine's
// noun and verb analyses accept in its shared Results. Callers clear Results first, because the
// walk only adds to them; the two wrappers below then test or join the rows.
inline void LiteralAnalyse(TGeorgian& engine, std::string_view word, int mode) {
  const size_t n = word.size();
  // Also keeps n - 1 from wrapping round for an empty word.
  if (n < 2) return;
  TGeoList& results = engine.Results;
  for (size_t i = 1; i <= n - 1; ++i) {
    for (size_t j = i; j <= n; ++j) {
      // Cuts count from 1: in "saxli", i = 1, j = 1, k = 5 give root "saxl" and ending "i"; k = n
      // + 1 leaves the ending empty.
      for (size_t k = j; k <= n + 1; ++k) {
        if (k == j) continue;
        const std::string preverb(word.substr(0, i - 1));
        const std::string prefix(word.substr(i - 1, j - i));
        const std::string root(word.substr(j - 1, k - j));
        const std::string ending(word.substr(k - 1));
        if (mode == 1 || mode == 3) {
          if (preverb.empty() && prefix.empty()) {
            if (!engine.AnalyseNoun(preverb, prefix, root, ending).empty()) {
              if (mode == 1) {
                const std::string d = engine.DescribeNoun(preverb, prefix, root, ending);
                for (std::string_view line : CommaFields(d)) results.Add(std::string(line));
              } else {
                results.Add("n:" + engine.CaseOfEnding(ending) + ";");
              }
            }
          }
          if (!engine.AnalyseVerb(preverb, prefix, root, ending).empty()) {
            // This empty row makes an accepted verb count as a result even if its description
            // yields no lines.
            results.Add("");
            const std::string d =
                engine.DescribeVerb(preverb, prefix, root, ending, mode == 1 ? 1 : 2);
            for (std::string_view line : CommaFields(d))
              results.Add(mode == 1 ? std::string(line) : "v:" + std::string(line) + ";");
          }
          if (mode == 3) engine.Alphabet().SortUnique(results);
        } else if (mode == 2 && preverb.empty() && prefix.empty()) {
          engine.SuggestByMorphology(root, ending);
        }
      }
    }
  }
}

// CheckWord with the literal walk behind it.
inline bool LiteralCheckWord(TGeorgian& engine, std::string_view word, int useEndingHeadB) {
  if (word.size() == 1 || engine.IsKnownWord(word)) return true;
  // Must precede the walk, whose analyses use the chosen head.
  engine.SelectEndingHead(useEndingHeadB);
  engine.Results.Clear();
  LiteralAnalyse(engine, word, 1);
  return engine.Results.Count() > 0;
}

// DescribeWord with the literal walk behind it.
inline std::string LiteralDescribeWord(TGeorgian& engine, std::string_view word) {
  // The ending head stays as last selected.
  engine.Results.Clear();
  LiteralAnalyse(engine, word, 1);
  std::string text;
  // An empty row leaves a bare comma: "a", "", "b" become "a,,b,".
  for (const std::string& line : engine.Results.Items) text += line + ",";
  return text;
}

}  // namespace zelvorin::testing
