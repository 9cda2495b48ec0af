// The distance between two words: a small dynamic programme over the positions of the
// shorter word and the number of characters deleted from the longer one so far.
#include "text/word_distance.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zelvorin {
namespace {

constexpr int kMaxDeletions = 3;
constexpr int kFarApart = 4;  // the distance of words whose lengths differ by 4 or more

// Runs the programme for longer against shorter (a length difference of 1 to 3) and
// returns the least number of differing positions after deleting that many characters
// from longer, or a value above limit once every way of continuing exceeds limit.
int FewestDifferences(std::string_view longer, std::string_view shorter, int64_t limit) {
  const int k = static_cast<int>(longer.size() - shorter.size());
  // best[d]: the fewest differences between the first j characters of shorter and the
  // first j + d characters of longer with d of those deleted. Before the first
  // character any number of leading deletions costs nothing.
  std::array<int, kMaxDeletions + 1> best{};
  for (size_t j = 0; j < shorter.size(); ++j) {
    const char c = shorter[j];
    int least = std::numeric_limits<int>::max();
    for (int d = 0; d <= k; ++d) {
      // Align c with longer[j + d]; or reach d by deleting longer[j + d], which is the
      // updated best[d - 1] of this step.
      int cost = best[d] + (longer[j + static_cast<size_t>(d)] != c);
      if (d > 0) cost = std::min(cost, best[d - 1]);
      best[d] = cost;
      least = std::min(least, cost);
    }
    // Differences only grow along the programme, so the bound can be checked each step.
    if (least > limit) return least;
  }
  return best[k];
}

}  // namespace

int CountDifferences(std::string_view a, std::string_view b) {
  int differences = 0;
  for (size_t i = 0; i < a.size(); ++i) differences += i >= b.size() || a[i] != b[i];
  return differences;
}

int WordDistance(std::string_view a, std::string_view b) {
  const std::string_view longer = a.size() >= b.size() ? a : b;
  const std::string_view shorter = a.size() >= b.size() ? b : a;
  const size_t k = longer.size() - shorter.size();
  if (k == 0) return CountDifferences(longer, shorter);
  if (k > kMaxDeletions) return kFarApart;
  return static_cast<int>(k) +
         FewestDifferences(longer, shorter, std::numeric_limits<int64_t>::max());
}

bool WithinDistance(std::string_view a, std::string_view b, int64_t maxDistance) {
  const std::string_view longer = a.size() >= b.size() ? a : b;
  const std::string_view shorter = a.size() >= b.size() ? b : a;
  const size_t k = longer.size() - shorter.size();
  // The distance is at least the length difference, and exactly 4 beyond three.
  if (k > kMaxDeletions) return kFarApart <= maxDistance;
  if (static_cast<int64_t>(k) > maxDistance) return false;
  const int64_t limit = maxDistance - static_cast<int64_t>(k);
  if (k == 0) {
    int64_t differences = 0;
    for (size_t i = 0; i < longer.size(); ++i) {
      differences += longer[i] != shorter[i];
      if (differences > limit) return false;
    }
    return true;
  }
  return FewestDifferences(longer, shorter, limit) <= limit;
}

}  // namespace zelvorin
