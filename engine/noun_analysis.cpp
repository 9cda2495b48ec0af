// Nominal analysis: endings, stems and case rows of the lexicon.
#include <algorithm>

#include "engine/georgian.h"

namespace zelvorin {

namespace {

constexpr std::string_view kUnknownQualification = "ucnobi_kvalifikacia";

bool StartsWith(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}

}  // namespace

std::string TGeorgian::AnalyseNoun(std::string_view preverb, std::string_view prefix,
                                   std::string_view root, std::string_view ending) const {
  if (!preverb.empty() || !prefix.empty()) return {};
  return NounStem(root, ending).Qualification;
}

TGeorgian::NounStemRow TGeorgian::NounStem(std::string_view root, std::string_view ending) const {
  if (root.empty()) return {};
  std::string key = "_";
  key += ending;
  if (!IsEndingKey(key)) return {};
  const std::string row = FindEnding(key);
  const std::vector<std::string_view> fields = CommaFields(row);
  // The first class of the row that has a stem row for the root wins.
  const std::string length = std::to_string(root.size());
  for (size_t f = 1; f < fields.size(); ++f) {
    std::string stemKey(fields[f]);
    stemKey += ',';
    stemKey += length;
    stemKey += ',';
    stemKey += root;
    std::string q = StemQualification(stemKey);
    if (!q.empty()) return {std::string(fields[f]), std::move(q)};
  }
  return {};
}

bool TGeorgian::IsNounCut(std::string_view root, std::string_view ending) const {
  // AnalyseNoun without building its answer, for an ending whose key the caller found
  // among the ending keys: whether some class of the ending's row has a stem row for the
  // root.
  if (root.empty()) return false;
  // Most pieces of a word are no stem of any class: one probe rules them out first. (A
  // root with a comma makes a key of more fields, which only the halving search reads.)
  const bool plainRoot = !lookup_.StemTexts.Empty() && root.find(',') == std::string_view::npos;
  const int stemRow = plainRoot ? lookup_.StemTexts.Find(root) : -1;
  if (plainRoot && stemRow < 0) return false;
  std::string key = "_";
  key += ending;
  const int i = key == "_" ? 0 : collation_.FindNearest(Endings, key);
  if (i >= Endings.Count()) return false;
  const std::string_view row = Endings.Items[static_cast<size_t>(i)];
  if (KeyOf(row) != key) return false;
  // The classes: every field after the key that a comma ends.
  const auto forEachClass = [&row](auto&& isStemClass) {
    for (size_t from = row.find(',') + 1, comma; (comma = row.find(',', from)) != row.npos;
         from = comma + 1) {
      if (isStemClass(row.substr(from, comma - from))) return true;
    }
    return false;
  };
  if (plainRoot && !lookup_.StemClasses.empty()) {
    const uint64_t classes = lookup_.StemClasses[static_cast<size_t>(stemRow)];
    return forEachClass([&](std::string_view stemClass) {
      const auto bit = lookup_.ClassBits.find(stemClass);
      return bit != lookup_.ClassBits.end() && (classes & bit->second) != 0;
    });
  }
  const std::string length = std::to_string(root.size());
  std::string stemKey;
  return forEachClass([&](std::string_view stemClass) {
    stemKey.assign(stemClass).append(",").append(length).append(",").append(root);
    return FindStemRow(stemKey) >= 0;
  });
}

std::string TGeorgian::DescribeNoun(std::string_view preverb, std::string_view prefix,
                                    std::string_view root, std::string_view ending) const {
  const std::string q = AnalyseNoun(preverb, prefix, root, ending);
  if (q.empty()) return {};
  std::string text(root);
  text += '-';
  text += ending;
  text += ',';
  text += root;
  text += "=fuZe,";
  if (!ending.empty()) {
    const std::string features = CaseFeatures(ending);
    // The features end with a comma; one more leaves an empty field before the labels.
    if (!features.empty()) text += features + ",";
  }
  const std::string codes = q + ",";
  for (std::string_view code : CommaFields(codes)) {
    text += QualificationText(code);
    text += ',';
  }
  return text;
}

bool TGeorgian::IsEndingKey(std::string_view key) const {
  if (EndingKeys.Count() == 0) return false;
  if (!lookup_.EndingKeys.Empty()) return lookup_.EndingKeys.Find(key) >= 0;
  return EndingKeys.Items[static_cast<size_t>(collation_.FindNearest(EndingKeys, key))] == key;
}

std::string TGeorgian::FindEnding(std::string_view key) const {
  // Row 0 is the empty-ending row, found by position rather than by search.
  const int i = key == "_" ? 0 : collation_.FindNearest(Endings, key);
  if (i >= Endings.Count()) return {};
  const std::string& row = Endings.Items[static_cast<size_t>(i)];
  return KeyOf(row) == key ? row : std::string();
}

int TGeorgian::FindStemRow(std::string_view key) const {
  if (Stems.Count() == 0) return -1;
  // In sorted rows the halving search lands on the first row that begins with the key
  // and a comma, which the hash finds directly for a key of three fields.
  if (!lookup_.Stems.Empty() && std::count(key.begin(), key.end(), ',') == 2) {
    return lookup_.Stems.Find(key);
  }
  const std::string head = std::string(key) + ",";
  const int i = collation_.FindNearest(Stems, head);
  return StartsWith(Stems.Items[static_cast<size_t>(i)], head) ? i : -1;
}

std::string TGeorgian::StemQualification(std::string_view key) const {
  const int i = FindStemRow(key);
  if (i < 0) return {};
  std::string q = Stems.Items[static_cast<size_t>(i)].substr(key.size() + 1);
  return q.empty() ? std::string(kUnknownQualification) : q;
}

int TGeorgian::FindCaseRow(std::string_view ending) const {
  if (CaseTable.Count() == 0) return -1;
  const std::string head = std::string(ending) + ",";
  const int i = collation_.FindNearest(CaseTable, head);
  return StartsWith(CaseTable.Items[static_cast<size_t>(i)], head) ? i : -1;
}

std::string TGeorgian::CaseOfEnding(std::string_view ending) const {
  if (ending.empty()) return "a";
  const int i = FindCaseRow(ending);
  if (i < 0) return {};
  // A row without a comma-terminated second field has no case code: empty.
  const std::vector<std::string_view> fields = CommaFields(CaseTable.Items[static_cast<size_t>(i)]);
  return fields.size() >= 2 ? std::string(fields[1]) : std::string();
}

std::string TGeorgian::CaseFeatures(std::string_view ending) const {
  const int i = FindCaseRow(ending);
  if (i < 0) return {};
  const std::string header = CaseTable.Items[0] + ",";
  const std::vector<std::string_view> names = CommaFields(header);
  const std::vector<std::string_view> values = CommaFields(CaseTable.Items[static_cast<size_t>(i)]);
  std::string text;
  for (size_t f = 3; f < values.size(); ++f) {
    if (values[f].empty()) continue;
    // A column that the header does not name has the empty name.
    const std::string_view name = f < names.size() ? names[f] : std::string_view();
    text += values[f];
    text += '=';
    text += name;
    text += ',';
  }
  return text;
}

}  // namespace zelvorin
