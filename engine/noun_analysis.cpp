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
  // The first class of the row that has a stem row for the root wins.
  std::vector<NounStemRow> rows = NounStems(root, ending, 1);
  return rows.empty() ? NounStemRow{} : std::move(rows.front());
}

std::vector<TGeorgian::NounStemRow> TGeorgian::NounStems(std::string_view root,
                                                         std::string_view ending,
                                                         size_t most) const {
  std::vector<NounStemRow> rows;
  if (root.empty()) return rows;
  std::string key = "_";
  key += ending;
  if (!IsEndingKey(key)) return rows;
  const std::string row = FindEnding(key);
  const std::vector<std::string_view> fields = CommaFields(row);
  const std::string length = std::to_string(root.size());
  for (size_t f = 1; f < fields.size() && rows.size() < most; ++f) {
    std::string stemKey(fields[f]);
    stemKey += ',';
    stemKey += length;
    stemKey += ',';
    stemKey += root;
    std::string q = StemQualification(stemKey);
    if (!q.empty()) rows.push_back({std::string(fields[f]), std::move(q)});
  }
  return rows;
}

bool TGeorgian::IsNounCut(std::string_view root, std::string_view ending, size_t tail) const {
  // AnalyseNoun without building its answer: whether some class of the ending's row has
  // a stem row for the root.
  if (root.empty()) return false;
  // Most pieces of a word are no stem of any class: one probe rules them out first. (A
  // root with a comma makes a key of more fields, which only the halving search reads.)
  const bool plainRoot = !lookup_.StemTexts.Empty() && root.find(',') == std::string_view::npos;
  const int stemRow = plainRoot ? lookup_.StemTexts.Find(root) : -1;
  if (plainRoot && stemRow < 0) return false;
  // The classes of the stem and those of the ending row under the head in use, as masks.
  if (plainRoot && !lookup_.StemClassesFrom.empty()) {
    const size_t head = &EndingHead() == &EndingHeadA ? 0 : 1;
    const uint64_t* ending = lookup_.EndingClasses[head].data() + tail * lookup_.EndingClassWords;
    const auto r = static_cast<size_t>(stemRow);
    for (uint32_t k = lookup_.StemClassesFrom[r]; k < lookup_.StemClassesFrom[r + 1]; ++k) {
      const uint16_t number = lookup_.StemClasses[k];
      if ((ending[number / 64] >> (number % 64) & 1) != 0) return true;
    }
    return false;
  }
  const std::string* row = FindEndingRow(std::string("_").append(ending));
  if (row == nullptr) return false;
  const std::string length = std::to_string(root.size());
  std::string stemKey;
  return AnyEndingClass(*row, [&](std::string_view stemClass) {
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
  const std::string* const row = FindEndingRow(key);
  return row == nullptr ? std::string() : *row;
}

const std::string* TGeorgian::FindEndingRow(std::string_view key) const {
  return EndingRow(collation_, Endings, EndingHead(), key);
}

const std::string* EndingRow(const Collation& collation, const TGeoList& endings,
                             const std::string& head, std::string_view key) {
  // Row 0 is the empty-ending row, found by position rather than by search.
  const int i = key == "_" ? 0 : collation.FindNearest(endings, key, head);
  if (i >= endings.Count()) return nullptr;
  const std::string& row = i == 0 ? head : endings.Items[static_cast<size_t>(i)];
  return KeyOf(row) == key ? &row : nullptr;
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
