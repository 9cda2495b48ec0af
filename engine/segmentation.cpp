// The segmentation driver: every cut of a word into preverb, prefix, root and ending,
// handed to the nominal and verbal analysers.
//
// The cuts are those of the walk i = 1 .. n-1, j = i .. n, k = j+1 .. n+1 (preverb
// w[1, i), prefix w[i, j), root w[j, k), ending w[k, n]), written here with 0-based
// bounds a = i-1, b = j-1, c = k-1. The walk over all of them is cubic in the word's
// length, and nearly all of them fail. Analyse visits, in the same order, only the cuts
// that the lexicon index cannot rule out, so Results ends as after the full walk.
//
// What rules a cut out: the nominal analysis needs an ending key of EndingKeys and a
// Stems row longer than the root. The verbal analysis cleans each piece (CleanWord) and
// needs the cleaned root and preverb to be those of a VerbRoots row, and the cleaned
// prefix and ending to be those of some Conjugations key. A piece that starts at p is
// cleaned to end at run[p], the first position from p on that holds neither a letter nor
// a hyphenation mark; past run[p] every longer piece cleans to the same text.
//
// What the walk knows of each position of the word it keeps as sets of positions, an
// eighth of a byte each: a word may be as long as the host's text, and a table of
// machine words per character would cost many times the text.
#include <algorithm>
#include <bit>
#include <unordered_map>

#include "engine/georgian.h"

namespace zelvorin {

const TLexicon::AnalysisIndex& TLexicon::Index() const {
  if (index_) return *index_;
  auto index = std::make_unique<AnalysisIndex>();
  for (const std::string& key : EndingKeys.Items)
    index->LongestEndingKey = std::max(index->LongestEndingKey, key.size());
  for (const std::string& row : Stems.Items)
    index->LongestStemRow = std::max(index->LongestStemRow, row.size());
  std::vector<std::string_view> roots, verbEndings;
  // AnalyseVerb reads only rows of four fields or more.
  for (const std::string& row : VerbRoots.Items) {
    const std::vector<std::string_view> fields = CommaFields(row);
    if (fields.size() < 4) continue;
    roots.push_back(fields[0]);
    index->Preverbs.Insert(fields[1]);
    index->RootPreverbs.Insert(std::string(fields[0]) + "," + std::string(fields[1]));
    index->LongestRoot = std::max(index->LongestRoot, fields[0].size());
    index->LongestPreverb = std::max(index->LongestPreverb, fields[1].size());
  }
  // A row begins with class "," prefix "_" ending "," when its text after the first
  // comma begins with prefix "_" ending ",". A cleaned piece holds neither "_" nor ","
  // (they are no letters), so only the prefix before the first "_" and the ending from
  // there to the next comma can be met.
  for (const std::string& row : Conjugations.Items) {
    const size_t first = row.find(',');
    if (first == std::string::npos) continue;
    const std::string_view rest = std::string_view(row).substr(first + 1);
    const size_t u = rest.find('_');
    if (u == std::string_view::npos) continue;
    index->Prefixes.Insert(rest.substr(0, u));
    index->LongestPrefix = std::max(index->LongestPrefix, u);
    const size_t comma = rest.find(',', u + 1);
    if (comma == std::string_view::npos) continue;
    verbEndings.push_back(rest.substr(u + 1, comma - u - 1));
    index->LongestVerbEnding = std::max(index->LongestVerbEnding, comma - u - 1);
  }
  for (TextSet* set : {&index->Preverbs, &index->RootPreverbs, &index->Prefixes}) {
    set->Seal();
  }
  index->RootHeads = TextTrie(roots, TextTrie::Reading::FromStart);
  index->VerbEndingTails = TextTrie(verbEndings, TextTrie::Reading::FromEnd);
  index_ = std::move(index);
  return *index_;
}

namespace {

bool Holds(const TextSet& set, size_t longest, std::string_view text) {
  return text.size() <= longest && set.Contains(text);
}

// A set of the positions 0 .. last whose first member from a position on is found in a
// few steps: a bit for each position, and above those a bit for each machine word of the
// level below that holds any. The last position is always a member. A set of at most 64
// positions is one machine word of its own, so that the cuts of a word of usual length
// take no memory from the heap.
class PositionSet {
 public:
  explicit PositionSet(size_t last) {
    if (last >= 64) {
      for (size_t count = last + 1;; count = (count + 63) / 64) {
        levels_.emplace_back((count + 63) / 64);
        if (count <= 64) break;
      }
    }
    Insert(last);
  }

