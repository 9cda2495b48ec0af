// A compact hash index over the rows of a list: finds the first row whose key equals a
// text, in constant time, storing only row numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvorin {

class RowIndex {
 public:
  // keyOf(row) gives the row's key, or nullopt for a row that is not to be found.
  using KeyOf = std::function<std::optional<std::string_view>(std::string_view)>;

  RowIndex() = default;
  RowIndex(const std::vector<std::string>& rows, KeyOf keyOf);

  // The number of the first row whose key equals key, or -1.
  int Find(std::string_view key) const;
  bool Empty() const { return slots_.empty(); }

 private:
  static uint64_t Hash(std::string_view s);

  const std::vector<std::string>* rows_ = nullptr;
  KeyOf keyOf_;
  // Each slot holds a row number + 1 (0: free) and bits of its key's hash, so that most
  // probes of other keys are answered without looking at a row.
  struct Slot {
    uint32_t Row = 0;
    uint32_t Check = 0;
  };
  std::vector<Slot> slots_;
  uint64_t mask_ = 0;
};

}  // namespace zelvorin
