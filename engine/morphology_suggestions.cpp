// Morphology-guided suggestions: near ending keys, the stem classes that take them and
// the stems of those classes near the root, recombined into candidate words.
#include <algorithm>
#include <charconv>
#include <mutex>

#include "engine/georgian.h"
#include "text/word_distance.h"

namespace zelvorin {
namespace {

// The longest ending, after its "_", that the gate lets through, and the longest text
// before the "_".
constexpr size_t kMaxEndingLength = 14;
constexpr size_t kMaxKeyHeadLength = 5;

// The value of a field written as an integer-to-text conversion writes a non-negative
// number (digits, no leading zero), or nothing.
std::optional<int64_t> DecimalField(std::string_view field) {
  if (field.empty() || (field.size() > 1 && field[0] == '0')) return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size() || value < 0) return std::nullopt;
  return value;
}

// Whether an ending, after its "_", is longer than the gate lets through.
bool EndingTooLong(std::string_view tail) { return tail.size() > kMaxEndingLength; }

// The text before the third comma of a row, or nothing when it has fewer than three.
std::optional<std::string_view> FirstThreeFields(std::string_view row) {
  size_t comma = std::string_view::npos;
  for (int field = 0; field < 3; ++field) {
    comma = row.find(',', comma + 1);
    if (comma == std::string_view::npos) return std::nullopt;
  }
  return row.substr(0, comma);
}

}  // namespace

void TGeorgian::SuggestByMorphology(std::string_view root, std::string_view ending) {
  // Analyse hands over every ending of the word; the long ones are turned away before
  // they are copied, or a long word would cost the square of its length.
  if (EndingTooLong(ending)) return;
  std::string s(1, '_');
  s += ending;
  if (!IsPlausibleEnding(s)) return;
  // root + ending, made when the first candidate is measured against it: a root far
  // longer than any stem has no candidates, and its copy would be as long as the word.
  std::string word;
  // The length window is computed in 64 bits: MaxDistance comes from the host unchecked.
  const int64_t rootLength = static_cast<int64_t>(root.size());
  const std::string keys = NearEndingKeys(s, PrefixLength, MaxDistance);
  // Within one split the stems near the root depend on the class alone, and most
  // classes take many of the near endings: each class is searched once.
  std::vector<std::pair<std::string, std::string>> stemsOfClass;
  const auto nearStems = [&](std::string_view stemClass) -> const std::string& {
    for (const auto& [c, stems] : stemsOfClass) {
      if (c == stemClass) return stems;
    }
    return stemsOfClass
        .emplace_back(stemClass, NearStems(stemClass, root, MaxDistance, rootLength - MaxDistance,
                                           rootLength + MaxDistance, PrefixLength))
        .second;
  };
  for (std::string_view key : CommaFields(keys)) {
    const std::string_view tail = key.substr(std::min<size_t>(1, key.size()));
    const std::string row = FindEnding(key);
    const std::vector<std::string_view> classes = CommaFields(row);
    for (size_t c = 1; c < classes.size(); ++c) {
      for (std::string_view stem : CommaFields(nearStems(classes[c]))) {
        std::string candidate(stem);
        candidate += tail;
        if (word.empty()) word.append(root).append(ending);
        if (WithinDistance(candidate, word, MaxDistance)) Results.Add(std::move(candidate));
      }
    }
  }
}

bool TGeorgian::NearEndingExists(std::string_view s, int32_t maxDistance) const {
  return std::any_of(EndingKeys.Items.begin(), EndingKeys.Items.end(), [&](const std::string& key) {
    return !key.empty() && WithinDistance(key, s, maxDistance);
  });
}

bool TGeorgian::IsPlausibleEnding(std::string_view s) const {
  if (s == "_") return true;
  const size_t underscore = s.find('_');
  const std::string_view head =
      underscore == std::string_view::npos ? std::string_view() : s.substr(0, underscore);
  const std::string_view tail = underscore == std::string_view::npos ? s : s.substr(underscore + 1);
  if (head.size() > kMaxKeyHeadLength || EndingTooLong(tail)) return false;
  return NearEndingExists(s, 1);
}

std::string TGeorgian::NearEndingKeys(std::string_view s, int32_t prefixLength,
                                      int32_t maxDistance) const {
  if (s.empty()) s = "_";
  const std::string head = KeyHead(s);
  std::string result;
  for (const std::string& key : EndingKeys.Items) {
    const std::string keyHead = KeyHead(key);
    const int64_t m =
        std::min<int64_t>({static_cast<int64_t>(head.size()), static_cast<int64_t>(keyHead.size()),
                           int64_t{prefixLength}});
    if (m > 0 && head.compare(0, static_cast<size_t>(m), keyHead, 0, static_cast<size_t>(m)) != 0) {
      continue;
    }
    if (WithinDistance(s, key, maxDistance)) {
      result += key;
      result += ',';
    }
  }
  return result;
}

