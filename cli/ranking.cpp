// Ranking of suggestion candidates by distance and shared ending.
#include "cli/ranking.h"

#include <algorithm>
#include <tuple>

#include "engine/georgian.h"
#include "text/geo_list.h"
#include "text/word_distance.h"

namespace zelvorin::cli {

size_t CommonEndingLength(std::string_view a, std::string_view b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  return n;
}

bool IsNeighbourSwap(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a[i] != a[i + 1] &&
         a.substr(i + 2) == b.substr(i + 2);
}

std::vector<std::string> RankCandidates(std::string_view word, std::vector<std::string> candidates,
                                        size_t max, TieBreak second) {
  struct Ranked {
    int distance;
    bool notSwap;
    size_t ending;
    std::string text;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(candidates.size());
  for (std::string& candidate : candidates) {
    if (candidate == word) continue;
    const bool swap = second == TieBreak::SwapThenSharedEnding && IsNeighbourSwap(candidate, word);
    const size_t ending = second != TieBreak::None ? CommonEndingLength(candidate, word) : 0;
    ranked.push_back({WordDistance(candidate, word), !swap, ending, std::move(candidate)});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::tie(a.distance, a.notSwap, b.ending) < std::tie(b.distance, b.notSwap, a.ending);
  });
  std::vector<std::string> out;
  for (Ranked& r : ranked) {
    if (out.size() >= max) break;
    out.push_back(std::move(r.text));
  }
  return out;
}

std::vector<std::string> RankedSuggestions(TGeorgian& engine, std::string_view word,
                                           const RankingSettings& settings) {
  const std::string line = engine.Suggest(word, settings.UseEndingHeadB, settings.PrefixLength,
                                          settings.MaxDistance, /*useMorphology=*/1);
  std::vector<std::string> candidates;
  for (std::string_view field : CommaFields(line)) {
    if (!field.empty()) candidates.emplace_back(field);
  }
  return RankCandidates(word, std::move(candidates), settings.Max, settings.Second);
}

}  // namespace zelvorin::cli
