// A compact hash index over the rows of a list.
#include "text/row_index.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace zelvorin {

namespace {

uint64_t Load64(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

uint64_t Load32(const char* p) {
  uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

// One multiplication and shift per machine word of the text.
uint64_t Mix(uint64_t h, uint64_t word) {
  h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 31);
}

// The machine word of the filter that holds both bits of a hash, and the two bits, from
// bits the slot and check do not use alone: one word, so that a probe reads one place.
std::pair<uint64_t, uint64_t> FilterBits(uint64_t hash, int shift) {
  const uint64_t mixed = hash * 0x9E3779B97F4A7C15ull;
  const uint64_t bits = uint64_t{1} << (mixed >> 32 & 63) | uint64_t{1} << (mixed >> 38 & 63);
  return {mixed >> shift >> 6, bits};
}

}  // namespace

uint64_t RowIndex::Hash(std::string_view s) {
  // Eight bytes at a time; the last word of a text may overlap the one before it, and
  // the length taken first tells such texts apart. The final steps spread every bit to
  // the slot, check and filter bits.
  const char* p = s.data();
  const size_t n = s.size();
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8) h = Mix(h, Load64(p + i));
    h = Mix(h, Load64(p + n - 8));
  } else if (n >= 4) {
    h = Mix(h, Load32(p) | Load32(p + n - 4) << 32);
  } else if (n > 0) {
    const auto at = [p](size_t i) -> uint64_t { return static_cast<unsigned char>(p[i]); };
    h = Mix(h, at(0) | at(n / 2) << 8 | at(n - 1) << 16);
  }
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

bool RowIndex::MayHold(uint64_t hash) const {
  const auto [word, bits] = FilterBits(hash, filterShift_);
  return (filter_[word] & bits) == bits;
}

void RowIndex::Remember(uint64_t hash) {
  const auto [word, bits] = FilterBits(hash, filterShift_);
  filter_[word] |= bits;
}

RowIndex::RowIndex(const std::vector<std::string>& rows, KeyOf keyOf,
                   std::vector<int32_t>* firstRows)
    : rows_(&rows), keyOf_(keyOf) {
  if (firstRows != nullptr) firstRows->assign(rows.size(), -1);
  // Three slots for every two rows: probes stay short, and the filter turns most texts
  // that are no key away before they probe.
  const size_t size = std::max<size_t>(16, rows.size() + rows.size() / 2);
  slots_.assign(size, Slot{});
  // Sixteen filter bits a row: about one text in a hundred that is no key gets through.
  int bits = 10;
  while ((size_t{1} << bits) < rows.size() * 16) ++bits;
  filter_.assign((size_t{1} << bits) / 64, 0);
  filterShift_ = 64 - bits;
  // The keys of the rows a few places ahead are hashed early and their slot and filter
  // word asked for, so that the table, far larger than the cache, is read while the rows
  // before them are placed.
  constexpr size_t kAhead = 8;
  struct Ahead {
    std::string_view Key;
    uint64_t Hash = 0;
  };
  std::array<Ahead, kAhead> ahead{};
  const auto prepare = [&](size_t r) {
    Ahead& a = ahead[r % kAhead];
    a.Key = keyOf_(rows[r]);
    if (!IsKey(a.Key)) return;
    a.Hash = Hash(a.Key);
    __builtin_prefetch(&slots_[Start(a.Hash)], 1);
    __builtin_prefetch(&filter_[FilterBits(a.Hash, filterShift_).first], 1);
  };
  for (size_t r = 0; r < rows.size() && r < kAhead; ++r) prepare(r);
  for (size_t r = 0; r < rows.size(); ++r) {
    const Ahead a = ahead[r % kAhead];
    if (r + kAhead < rows.size()) prepare(r + kAhead);
    const std::string_view key = a.Key;
    if (!IsKey(key)) continue;
    const uint64_t hash = a.Hash;
    const auto check = static_cast<uint32_t>(hash >> 32);
    Remember(hash);
    for (size_t slot = Start(hash);; slot = Next(slot)) {
      Slot& entry = slots_[slot];
      if (entry.Row == 0) entry = {static_cast<uint32_t>(r + 1), check};
      // An earlier row with the same key keeps its place: the first row wins.
      if (entry.Row == r + 1 || (entry.Check == check && keyOf_((*rows_)[entry.Row - 1]) == key)) {
        if (firstRows != nullptr) (*firstRows)[r] = static_cast<int32_t>(entry.Row - 1);
        break;
      }
    }
  }
}

void RowIndex::Prefetch(uint64_t hash) const {
  if (slots_.empty()) return;
  __builtin_prefetch(&filter_[FilterBits(hash, filterShift_).first]);
  __builtin_prefetch(&slots_[Start(hash)]);
}

int RowIndex::Find(std::string_view key) const {
  if (slots_.empty()) return -1;
  const uint64_t hash = Hash(key);
  if (!MayHold(hash)) return -1;
  const auto check = static_cast<uint32_t>(hash >> 32);
  for (size_t slot = Start(hash);; slot = Next(slot)) {
    const Slot& entry = slots_[slot];
    if (entry.Row == 0) return -1;
    if (entry.Check == check && keyOf_((*rows_)[entry.Row - 1]) == key) {
      return static_cast<int>(entry.Row - 1);
    }
  }
}

void TextSet::Insert(std::string_view text) {
  if (!inserted_.contains(text)) inserted_.emplace(text);
}

void TextSet::Seal() {
  texts_.reserve(inserted_.size());
  while (!inserted_.empty()) {
    texts_.push_back(std::move(inserted_.extract(inserted_.begin()).value()));
  }
  inserted_ = {};
  index_ = RowIndex(texts_, [](std::string_view t) { return t; });
}

}  // namespace zelvorin
