// Verb analysis: verb roots with their preverbs, conjugation rows and the preverb rules.
#include "engine/georgian.h"

namespace zelvorin {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The seventh character of the form code of a row written from the grammar.
constexpr char kGrammarRow = '2';

// Whether a conjugation row's form code passes the preverb rules. A code whose first
// four characters are not all decimal digits is malformed lexicon data and gives no form.
// Rows written from the grammar (2 in the seventh place) name the preverb of every
// screeve themselves: they pass, so that a future without a preverb (naxavs, iqneba) and
// a present with one (aRwers, mivdivar) are forms.
bool PassesPreverbRules(std::string_view code, bool hasPreverb) {
  for (size_t p = 0; p < 4; ++p) {
    if (!IsDigit(code[p])) return false;
  }
  if (code.size() > 6 && code[6] == kGrammarRow) return true;
  const int voice = code[0] - '0';
  const int screeve = 10 * (code[2] - '0') + (code[3] - '0');
  if (voice == 1 || voice == 2) {
    if (hasPreverb && screeve >= 1 && screeve <= 3) return false;
    if (!hasPreverb && screeve >= 4 && screeve <= 6) return false;
  }
  if (voice == 3 && hasPreverb && screeve >= 4 && screeve <= 6) return false;
  return true;
}

}  // namespace

std::string TGeorgian::AnalyseVerb(std::string_view preverb, std::string_view prefix,
                                   std::string_view root, std::string_view ending) const {
  std::string codes;
  ForEachVerbRow(preverb, prefix, root, ending,
                 [&codes](std::string_view, std::string_view code) { codes += code; });
  return codes;
}

void TGeorgian::ForEachVerbRow(
    std::string_view preverbText, std::string_view prefixText, std::string_view rootText,
    std::string_view endingText,
    const std::function<void(std::string_view rootRow, std::string_view code)>& visit) const {
  const std::string_view preverb = preverbText.substr(0, collation_.CleanLength(preverbText));
  const std::string_view prefix = prefixText.substr(0, collation_.CleanLength(prefixText));
  const std::string_view root = rootText.substr(0, collation_.CleanLength(rootText));
  const std::string_view ending = endingText.substr(0, collation_.CleanLength(endingText));
  if (root.empty() || VerbRoots.Count() == 0) return;

  std::string rootKey(root);
  rootKey += ',';
  rootKey += preverb;
  rootKey += ',';
  // Every row of this root and preverb stands together from the search position on.
  // (When no row begins with the key, the row the search lands on is none of them.)
  const auto firstRow = [this](const RowIndex& heads, const TGeoList& list,
                               std::string_view key) -> size_t {
    if (heads.Empty()) return static_cast<size_t>(collation_.FindNearest(list, key));
    const int row = heads.Find(key);
    return row < 0 ? list.Items.size() : static_cast<size_t>(row);
  };
  for (size_t i = firstRow(lookup_.VerbRootHeads, VerbRoots, rootKey); i < VerbRoots.Items.size();
       ++i) {
    const std::vector<std::string_view> fields = CommaFields(VerbRoots.Items[i]);
    if (fields.size() < 4 || fields[0] != root || fields[1] != preverb) break;
    const std::string_view letters = fields[3].empty() ? std::string_view("0") : fields[3];
    for (char letter : letters) {
      std::string key(fields[2]);
      key += ',';
      key += prefix;
      key += '_';
      key += ending;
      key += ',';
      const size_t headLength = key.size();
      if (!preverb.empty()) {
        key += letter;
        key += ',';
      }
      const std::string_view head = std::string_view(key).substr(0, headLength);
      size_t k = firstRow(lookup_.ConjugationHeads, Conjugations,
                          lookup_.ConjugationHeads.Empty() ? key : head);
      // The rows of the letter stand together among the few of the class, prefix and
      // ending, after those that sort before them.
      if (!lookup_.ConjugationHeads.Empty()) {
        while (k < Conjugations.Items.size() && Conjugations.Items[k].starts_with(head) &&
               !Conjugations.Items[k].starts_with(key)) {
          ++k;
        }
      }
      for (; k < Conjugations.Items.size(); ++k) {
        const std::string_view row = Conjugations.Items[k];
        if (row.substr(0, key.size()) != key) break;
        const std::string_view code = row.size() > 8 ? row.substr(row.size() - 8) : row;
        if (code.size() < 7 || !PassesPreverbRules(code, !preverb.empty())) continue;
        visit(VerbRoots.Items[i], code);
      }
    }
  }
}

}  // namespace zelvorin