std::string TGeorgian::NearStems(std::string_view stemClass, std::string_view root,
                                 int32_t maxDistance, int64_t minLength, int64_t maxLength,
                                 int32_t prefixLength) const {
  minLength = std::max<int64_t>(minLength, 1);
  const std::string_view rootHead =
      prefixLength > 0 ? root.substr(0, static_cast<size_t>(prefixLength)) : std::string_view();
  const std::string classKey = std::string(stemClass) + ",";
  std::string result;
  // Only lengths that some row is written under can find a row, so the walk goes over
  // those instead of every number of the window, however wide MaxDistance makes it.
  const std::vector<int64_t>& lengths = StemLengths();
  // Below 4 the mask test holds: the lengths differ by at most 3, or the distance is 4
  // and the row is rejected either way.
  const bool quick = maxDistance < 4;
  const NearIndex& near = Near();
  // The row key the root would have: class, length and root. Only the length changes
  // from one n to the next, so a long root is copied again only when it gains a digit,
  // and its letters are gathered once.
  std::string probe;
  const uint64_t rootMask = quick ? NearIndex::LetterMask(root) : 0;
  for (auto n = std::lower_bound(lengths.begin(), lengths.end(), minLength);
       n != lengths.end() && *n <= maxLength; ++n) {
    const std::string lengthKey = classKey + std::to_string(*n) + ",";
    const std::string searchKey = lengthKey + std::string(rootHead);
    if (probe.size() == lengthKey.size() + root.size()) {
      probe.replace(0, lengthKey.size(), lengthKey);
    } else {
      probe = lengthKey;
      probe += root;
    }
    const uint64_t probeMask = NearIndex::LetterMask(lengthKey) | rootMask;
    for (size_t i = static_cast<size_t>(collation_.FindNearest(Stems, searchKey));
         i < Stems.Items.size(); ++i) {
      const std::string& row = Stems.Items[i];
      if (row.compare(0, searchKey.size(), searchKey) != 0) break;
      if (quick && !NearIndex::MayBeWithin(near.StemKeyMasks[i], probeMask, maxDistance)) continue;
      // A row without a comma after its stem has no row key; it is passed over.
      const std::optional<std::string_view> rowKey = FirstThreeFields(row);
      if (!rowKey || !WithinDistance(probe, *rowKey, maxDistance)) continue;
      result += rowKey->substr(rowKey->rfind(',') + 1);
      result += ',';
    }
  }
  return result;
}

std::string TGeorgian::KeyHead(std::string_view row) {
  const std::string_view key = KeyOf(row);
  return std::string(key.substr(0, key.find('_')));
}

uint64_t TLexicon::NearIndex::LetterMask(std::string_view text) {
  // The 33 letters of the internal coding fall on distinct bits; other bytes may share
  // one, which only weakens the test.
  uint64_t mask = 0;
  for (char c : text) mask |= uint64_t{1} << (static_cast<unsigned char>(c) & 63);
  return mask;
}

namespace {

// Whether at most n bits of x are set; n is small, so the bits are cleared one by one.
bool AtMostBits(uint64_t x, int64_t n) {
  for (int64_t i = 0; i < n && x != 0; ++i) x &= x - 1;
  return x == 0;
}

}  // namespace

bool TLexicon::NearIndex::MayBeWithin(uint64_t a, uint64_t b, int64_t maxDistance) {
  return AtMostBits(a & ~b, maxDistance) && AtMostBits(b & ~a, maxDistance);
}

const TLexicon::NearIndex& TLexicon::Near() const {
  std::call_once(nearOnce_, [this] {
    auto near = std::make_unique<NearIndex>();
    for (size_t i = 0; i < Words.Items.size(); ++i) {
      const std::string& w = Words.Items[i];
      if (near->WordsByLength.size() <= w.size()) near->WordsByLength.resize(w.size() + 1);
      near->WordsByLength[w.size()].emplace_back(NearIndex::LetterMask(w),
                                                 static_cast<uint32_t>(i));
    }
    near->StemKeyMasks.reserve(Stems.Items.size());
    for (const std::string& row : Stems.Items) {
      const std::optional<std::string_view> key = FirstThreeFields(row);
      near->StemKeyMasks.push_back(key ? NearIndex::LetterMask(*key) : 0);
    }
    near_ = std::move(near);
  });
  return *near_;
}

const std::vector<int64_t>& TLexicon::StemLengths() const {
  std::call_once(stemLengthsOnce_, [this] {
    // A search key of class, length and "," matches a row only where the length is a
    // whole field after the first; any class, even one with a comma, is covered.
    std::vector<int64_t> lengths;
    for (const std::string& row : Stems.Items) {
      const std::vector<std::string_view> fields = CommaFields(row);
      for (size_t f = 1; f < fields.size(); ++f) {
        if (const std::optional<int64_t> n = DecimalField(fields[f])) lengths.push_back(*n);
      }
    }
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    stemLengths_ = std::move(lengths);
  });
  return *stemLengths_;
}

}  // namespace zelvorin
