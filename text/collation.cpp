// Georgian alphabet order of the internal coding: collation, sorting, the halving search,
// and the input filter CleanWord.
#include "text/collation.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "text/geo_config.h"
#include "text/geo_list.h"

namespace zelvorin {

Collation::Collation(const TGeoConfig& config) {
  for (int b = 0; b < 256; ++b) letter_[b] = static_cast<int8_t>(config.InternalLetter(b));
  std::array<int, 256> order{};
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [this](int a, int b) {
    return LetterBefore(static_cast<unsigned char>(a), static_cast<unsigned char>(b));
  });
  for (int r = 0; r < 256; ++r) rank_[order[r]] = static_cast<uint8_t>(r);
}

bool Collation::LetterBefore(unsigned char a, unsigned char b) const {
  const int la = letter_[a];
  const int lb = letter_[b];
  if (la >= 1 && lb >= 1) {
    bool r = la < lb;
    if (la > 33 && lb <= 33) r = true;
    if (la <= 33 && lb > 33) r = false;
    if (a == '_' && b != '_') r = true;
    if (a != '_' && b == '_') r = false;
    return r;
  }
  if (la == 0 && lb >= 1) return true;
  if (la >= 1 && lb == 0) return false;
  return a < b;
}

namespace {

template <class Word>
Word Load(const char* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The place, in memory order, of the first byte of two machine words that differs.
template <class Word>
size_t DifferingByte(Word x, Word y) {
  const Word d = x ^ y;
  const int bit =
      std::endian::native == std::endian::little ? std::countr_zero(d) : std::countl_zero(d);
  return static_cast<size_t>(bit) / 8;
}

// The place of the first byte at which a and b differ, of their first n, or n. A machine
// word at a time: the last word read overlaps the one before, whose bytes were equal.
size_t FirstDifference(const char* a, const char* b, size_t n) {
  if (n >= 8) {
    for (size_t i = 0;; i += 8) {
      i = std::min(i, n - 8);
      const auto x = Load<uint64_t>(a + i), y = Load<uint64_t>(b + i);
      if (x != y) return i + DifferingByte(x, y);
      if (i + 8 == n) return n;
    }
  }
  if (n >= 4) {
    for (const size_t i : {size_t{0}, n - 4}) {
      const auto x = Load<uint32_t>(a + i), y = Load<uint32_t>(b + i);
      if (x != y) return i + DifferingByte(x, y);
    }
    return n;
  }
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

int Collation::CompareWords(std::string_view a, std::string_view b) const {
  const size_t n = std::min(a.size(), b.size());
  // The ranks are a permutation of the bytes: only the first byte that differs needs
  // its rank.
  const size_t i = FirstDifference(a.data(), b.data(), n);
  if (i < n) {
    return rank_[static_cast<unsigned char>(a[i])] < rank_[static_cast<unsigned char>(b[i])] ? -1
                                                                                             : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int Collation::CompareItems(const TGeoList& list, int i, int j) const {
  return CompareWords(list.Get(i), list.Get(j));
}

void Collation::SortUnique(TGeoList& list) const {
  if (list.Count() < 2) return;
  std::sort(list.Items.begin(), list.Items.end(),
            [this](const std::string& a, const std::string& b) { return CompareWords(a, b) < 0; });
  list.Items.erase(std::unique(list.Items.begin(), list.Items.end()), list.Items.end());
}

int Collation::FindNearest(const TGeoList& list, std::string_view word) const {
  return FindNearest(list, word, list.Items.empty() ? std::string_view() : list.Items[0]);
}

int Collation::FindNearest(const TGeoList& list, std::string_view word,
                           std::string_view first) const {
  if (list.Count() == 0) return 0;
  int lo = 0;
  int hi = list.Count() - 1;
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    if (CompareWords(word, list.Items[static_cast<size_t>(mid)]) == 1) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  // The halving never reads item 0: only this last comparison can meet it.
  const int atLo = CompareWords(word, lo == 0 ? first : list.Items[static_cast<size_t>(lo)]);
  int result = atLo == 0 ? lo : hi;
  if (lo == 0 && atLo == -1) result = 0;
  return result;
}

size_t Collation::CleanLength(std::string_view text) const {
  size_t n = 0;
  while (n < text.size()) {
    const auto c = static_cast<unsigned char>(text[n]);
    if (!IsLetter(c) && !IsHyphenationMark(c)) break;
    ++n;
  }
  return n;
}

std::string Collation::CleanWord(std::string_view text) const {
  return std::string(text.substr(0, CleanLength(text)));
}

}  // namespace zelvorin
