// The word check by lookup and analysis, and the user's custom dictionary.
#include "engine/georgian.h"
#include "text/shared_file.h"
#include "text/text_file.h"

namespace zelvorin {

namespace {

bool Holds(const Collation& collation, const TGeoList& list, std::string_view word) {
  if (list.Count() == 0) return false;
  return list.Items[static_cast<size_t>(collation.FindNearest(list, word))] == word;
}

}  // namespace

bool TGeorgian::IsKnownWord(std::string_view word) const {
  if (word.empty()) return true;
  // On a sorted list the halving search lands on the word exactly when it is there.
  const bool inWords =
      lookup_.Words.Empty() ? Holds(collation_, Words, word) : lookup_.Words.Find(word) >= 0;
  return inWords || Holds(collation_, CustomWords, word);
}

void TGeorgian::PrefetchKnownWord(std::string_view word) const {
  lookup_.Words.Prefetch(RowIndex::HashOf(word));
}

bool TGeorgian::CheckWord(std::string_view word, int32_t useEndingHeadB, int32_t allowAnalysis) {
  if (word.size() == 1) return true;
  if (IsKnownWord(word)) return true;
  if (allowAnalysis == 0) return false;
  SelectEndingHead(useEndingHeadB);
  Results.Clear();
  Analyse(word, 1);
  return Results.Count() > 0;
}

bool TGeorgian::AcceptsWord(std::string_view word, int32_t useEndingHeadB, int32_t allowAnalysis) {
  if (word.size() == 1) return true;
  if (IsKnownWord(word)) return true;
  if (allowAnalysis == 0) return false;
  SelectEndingHead(useEndingHeadB);
  return HasAnalysis(word);
}

void TGeorgian::AddCustomWord(std::string_view word) {
  // The word joins the list first, so it stays known even when the save fails.
  CustomWords.Add(std::string(word));
  collation_.SortUnique(CustomWords);
  if (!customFile_) return;
  // Other programs may have added words since the load: the file keeps theirs as well,
  // and the list takes them, so that list and file agree.
  UpdateSharedFile(customPath_, [this](std::string_view onDisk) {
    for (std::string& saved : SplitTextLines(onDisk)) CustomWords.Add(std::move(saved));
    collation_.SortUnique(CustomWords);
    return JoinTextLines(CustomWords.Items, "\r\n");
  });
}

}  // namespace zelvorin
