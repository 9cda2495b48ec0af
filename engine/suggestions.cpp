// The suggestion driver: near words from the word lists, then the morphology-guided
// candidates, sorted and without duplicates.
#include <algorithm>
#include <utility>

#include "engine/georgian.h"
#include "text/word_distance.h"

namespace zelvorin {

std::string TGeorgian::Suggest(std::string_view word, int32_t useEndingHeadB, int32_t prefixLength,
                               int32_t maxDistance, int32_t useMorphology) {
  Results.Clear();
  UseEndingHeadB = useEndingHeadB;
  PrefixLength = prefixLength;
  MaxDistance = maxDistance;
  UseMorphology = useMorphology;
  SelectEndingHead(UseEndingHeadB);
  SuggestNearWords(word, PrefixLength, MaxDistance);
  if (UseMorphology != 0) Analyse(word, 2, /*dropRepeats=*/true);
  collation_.SortUnique(Results);
  size_t length = 0;
  for (const std::string& candidate : Results.Items) length += candidate.size() + 1;
  std::string text;
  text.reserve(length);
  for (const std::string& candidate : Results.Items) {
    text += candidate;
    text += ',';
  }
  return text;
}

void TGeorgian::SuggestNearWords(std::string_view word, int32_t prefixLength, int32_t maxDistance) {
  // The first prefixLength characters of a text, the whole text when it is shorter.
  const auto head = [prefixLength](std::string_view text) {
    return prefixLength > 0 ? text.substr(0, static_cast<size_t>(prefixLength))
                            : std::string_view();
  };
  const std::string_view prefix = head(word);
  for (const TGeoList* list : {&Words, &std::as_const(CustomWords)}) {
    // Without a prefix every entry is measured: for Words, only those of a length in
    // reach, through the index. CustomWords changes with AddCustomWord and is scanned.
    if (list == &Words && prefixLength <= 0 && maxDistance >= 0 && maxDistance < 4) {
      NearWordsByLength(word, maxDistance);
      continue;
    }
    // The entries that share the prefix stand together from the first that does not
    // sort before it; WithinDistance rejects an entry whose length alone is too far off
    // before it compares any character.
    for (size_t i = static_cast<size_t>(collation_.FindNearest(*list, prefix));
         i < list->Items.size(); ++i) {
      const std::string& entry = list->Items[i];
      if (head(entry) != prefix) break;
      if (WithinDistance(entry, word, maxDistance)) Results.Add(entry);
    }
  }
}

void TGeorgian::NearWordsByLength(std::string_view word, int32_t maxDistance) {
  const NearIndex& near = Near();
  const uint64_t mask = NearIndex::LetterMask(word);
  const size_t first = word.size() - std::min(word.size(), static_cast<size_t>(maxDistance));
  const size_t last =
      std::min(word.size() + static_cast<size_t>(maxDistance) + 1, near.WordsByLength.size());
  std::vector<uint32_t> found;
  for (size_t length = first; length < last; ++length) {
    for (const auto& [entryMask, index] : near.WordsByLength[length]) {
      if (NearIndex::MayBeWithin(entryMask, mask, maxDistance) &&
          WithinDistance(Words.Items[index], word, maxDistance)) {
        found.push_back(index);
      }
    }
  }
  // In list order, as the scan appends them.
  std::sort(found.begin(), found.end());
  for (uint32_t index : found) Results.Add(Words.Items[index]);
}

}  // namespace zelvorin
