// Georgian alphabet order of the internal coding: collation, sorting, the halving search,
// and the input filter CleanWord.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvorin {

class TGeoConfig;
class TGeoList;

inline bool IsHyphenationMark(unsigned char c) { return c == 30 || c == 31 || c == 172; }

// Collation of texts by the letter numbers of the internal coding (code class 1).
class Collation {
 public:
  explicit Collation(const TGeoConfig& config);

  // The class-1 letter number of a byte, 0 when class 1 does not hold it.
  int LetterNumber(unsigned char c) const { return letter_[c]; }
  // One of the 33 letters of the alphabet.
  bool IsLetter(unsigned char c) const { return letter_[c] >= 1 && letter_[c] <= 33; }

  bool LetterBefore(unsigned char a, unsigned char b) const;
  // -1, 0 or 1: the collation order of two texts.
  int CompareWords(std::string_view a, std::string_view b) const;
  int CompareItems(const TGeoList& list, int i, int j) const;
  // Sorts in collation order and drops byte-equal duplicates; Line is not touched.
  void SortUnique(TGeoList& list) const;
  // Halving search: in a sorted list, the first item that does not sort before word
  // (the last index when every item does; 0 for an empty list).
  int FindNearest(const TGeoList& list, std::string_view word) const;
  // The same search with first read in place of item 0.
  int FindNearest(const TGeoList& list, std::string_view word, std::string_view first) const;
  // The longest leading run of letters and hyphenation marks.
  std::string CleanWord(std::string_view text) const;
  size_t CleanLength(std::string_view text) const;

 private:
  std::array<int8_t, 256> letter_{};
  // rank_[a] < rank_[b] exactly when LetterBefore(a, b): the byte order as one table.
  std::array<uint8_t, 256> rank_{};
};

}  // namespace zelvorin
