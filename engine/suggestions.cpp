// The suggestion driver: near words from the word lists, then the morphology-guided
// candidates, sorted and without duplicates.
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
  std::string text;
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
  for (const TGeoList* list : {&Words, &CustomWords}) {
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

}  // namespace zelvorin
