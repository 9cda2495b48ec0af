// The root filter: the stems whose qualification contains one of the requested codes,
// and for the verb request alone also the first verb roots.
#include <algorithm>

#include "engine/georgian.h"

namespace zelvorin {
namespace {

// The scan stops once more than this many rows have been taken (so at 101).
constexpr int kMaxTakenStems = 100;
// The verb request adds the roots of rows 0 to 1000.
constexpr size_t kVerbRootRows = 1001;

}  // namespace

std::string TGeorgian::FilterRoots(std::string_view request) const {
  RootFilterCuts cuts;
  return FilterRoots(request, cuts);
}

std::string TGeorgian::FilterRoots(std::string_view request, RootFilterCuts& cuts) const {
  cuts = {};
  std::string codes(request);
  if (codes.empty() || codes.back() != ',') codes += ',';
  const std::vector<std::string_view> searchTexts = CommaFields(codes);

  TGeoList found;
  int taken = 0;
  for (const std::string& row : Stems.Items) {
    // The fields of the row followed by a comma: class, length, stem, then the
    // qualification. A row without two commas has no stem field and is passed over.
    const size_t first = row.find(',');
    const size_t second = first == std::string::npos ? first : row.find(',', first + 1);
    if (second == std::string::npos) continue;
    const size_t third = row.find(',', second + 1);
    const std::string_view stemField = std::string_view(row).substr(
        second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
    std::string stem = collation_.CleanWord(stemField);
    if (stem.empty()) continue;
    // The qualification is the rest of the row with a comma after it; a search text holds
    // no comma, so it occurs there exactly when it occurs in the rest of the row.
    const std::string_view qualification =
        third == std::string::npos ? std::string_view() : std::string_view(row).substr(third + 1);
    const bool matches = std::any_of(searchTexts.begin(), searchTexts.end(), [&](auto text) {
      return !text.empty() && qualification.find(text) != std::string_view::npos;
    });
    if (!matches) continue;
    // After the 101 taken the scan goes on only to tell whether the limit cut the answer.
    if (taken > kMaxTakenStems) {
      cuts.Stems = true;
      break;
    }
    found.Add(std::move(stem));
    ++taken;
  }

  if (codes == "zmn,") {
    const size_t rows = std::min(kVerbRootRows, VerbRoots.Items.size());
    cuts.VerbRoots = VerbRoots.Items.size() > kVerbRootRows;
    for (size_t i = 0; i < rows; ++i) {
      // A row without a comma has no root field, and one that begins with a comma has an
      // empty root: neither adds anything.
      const std::vector<std::string_view> fields = CommaFields(VerbRoots.Items[i]);
      if (!fields.empty() && !fields[0].empty()) found.Add(std::string(fields[0]));
    }
  }

  collation_.SortUnique(found);
  std::string text;
  for (const std::string& stem : found.Items) {
    text += stem;
    text += ',';
  }
  return text;
}

}  // namespace zelvorin
