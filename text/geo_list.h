// TGeoList, the word list used everywhere, and its comma-separated and sentence forms.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvorin {

// An ordered list of 8-bit texts with one extra text, Line, its comma-separated form.
// Line is not kept in step with the items: only JoinItems writes it from the items, and
// only SplitLine and SplitSentence rebuild the items from it.
class TGeoList {
 public:
  int Count() const { return static_cast<int>(Items.size()); }
  // Get, Put and Delete raise ListError for an index outside 0 .. Count() - 1.
  const std::string& Get(long long index) const;
  void Put(long long index, std::string text);
  void Delete(long long index);
  void Add(std::string text) { Items.push_back(std::move(text)); }
  void Clear() { Items.clear(); }
  // Sort by a three-way comparison of two items (negative: first item first).
  void Sort(const std::function<int(const std::string&, const std::string&)>& compare);
  // One item per line, in the format of the custom dictionary.
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;

  std::vector<std::string> Items;
  std::string Line;
};

// The twelve separators of sentence splitting.
bool IsSeparator(unsigned char c);

// The fields of a comma row: each field ends at a comma; the piece after the last comma
// is dropped. The views point into row.
std::vector<std::string_view> CommaFields(std::string_view row);

// Line := every item followed by a comma.
void JoinItems(TGeoList& list);
// Items := the comma fields of Line.
void SplitLine(TGeoList& list);
// Items := the words of Line, cut at separators; Line keeps its separators as commas.
void SplitSentence(TGeoList& list);

}  // namespace zelvorin
