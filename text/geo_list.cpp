// TGeoList, the word list used everywhere, and its comma-separated and sentence forms.
#include "text/geo_list.h"

#include <algorithm>

#include "text/errors.h"
#include "text/shared_file.h"
#include "text/text_file.h"

namespace zelvorin {

// Gives bounds-checked access to a word list, its file form, and the conversions between the items
// and Line. Each field of the comma form ends with a comma, so SplitLine restores what JoinItems
// wrote as long as no item contains a comma. SplitSentence reuses SplitLine after turning
// separators into commas.
const std::string& TGeoList::Get(long long index) const {
  if (index < 0 || index >= Count()) throw ListError(index);
  return Items[static_cast<size_t>(index)];
}

void TGeoList::Put(long long index, std::string text) {
  if (index < 0 || index >= Count()) throw ListError(index);
  Items[static_cast<size_t>(index)] = std::move(text);
}

void TGeoList::Delete(long long index) {
  if (index < 0 || index >= Count()) throw ListError(index);
  Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(index));
}

void TGeoList::Sort(const std::function<int(const std::string&, const std::string&)>& compare) {
  // std::sort is not stable, so items that compare equal may change their order; compare must be a
  // consistent ordering.
  std::sort(Items.begin(), Items.end(),
            [&compare](const std::string& a, const std::string& b) { return compare(a, b) < 0; });
}

void TGeoList::LoadFromFile(const std::string& path) {
  // Read as the writers of the file expect (text/shared_file.h), never half updated.
  Items = SplitTextLines(ReadSharedFile(path));
}

void TGeoList::SaveToFile(const std::string& path) const { WriteTextLines(path, Items); }

bool IsSeparator(unsigned char c) {
  switch (c) {
    case ' ':
    case '.':
    case ',':
    case '/':
    case ':':
    case '-':
    case '_':
    case '"':
    case ')':
    case '(':
    case '?':
    case '!':
      return true;
    default:
      return false;
  }
}

std::vector<std::string_view> CommaFields(std::string_view row) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t comma = row.find(','); comma != std::string_view::npos;
       comma = row.find(',', start)) {
    // "a,,b" yields "a" and an empty field; "b" has no closing comma and is dropped.
    fields.push_back(row.substr(start, comma - start));
    start = comma + 1;
  }
  return fields;
}

void JoinItems(TGeoList& list) {
  list.Line.clear();
  for (const std::string& item : list.Items) {
    list.Line += item;
    list.Line += ',';
  }
}

void SplitLine(TGeoList& list) {
  list.Items.clear();
  for (std::string_view field : CommaFields(list.Line)) list.Items.emplace_back(field);
}

void SplitSentence(TGeoList& list) {
  for (char& c : list.Line) {
    if (IsSeparator(static_cast<unsigned char>(c))) c = ',';
  }
  // Without this closing comma CommaFields would drop the last word.
  list.Line += ',';
  SplitLine(list);
  // Adjacent separators leave empty fields: "Hi, you!" becomes "Hi,,you,,", and only "Hi" and
  // "you" remain.
  std::erase_if(list.Items, [](const std::string& item) { return item.empty(); });
}

}  // namespace zelvorin