  void Insert(size_t p) {
    if (levels_.empty()) {
      small_ |= uint64_t{1} << p;
      return;
    }
    for (std::vector<uint64_t>& level : levels_) {
      level[p / 64] |= uint64_t{1} << (p % 64);
      p /= 64;
    }
  }

  bool Contains(size_t p) const {
    const uint64_t word = levels_.empty() ? small_ : levels_[0][p / 64];
    return (word >> (p % 64) & 1) != 0;
  }

  // The first member at p or after; p must not pass the last position.
  size_t Next(size_t p) const {
    if (levels_.empty()) {
      return static_cast<size_t>(std::countr_zero(small_ & (~uint64_t{0} << p)));
    }
    size_t level = 0;
    for (;;) {
      const uint64_t bits = levels_[level][p / 64] & (~uint64_t{0} << (p % 64));
      if (bits != 0) {
        p = p / 64 * 64 + static_cast<size_t>(std::countr_zero(bits));
        break;
      }
      // The rest of this machine word is empty: look for the next one above.
      p = p / 64 + 1;
      ++level;
    }
    for (; level > 0; --level) {
      p = p * 64 + static_cast<size_t>(std::countr_zero(levels_[level - 1][p]));
    }
    return p;
  }

 private:
  uint64_t small_ = 0;  // the set, when levels_ is empty
  std::vector<std::vector<uint64_t>> levels_;
};

}  // namespace

// The cuts of one word that the index cannot rule out.
class TGeorgian::WordCuts {
 public:
  using Tuple = WordCutTuple;

  WordCuts(TGeorgian& engine, std::string_view word)
      : index_(engine.Index()),
        word_(word),
        n_(word.size()),
        breaks_(n_),
        endings_(n_ + 1),
        rootStarts_(n_) {
    for (size_t p = 0; p < n_; ++p) {
      const auto ch = static_cast<unsigned char>(word[p]);
      if (!engine.Alphabet().IsLetter(ch) && !IsHyphenationMark(ch)) breaks_.Insert(p);
    }
    // The places c whose cleaned ending ends some conjugation key. The ending from c is
    // the piece up to Run(c): from each break (and the end) the trie reads back to the
    // break before it.
    for (size_t end = 0, start = 0; end <= n_; start = ++end) {
      end = Run(end);
      index_.VerbEndingTails.ForEachMember(word_.substr(start, end - start),
                                           [&](size_t length, size_t) {
                                             if (end - length >= 1) endings_.Insert(end - length);
                                             return true;
                                           });
    }
    // The places b where a root of some verb can start, with a fitting ending after it.
    std::vector<size_t> ends;
    for (size_t b = 0; b < n_; ++b) {
      ends.clear();
      RootEnds(b, nullptr, false, ends);
      if (!ends.empty()) rootStarts_.Insert(b);
    }
  }

  // False when no cut can be a verb form: no place where a verb root can start with a
  // fitting ending after it. VerbTuples is empty then.
  bool MayHoldVerbForm() const { return NextRootStart(0) < n_; }

  // Every cut in walk order whose analysis may add to Results.
  template <class Visit>
  void ForEachCut(bool withVerbs, Visit&& visit) {
    std::vector<size_t> ends;
    // The nominal analysis sees the cuts without preverb and prefix: c is the root's
    // length, n - c + 1 the ending key's.
    const size_t nounFrom =
        index_.LongestEndingKey >= n_ + 1 ? 1 : n_ + 1 - index_.LongestEndingKey;
    const size_t nounTo = std::min(n_, index_.LongestStemRow - 1);
    const bool nouns = index_.LongestEndingKey > 0 && index_.LongestStemRow > 1;
    ForEachPreverb(withVerbs, [&](size_t a, const std::string_view* preverb) {
      ForEachPrefix(a, preverb != nullptr, [&](size_t b, bool verbs) {
        ends.clear();
        if (verbs) RootEnds(b, preverb, true, ends);
        if (a == 0 && b == 0 && nouns) {
          const size_t verbEnds = ends.size();
          for (size_t c = nounFrom; c <= nounTo; ++c) ends.push_back(c);
          std::inplace_merge(ends.begin(), ends.begin() + static_cast<ptrdiff_t>(verbEnds),
                             ends.end());
          ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
        }
        for (size_t c : ends) visit(a, b, c);
        return true;
      });
    });
  }

