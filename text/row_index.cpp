// A compact hash index over the rows of a list.
#include "text/row_index.h"

namespace zelvorin {

uint64_t RowIndex::Hash(std::string_view s) {
  // FNV-1a with a final mix: short texts of a small alphabet spread well.
  uint64_t h = 1469598103934665603ull;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h ^ (h >> 29);
}

RowIndex::RowIndex(const std::vector<std::string>& rows, KeyOf keyOf)
    : rows_(&rows), keyOf_(std::move(keyOf)) {
  size_t size = 16;
  while (size < rows.size() * 2) size *= 2;
  slots_.assign(size, Slot{});
  mask_ = size - 1;
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::optional<std::string_view> key = keyOf_(rows[r]);
    if (!key) continue;
    const uint64_t hash = Hash(*key);
    const auto check = static_cast<uint32_t>(hash >> 32);
    for (uint64_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
      Slot& entry = slots_[slot];
      if (entry.Row == 0) {
        entry = {static_cast<uint32_t>(r + 1), check};
        break;
      }
      // An earlier row with the same key keeps its place: the first row wins.
      if (entry.Check == check && *keyOf_((*rows_)[entry.Row - 1]) == *key) break;
    }
  }
}

int RowIndex::Find(std::string_view key) const {
  if (slots_.empty()) return -1;
  const uint64_t hash = Hash(key);
  const auto check = static_cast<uint32_t>(hash >> 32);
  for (uint64_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
    const Slot& entry = slots_[slot];
    if (entry.Row == 0) return -1;
    if (entry.Check == check && *keyOf_((*rows_)[entry.Row - 1]) == key) {
      return static_cast<int>(entry.Row - 1);
    }
  }
}

}  // namespace zelvorin
