// A compact hash index over the rows of a list: finds the first row whose key equals a
// text, in constant time, storing only row numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zelvorin {

class RowIndex {
 public:
  // keyOf(row) gives the row's key, or a view without data (std::string_view()) for a row
  // that is not to be found: a plain view comes back in registers, which counts when
  // every row's key is asked for.
  using KeyOf = std::string_view (*)(std::string_view row);
  static bool IsKey(std::string_view key) { return key.data() != nullptr; }

  RowIndex() = default;
  // With firstRows, also gives for each row the number of the first row of its key (Find
  // of the row's key), or -1 for a row without one.
  RowIndex(const std::vector<std::string>& rows, KeyOf keyOf,
           std::vector<int32_t>* firstRows = nullptr);

  // The number of the first row whose key equals key, or -1.
  int Find(std::string_view key) const;
  static uint64_t HashOf(std::string_view key) { return Hash(key); }
  // Asks for the memory that Find of a key of this hash (HashOf) reads first, so that
  // lookups asked for before they are made wait for memory side by side.
  void Prefetch(uint64_t hash) const;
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
  // The first slot of a hash: its low 32 bits scaled to the table (rows fit in 32 bits).
  size_t Start(uint64_t hash) const {
    return static_cast<size_t>(((hash & 0xFFFFFFFFu) * slots_.size()) >> 32);
  }
  size_t Next(size_t slot) const { return slot + 1 == slots_.size() ? 0 : slot + 1; }
  // Two bits for every key in a table small enough to stay in the processor's cache: a
  // text whose bits are not both set is no key, and is answered without a probe.
  std::vector<uint64_t> filter_;
  int filterShift_ = 64;
  bool MayHold(uint64_t hash) const;
  void Remember(uint64_t hash);
};

// The hash of texts for the standard containers, which finds a view without making a
// string of it.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TextHashSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// A set of texts, filled and then sealed, answered by a RowIndex over its own texts.
class TextSet {
 public:
  TextSet() = default;
  TextSet(const TextSet&) = delete;  // the index points into texts_
  TextSet& operator=(const TextSet&) = delete;

  // A text met again is not kept twice.
  void Insert(std::string_view text);
  // Builds the index; Insert must not be called afterwards.
  void Seal();
  bool Contains(std::string_view text) const { return index_.Find(text) >= 0; }

 private:
  TextHashSet inserted_;  // until Seal
  std::vector<std::string> texts_;
  RowIndex index_;
};

}  // namespace zelvorin