  // Every distinct cleaned (preverb, prefix, root, ending) of the cuts that may be verb
  // forms: what the verbal analysis of any cut can see. Ranges of cuts whose pieces
  // clean to the same texts are taken once.
  std::vector<Tuple> VerbTuples() {
    std::vector<Tuple> tuples;
    StringSet seen;
    std::string key;
    const auto emit = [&](std::string_view preverb, std::string_view prefix, std::string_view root,
                          std::string_view ending) {
      // Without breaks every cut cleans to pieces of its own lengths: none repeats.
      if (Run(0) == n_) {
        tuples.push_back({preverb, prefix, root, ending});
        return;
      }
      key.assign(preverb).append(",").append(prefix).append(",").append(root).append(",").append(
          ending);
      if (seen.insert(key).second) tuples.push_back({preverb, prefix, root, ending});
    };
    // How many of endingsByLast_ were already combined with a (preverb, prefix, root) or a
    // (preverb, prefix) whose later pieces start anywhere from a given place on.
    std::unordered_map<std::string, size_t> combined;
    std::vector<size_t> ends;
    ForEachPreverb(true, [&](size_t a, const std::string_view* preverbPtr) {
      if (preverbPtr == nullptr) return;
      const std::string_view preverb = *preverbPtr;
      ForEachPrefix(a, true, [&](size_t b, bool fits) {
        if (!fits) return true;
        const std::string_view prefix = Clean(a, b);
        if (b > Run(a)) {
          const std::vector<RootEnding>& later = RootsAndEndingsFrom(preverb);
          // Every b' from here on cleans the prefix alike: all pairs from run[a] + 1 on.
          size_t& done = combined[key.assign(preverb).append(",").append(prefix)];
          const size_t s = Run(a) + 1;
          size_t count = done;
          while (count < later.size() && later[count].Place >= s) ++count;
          for (size_t i = done; i < count; ++i)
            emit(preverb, prefix, later[i].Root, later[i].Ending);
          done = std::max(done, count);
          return false;  // the later prefix cuts are covered
        }
        ends.clear();
        RootEnds(b, &preverb, false, ends);
        for (size_t c : ends) {
          if (c > Run(b)) {
            // Every ending from here on, with the same cleaned root.
            const std::string_view root = Clean(b, c);
            size_t& done =
                combined[key.assign(preverb).append(",").append(prefix).append(",").append(root)];
            const size_t count = EndingsFrom(c);
            for (size_t i = done; i < count; ++i)
              emit(preverb, prefix, root, endingsByLast_[i].second);
            done = std::max(done, count);
            break;
          }
          emit(preverb, prefix, Clean(b, c), Clean(c, n_));
        }
        return true;
      });
    });
    return tuples;
  }

 private:
  struct RootEnding {
    size_t Place;  // the largest root start that gives the pair
    std::string_view Root, Ending;
  };

  // The first position from p on that holds neither a letter nor a hyphenation mark, or n.
  size_t Run(size_t p) const { return breaks_.Next(p); }
  // The first c' >= c whose cleaned ending ends some conjugation key, or n + 1.
  size_t NextEnding(size_t c) const { return endings_.Next(c); }
  // The first b' >= b where a verb root can start, or n.
  size_t NextRootStart(size_t b) const { return rootStarts_.Next(b); }

  std::string_view Clean(size_t from, size_t to) const {
    return word_.substr(from, std::min(to, Run(from)) - from);
  }

