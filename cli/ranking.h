// Suggestions for people: the engine's candidates ranked likeliest first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelvorin {
class TGeorgian;
}

namespace zelvorin::cli {

// The settings of a suggestion request. The defaults were chosen with zelvorin-tune: on
// single-edit misspellings of lexicon forms, no prefix requirement with distance 2 puts
// the intended word first most often (84%, in the first ten 99%); a shared prefix loses
// every misspelling of the first letters, and distance 3 only adds candidates.
// What orders candidates at the same word distance, before the engine's collation order.
enum class TieBreak {
  None,
  SharedEnding,          // the longer ending shared with the word first
  SwapThenSharedEnding,  // a swap of two neighbouring letters first, then SharedEnding
};

struct RankingSettings {
  int32_t PrefixLength = 0;
  int32_t MaxDistance = 2;
  int32_t UseEndingHeadB = 1;                        // the head row a freshly loaded engine holds
  size_t Max = 10;                                   // candidates shown
  TieBreak Second = TieBreak::SwapThenSharedEnding;  // others only to measure what it adds
};

// The number of final characters two words have in common.
size_t CommonEndingLength(std::string_view a, std::string_view b);
// Whether b is a with two neighbouring letters swapped. WordDistance counts such a swap
// as 2, like any two replaced letters, though it is one slip of the fingers.
bool IsNeighbourSwap(std::string_view a, std::string_view b);

// Orders candidates for word: by WordDistance to the word; at equal distance a candidate
// that is the word with two neighbouring letters swapped comes first, then the one that
// shares the longer ending with the word (Georgian words differ mostly in their endings,
// so a shared ending keeps the word's form); then in collation order (the order the engine
// returns, kept by a stable sort). Drops the word itself; keeps at most max.
std::vector<std::string> RankCandidates(std::string_view word, std::vector<std::string> candidates,
                                        size_t max,
                                        TieBreak second = TieBreak::SwapThenSharedEnding);

// Suggest with the morphology-guided candidates, ranked.
std::vector<std::string> RankedSuggestions(TGeorgian& engine, std::string_view word,
                                           const RankingSettings& settings);

}  // namespace zelvorin::cli
