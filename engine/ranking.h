// Suggestions for people: the engine's candidates ranked likeliest first.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelvorin {
class TGeorgian;
}

namespace zelvorin {

// What orders the candidates. Likeliest is what the tool uses; the others stay to
// measure what each key adds (zelvorin-tune).
enum class TieBreak {
  None,                  // WordDistance, then the engine's collation order
  SharedEnding,          // WordDistance, then the longer ending shared with the word first
  SwapThenSharedEnding,  // WordDistance, then a swap of neighbours first, then SharedEnding
  Likeliest,             // the keys of RankCandidates below
};

// The settings of a suggestion request. The defaults were chosen with zelvorin-tune on
// single-edit misspellings of dictionary forms: no prefix requirement with distance 2
// finds the most intended words; a shared prefix loses every misspelling of the first
// letters, and distance 3 only adds candidates. With the single edits and Likeliest the
// intended word comes first for 92% and among the first five for 99% of 4,000 of them;
// on misspellings of the words of running text (tools/measure_ud_suggestions.py) 82% and
// 98%.
struct RankingSettings {
  int32_t PrefixLength = 0;
  int32_t MaxDistance = 2;
  int32_t UseEndingHeadB = 1;  // the head row a freshly loaded engine holds
  size_t Max = 10;             // candidates shown
  TieBreak Second = TieBreak::Likeliest;
  // Also offer the words one edit away that only the analysis accepts (see Suggester).
  bool SingleEdits = true;
};

// The number of final characters two words have in common.
size_t CommonEndingLength(std::string_view a, std::string_view b);
// Whether b is a with two neighbouring letters swapped. WordDistance counts such a swap
// as 2, like any two replaced letters, though it is one slip of the fingers.
bool IsNeighbourSwap(std::string_view a, std::string_view b);

// How a candidate differs from the word typed, when it is by one slip.
enum class Slip {
  Same,
  Swap,      // two neighbouring letters swapped
  Missing,   // the word lacks a letter of the candidate
  KeyWrong,  // one letter replaced by one of a neighbouring key or the same key shifted
  Wrong,     // one letter replaced by another
  Extra,     // the word has a letter too many
  Several,   // anything else
};
Slip SlipOf(std::string_view candidate, std::string_view word);

// The costs of the Likeliest order, in quarters of the natural logarithm of how much
// less likely a candidate is than the likeliest. A swap or a missing letter costs
// nothing; a wrong letter of a neighbouring key 6 (about one in 4.5); another wrong
// letter or one too many 8 (one in 7.4: each is one of 33 letters, but they are the
// commonest slips of all); anything else 24.
int SlipCost(Slip slip);
// A form of an ending whose share (ReadingKeys::Share) is share in a thousand:
// 2 ln(1001 / (share + 1)), rounded: the bare stem 0, a common case ending about 2 or 3,
// an ending the dictionary never lists 14. The share counts at half its logarithm, as
// the square root of the odds: it tells how often the dictionary lists the forms of an
// ending, which follows only in part how often texts write them.
int EndingCost(int share);

// Whether a word is one of the few hundred commonest of Georgian texts (da, rom, aris,
// iyo, me, ase, ufro ...): texts write each of them far more often than nearly any form
// one letter away from it, so that a slip near one most likely meant it.
bool IsFrequentWord(std::string_view word);
// What a frequent word takes off a candidate's cost, in the same quarters of a nat: 12,
// twenty times likelier. On misspellings of running text a third of the misses were such
// words ranked below a rarer form; 4 and 8 left some of them, more changed nothing.
inline constexpr int kFrequentWordBonus = 12;

// The internal coding letters are the keys of the Georgian keyboard layout, on the Latin
// positions (capitals are the shifted keys). Whether b is a's key shifted or unshifted, or
// a key next to it in the same row or the rows above and below.
bool AreKeyboardNeighbours(char a, char b);

// The edit distance with neighbour swaps (optimal string alignment): insertions,
// deletions, replacements and swaps of neighbouring letters cost 1 each.
int SwapEditDistance(std::string_view a, std::string_view b);

// Orders candidates for word (Likeliest):
//   1. SwapEditDistance to the word (a swap costs 1, where WordDistance counts 2);
//   2. at equal distance, the cost of the candidate (SlipCost + EndingCost): how unlikely
//      the slip is that makes the word of it, and how seldom texts write a form of its
//      ending. Leaving a letter out or swapping two is one slip whatever the letters,
//      while a wrong or an extra letter is one of 33, so for a given word typed the
//      first two are the likelier; but the grammar gives nearly every stem some hundreds
//      of endings, most of which texts seldom write, so a misspelling is often a missing
//      letter from a rare form (kompiuterisa, a particle or an old plural) and a wrong
//      one from the common form that was meant. The two costs are the logarithms of the
//      odds, so that they add up: a much commoner ending outweighs a likelier slip, and a
//      likelier slip an ending barely commoner; one of the commonest words
//      (IsFrequentWord) takes kFrequentWordBonus off its cost;
//   3. a word of the lexicon or the personal dictionary before one that only the
//      analysis accepts or builds (known is passed the lookup; nullptr: all known);
//   4. the commoner ending (ReadingKeys::Share), where the costs round alike;
//   5. the one with fewer marked pieces (MarkedPieces): a plain case form before one
//      with a particle or the copula;
//   6. the longer ending shared with the word (Georgian words differ mostly in their
//      endings, so a shared ending keeps the word's form);
//   7. the collation order the engine returns (kept by a stable sort).
// The ending's cost and keys 3 to 5 need the engine (known); without it they are equal
// for all. The other TieBreak values order by WordDistance and their own keys, then
// collation.
// Drops the word itself; keeps at most max.
std::vector<std::string> RankCandidates(std::string_view word, std::vector<std::string> candidates,
                                        size_t max, TieBreak second = TieBreak::Likeliest,
                                        TGeorgian* known = nullptr);

// What the readings of a word tell of how common it is.
struct ReadingKeys {
  int Marks;  // MarkedPieces
  // Of the forms that the stems taking the ending of the word's commonest reading make
  // with it, how many in a thousand the dictionary lists: the case table's column wili
  // (its third field, which the analysis does not read), written by the importer. The
  // empty ending counts kShareOfBareStems: the bare stem is the headword of the stems
  // that take it (deda, a closed-class word), except the bare consonant stem of a
  // modifier (axal before its noun), which counts kShareOfOtherWords. A verb form, a word without a
  // nominal reading and an ending without a share count kShareOfOtherWords, about that of a common
  // case ending (-s 392, -ma 243), so that the key neither prefers nor drops them; so does every
  // word of a case table without the column.
  int Share;
};
constexpr int kShareOfBareStems = 1000;
constexpr int kShareOfOtherWords = 300;
ReadingKeys ReadingKeysOf(TGeorgian& engine, std::string_view word);

// The pieces of the plainest reading of word that mark a rarer form: the particles (-c,
// -ve, -Ra, -o), the extended and old plural forms (-sa, -ni, -Ta) and the enclitic
// copula, as the columns nawilaki, forma and meSveli of the case table give them; 0 for a
// verb form, a bare stem or a word without an analysis. The grammar puts the particles
// and the copula on nearly every case form, so a misspelling is often one letter from
// such a form as well as from the plain form it was meant to be, which texts use far more.
int MarkedPieces(TGeorgian& engine, std::string_view word);

// Every text one edit from word (a letter replaced, left out, put in, or two neighbours
// swapped), letters from alphabet, each once, without the word itself; texts of fewer
// than two characters are left out, since every one-letter text passes the check.
std::vector<std::string> SingleEdits(std::string_view word, std::string_view alphabet);

// Runs of kLength letters of the lexicon's words, a word's edges included: a text holding
// a run that no word holds is very seldom a word, so most single edits need no analysis.
class LetterRuns {
 public:
  static constexpr size_t kLength = 3;
  explicit LetterRuns(const TGeorgian& engine);
  bool MayBeWord(std::string_view text) const;