  // Whether a cleaned root can stand with the preverb (any preverb for nullptr); known is
  // true when the caller found the root among Roots.
  bool RootFits(std::string_view root, const std::string_view* preverb, bool known = false) {
    if (!known && !index_.RootHeads.Contains(root)) return false;
    if (preverb == nullptr) return true;
    pair_.assign(root).append(",").append(*preverb);
    return index_.RootPreverbs.Contains(pair_);
  }

  // The ends c, ascending, of the root pieces from b that can be verb roots with the
  // preverb and are followed by a fitting ending. Of the ends past run[b], which all
  // clean the root alike, only the first is given unless wholeRange.
  void RootEnds(size_t b, const std::string_view* preverb, bool wholeRange,
                std::vector<size_t>& ends) {
    const size_t run = Run(b);
    if (run == b) return;  // the root cleans to the empty text
    // The roots that the piece up to the break begins with, shortest first.
    index_.RootHeads.ForEachMember(word_.substr(b, run - b), [&](size_t length, size_t) {
      const size_t c = b + length;
      if (length > 0 && endings_.Contains(c) && RootFits(word_.substr(b, length), preverb, true))
        ends.push_back(c);
      return true;
    });
    if (run < n_ && NextEnding(run + 1) <= n_ && RootFits(word_.substr(b, run - b), preverb)) {
      for (size_t c = NextEnding(run + 1); c <= n_; c = NextEnding(c + 1)) {
        ends.push_back(c);
        if (!wholeRange) break;
      }
    }
  }

  // Every preverb end a (0 always, for the nominal analysis), ascending, with the cleaned
  // preverb when it is one of VerbRoots (else nullptr).
  template <class Visit>
  void ForEachPreverb(bool withVerbs, Visit&& visit) {
    const size_t last = n_ - 2;
    const size_t run0 = Run(0);
    for (size_t a = 0; a <= std::min({run0, last, index_.LongestPreverb}); ++a) {
      const std::string_view preverb = word_.substr(0, a);
      const bool fits = withVerbs && Holds(index_.Preverbs, index_.LongestPreverb, preverb);
      if (fits || a == 0) visit(a, fits ? &preverb : nullptr);
    }
    const std::string_view preverb = word_.substr(0, run0);
    if (!withVerbs || run0 >= last || !Holds(index_.Preverbs, index_.LongestPreverb, preverb))
      return;
    for (size_t a = run0 + 1; a <= last; ++a) visit(a, &preverb);
  }

  // Every prefix end b >= a, ascending, where a verb root can start (b = 0 always when a
  // is 0). visit returns false when it has covered every later b of the range.
  template <class Visit>
  void ForEachPrefix(size_t a, bool verbs, Visit&& visit) {
    const auto consider = [&](size_t b) {
      const bool fits = verbs && NextRootStart(b) == b &&
                        Holds(index_.Prefixes, index_.LongestPrefix, Clean(a, b));
      if (!fits && !(a == 0 && b == 0)) return true;
      return visit(b, fits);
    };
    const size_t run = Run(a);
    const size_t limit = std::min({run, a + index_.LongestPrefix, n_ - 1});
    for (size_t b = a; b <= limit; ++b) {
      if (!consider(b)) return;
    }
    if (!verbs || run + 1 > n_ - 1 || !Holds(index_.Prefixes, index_.LongestPrefix, Clean(a, run)))
      return;
    for (size_t b = NextRootStart(run + 1); b <= n_ - 1; b = NextRootStart(b + 1)) {
      if (!visit(b, true)) return;
    }
  }

  // endingsByLast_: every distinct cleaned ending that fits, with the last c that gives
  // it, latest first; the endings of cuts from c on are the first EndingsFrom(c).
  void SortEndingsByLastPlace() {
    if (!endingsByLast_.empty() || sorted_) return;
    sorted_ = true;
    StringSet seen;
    for (size_t c = n_ + 1; c-- > 1;) {
      if (!endings_.Contains(c)) continue;
      const std::string_view ending = Clean(c, n_);
      if (seen.emplace(ending).second) endingsByLast_.emplace_back(c, ending);
    }
  }
  size_t EndingsFrom(size_t c) {
    SortEndingsByLastPlace();
    return static_cast<size_t>(std::partition_point(endingsByLast_.begin(), endingsByLast_.end(),
                                                    [c](const auto& e) { return e.first >= c; }) -
                               endingsByLast_.begin());
  }

