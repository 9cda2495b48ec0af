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

std::vector<std::string> RankCandidates(std::string_view word, std::vector<std::string> candidates,
                                        size_t max, bool shareEnding) {
  struct Ranked {
    int distance;
    size_t ending;
    std::string text;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(candidates.size());
  for (std::string& candidate : candidates) {
    if (candidate == word) continue;
    const size_t ending = shareEnding ? CommonEndingLength(candidate, word) : 0;
    ranked.push_back({WordDistance(candidate, word), ending, std::move(candidate)});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::tie(a.distance, b.ending) < std::tie(b.distance, a.ending);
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
  return RankCandidates(word, std::move(candidates), settings.Max, settings.ShareEnding);
}

}  // namespace zelvorin::cli