 private:
  static constexpr size_t kCodes = 35;
  static constexpr size_t kRuns = [] {
    size_t runs = 1;
    for (size_t i = 0; i < kLength; ++i) runs *= kCodes;
    return runs;
  }();
  // Calls f with the number of each run of text until f returns false.
  template <typename F>
  bool ForEachRun(std::string_view text, F&& f) const;
  uint8_t code_[256] = {};
  std::unique_ptr<std::bitset<kRuns>> seen_;
};

// Suggest with the morphology-guided candidates, ranked. With SingleEdits the words one
// edit away that the check accepts join them: Suggest finds the near words of the lists
// and recombines noun stems and endings, but a verb form or any other form that only the
// analysis accepts it cannot find. Those single edits that LetterRuns passes and that
// are not candidates already are checked with CheckWord. A word of more than
// kMostEditedLetters gets no single edits: their number and length grow with the word,
// so their cost with its square, and no word of the lexicon is half as long.
class Suggester {
 public:
  static constexpr size_t kMostEditedLetters = 64;
  Suggester(TGeorgian& engine, RankingSettings settings);
  ~Suggester();
  std::vector<std::string> Suggestions(std::string_view word);
  // The first max of the same ranking, for callers that show fewer than Settings().Max.
  std::vector<std::string> Suggestions(std::string_view word, size_t max);
  const RankingSettings& Settings() const { return settings_; }

 private:
  TGeorgian& engine_;
  RankingSettings settings_;
  std::string alphabet_;
  std::unique_ptr<LetterRuns> runs_;  // built at the first request
};

}  // namespace zelvorin