  // Every distinct (cleaned root, cleaned ending) of the cuts whose root starts at b or
  // later, with the largest such b, largest first: those from b on are a prefix.
  const std::vector<RootEnding>& RootsAndEndingsFrom(std::string_view preverb) {
    auto [it, fresh] = rootsAndEndings_.try_emplace(std::string(preverb));
    std::vector<RootEnding>& pairs = it->second;
    if (!fresh) return pairs;
    StringSet seen;
    std::unordered_map<std::string, size_t> combined;
    std::string key;
    std::vector<size_t> ends;
    const auto add = [&](size_t b, std::string_view root, std::string_view ending) {
      key.assign(root).append(",").append(ending);
      if (seen.insert(key).second) pairs.push_back({b, root, ending});
    };
    for (size_t b = n_; b-- > 0;) {
      ends.clear();
      RootEnds(b, &preverb, false, ends);
      for (size_t c : ends) {
        if (c > Run(b)) {
          const std::string_view root = Clean(b, c);
          size_t& done = combined[std::string(root)];
          const size_t count = EndingsFrom(c);
          for (size_t i = done; i < count; ++i) add(b, root, endingsByLast_[i].second);
          done = std::max(done, count);
          break;
        }
        add(b, Clean(b, c), Clean(c, n_));
      }
    }
    return pairs;
  }

