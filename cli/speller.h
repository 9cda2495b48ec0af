// The verdict on one word of a text, as the check and the ispell pipe report it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zelvorin {
class TGeorgian;
}

namespace zelvorin::cli {

class PersonalDictionary;

// Longer runs of letters are no words: misspelt at once, without analysis or
// suggestions.
inline constexpr size_t kLongestWord = 200;

enum class Verdict {
  Known,     // a one-letter word, or a word of the lexicon, the personal dictionary or the session
  Analysed,  // accepted by the morphological analysis; Root names its stem
  Misspelt,
};

struct WordVerdict {
  Verdict Kind = Verdict::Misspelt;
  std::string Root;  // the stem of the first analysis, once RootOf has asked for it
  bool RootKnown = false;
};

// The remembered verdicts: an open-addressing table of entry numbers over entries that
// keep their places (a verdict handed out stays valid until Clear), so that a lookup
// reads one slot and one entry, and a word met for the first time costs no allocation of
// a node.
class VerdictMemory {
 public:
  // The verdict remembered for word, or nullptr.
  WordVerdict* Find(std::string_view word);
  // The verdict of word, a new default one when none is remembered.
  WordVerdict& operator[](std::string_view word);
  void Erase(std::string_view word);
  void Clear();
  // The words remembered.
  size_t Size() const { return live_; }

 private:
  struct Entry {
    std::string Word;
    WordVerdict Verdict;
    bool Erased = false;
  };
  // An entry number + 1 (0: free) and bits of the word's hash.
  struct Slot {
    uint32_t Entry = 0;
    uint32_t Check = 0;
  };
  static uint64_t Hash(std::string_view word);
  // The slot that holds word's live entry, or the free slot where the search ended.
  Slot& Place(std::string_view word, uint64_t hash);
  void Grow();

  std::deque<Entry> entries_;
  std::vector<Slot> slots_;  // a power of two, at least twice the entries
  size_t live_ = 0;
};

class Speller {
 public:
  Speller(TGeorgian& engine, bool allowAnalysis, int32_t useEndingHeadB = 1);

  // The verdict on a word in the internal coding; hyphenation marks in it are ignored.
  // Verdicts are remembered, since texts repeat their words (up to kMostRemembered,
  // then forgotten all at once).
  const WordVerdict& Check(std::string_view word);
  // Tells the speller that Check of the word is to come soon: the memory that its
  // lookup reads first is asked for now, so that it is at hand then.
  void Prefetch(std::string_view word) const;
  // The stem of an analysed word, from the first analysis that accepts it.
  const std::string& RootOf(std::string_view word);
  // Accepts a word until the speller is destroyed.
  void AcceptForSession(std::string_view word);
  // Adds a word to the personal dictionary and saves it at once; without one (see
  // SaveAdditionsTo), to the engine's CustomWords alone.
  void AddToDictionary(std::string_view word);
  // The dictionary that AddToDictionary saves to, or null for none.
  void SaveAdditionsTo(PersonalDictionary* dictionary) { dictionary_ = dictionary; }

  TGeorgian& Engine() { return engine_; }

  static constexpr size_t kMostRemembered = size_t{1} << 16;

 private:
  TGeorgian& engine_;
  PersonalDictionary* dictionary_ = nullptr;
  bool allowAnalysis_;
  int32_t useEndingHeadB_;
  // The word without its hyphenation marks, when it has any.
  std::string_view Clean(std::string_view written);
  std::string clean_;
  std::unordered_set<std::string> session_;
  VerdictMemory verdicts_;
};

// The stem named in description lines: the value of the first "=fuZe" line.
std::string StemOfDescription(const std::vector<std::string>& lines);

}  // namespace zelvorin::cli