  const AnalysisIndex& index_;
  std::string_view word_;
  size_t n_;
  // breaks_: the positions that hold neither a letter nor a hyphenation mark, and n.
  PositionSet breaks_;
  // endings_: the c whose cleaned ending ends some conjugation key, and n + 1.
  PositionSet endings_;
  // rootStarts_: the b where a root of some verb can start with a fitting ending after
  // it, and n.
  PositionSet rootStarts_;
  std::vector<std::pair<size_t, std::string_view>> endingsByLast_;
  bool sorted_ = false;
  std::unordered_map<std::string, std::vector<RootEnding>> rootsAndEndings_;
  std::string pair_;
};

void TGeorgian::Analyse(std::string_view word, int32_t mode) { Analyse(word, mode, false); }

void TGeorgian::Analyse(std::string_view word, int32_t mode, bool dropRepeats) {
  const size_t n = word.size();
  if (n < 2 || mode < 1 || mode > 3) return;
  if (mode == 2) {
    // The suggester sees every root with its ending.
    std::vector<std::string>& items = Results.Items;
    size_t previous = items.size();
    for (size_t c = 1; c <= n; ++c) {
      const size_t start = items.size();
      AnalyseCut(word, 0, 0, c, mode);
      const auto added = static_cast<std::ptrdiff_t>(items.size() - start);
      const auto begin = items.begin() + static_cast<std::ptrdiff_t>(start);
      if (dropRepeats && added > 0 && start - previous == static_cast<size_t>(added) &&
          std::equal(begin, items.end(), items.begin() + static_cast<std::ptrdiff_t>(previous))) {
        items.erase(begin, items.end());
      } else if (added > 0) {
        previous = start;
      }
    }
    return;
  }
  WordCuts cuts(*this, word);
  // Mode 3 keeps each tag once, so each distinct cleaned verb form is analysed once.
  // The verbal analysis of a cut depends on its cleaned pieces only.
  const std::vector<WordCuts::Tuple> verbForms = cuts.VerbTuples();
  if (mode == 3) {
    cuts.ForEachCut(false, [&](size_t a, size_t b, size_t c) { AnalyseCut(word, a, b, c, 3); });
    for (const WordCuts::Tuple& t : verbForms)
      AnalyseVerbCut(t.Preverb, t.Prefix, t.Root, t.Ending, 3);
    collation_.SortUnique(Results);
    return;
  }
  // Mode 1 keeps every line in walk order.
  for (const AcceptedCut& cut : AcceptedCuts(cuts, verbForms, word)) {
    if (!cut.Verb) {
      const std::string lines = DescribeNoun(cut.Preverb, cut.Prefix, cut.Root, cut.Ending);
      for (std::string_view line : CommaFields(lines)) Results.Add(std::string(line));
    } else {
      AnalyseVerbCut(cut.Preverb, cut.Prefix, cut.Root, cut.Ending, 1);
    }
  }
}

std::vector<TGeorgian::AcceptedCut> TGeorgian::AcceptedCuts(std::string_view word) {
  if (word.size() < 2) return {};
  WordCuts cuts(*this, word);
  return AcceptedCuts(cuts, cuts.VerbTuples(), word);
}

std::vector<TGeorgian::AcceptedCut> TGeorgian::AcceptedCuts(
    WordCuts& cuts, const std::vector<WordCutTuple>& verbForms, std::string_view word) const {
  // The walk over verb cuts is needed only when some cleaned verb form is known.
  const bool anyVerb = std::any_of(verbForms.begin(), verbForms.end(), [&](const auto& t) {
    return !AnalyseVerb(t.Preverb, t.Prefix, t.Root, t.Ending).empty();
  });
  std::vector<AcceptedCut> accepted;
  cuts.ForEachCut(anyVerb, [&](size_t a, size_t b, size_t c) {
    const AcceptedCut cut{word.substr(0, a), word.substr(a, b - a), word.substr(b, c - b),
                          word.substr(c), false};
    if (a == 0 && b == 0 && !AnalyseNoun(cut.Preverb, cut.Prefix, cut.Root, cut.Ending).empty())
      accepted.push_back(cut);
    if (anyVerb && !AnalyseVerb(cut.Preverb, cut.Prefix, cut.Root, cut.Ending).empty()) {
      accepted.push_back(cut);
      accepted.back().Verb = true;
    }
  });
  return accepted;
}

bool TGeorgian::HasAnalysis(std::string_view word) {
  const size_t n = word.size();
  if (n < 2) return false;
  // The nominal cuts first: they are cheap, and most words found are nominal forms.
  // Longest roots first: endings are short, so the cut that succeeds comes early.
  // The trie of the ending keys gives the cuts whose ending makes a key, in that order.
  const AnalysisIndex& index = Index();
  const bool nominal =
      !lookup_.EndingTails.ForEachMember(word, [&](size_t endingLength, size_t tail) {
        const size_t c = n - endingLength;
        if (c < 1 || c + 1 > index.LongestStemRow) return true;
        return !IsNounCut(word.substr(0, c), word.substr(c), tail);
      });
  if (nominal) return true;
  WordCuts cuts(*this, word);
  if (!cuts.MayHoldVerbForm()) return false;
  for (const WordCuts::Tuple& t : cuts.VerbTuples()) {
    if (!AnalyseVerb(t.Preverb, t.Prefix, t.Root, t.Ending).empty()) return true;
  }
  return false;
}

void TGeorgian::AnalyseCut(std::string_view word, size_t a, size_t b, size_t c, int32_t mode) {
  const std::string_view preverb = word.substr(0, a);
  const std::string_view prefix = word.substr(a, b - a);
  const std::string_view root = word.substr(b, c - b);
  const std::string_view ending = word.substr(c);
  if (mode == 2) {
    if (a == 0 && b == 0) SuggestByMorphology(root, ending);
    return;
  }
  // Mode 3; mode 1 goes through AcceptedCuts.
  if (a == 0 && b == 0 && !AnalyseNoun(preverb, prefix, root, ending).empty())
    Results.Add(std::string("n:").append(CaseOfEnding(ending)).append(";"));
}

void TGeorgian::AnalyseVerbCut(std::string_view preverb, std::string_view prefix,
                               std::string_view root, std::string_view ending, int32_t mode) {
  if (AnalyseVerb(preverb, prefix, root, ending).empty()) return;
  Results.Add(std::string());
  const std::string lines = DescribeVerb(preverb, prefix, root, ending, mode == 1 ? 1 : 2);
  for (std::string_view line : CommaFields(lines)) {
    Results.Add(mode == 1 ? std::string(line) : std::string("v:").append(line).append(";"));
  }
}

}  // namespace zelvorin
