// Word verdicts for the check and the ispell pipe, over the engine's word check.
#include "cli/speller.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "cli/personal_dictionary.h"
#include "engine/georgian.h"
#include "text/collation.h"
#include "text/hyphenation.h"

namespace zelvorin::cli {

uint64_t VerdictMemory::Hash(std::string_view word) {
  // The low bits pick the slot, the high ones are the check: spread them apart.
  const uint64_t h = std::hash<std::string_view>{}(word);
  return (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull;
}

VerdictMemory::Slot& VerdictMemory::Place(std::string_view word, uint64_t hash) {
  const size_t mask = slots_.size() - 1;
  const auto check = static_cast<uint32_t>(hash >> 32);
  for (size_t s = static_cast<size_t>(hash) & mask;; s = (s + 1) & mask) {
    Slot& slot = slots_[s];
    if (slot.Entry == 0) return slot;
    if (slot.Check != check) continue;
    const Entry& entry = entries_[slot.Entry - 1];
    if (!entry.Erased && entry.Word == word) return slot;
  }
}

WordVerdict* VerdictMemory::Find(std::string_view word) {
  if (live_ == 0) return nullptr;
  const Slot& slot = Place(word, Hash(word));
  return slot.Entry == 0 ? nullptr : &entries_[slot.Entry - 1].Verdict;
}

WordVerdict& VerdictMemory::operator[](std::string_view word) {
  // Erased entries keep their slots: the table grows by all the entries.
  if (2 * (entries_.size() + 1) > slots_.size()) Grow();
  const uint64_t hash = Hash(word);
  Slot& slot = Place(word, hash);
  if (slot.Entry != 0) return entries_[slot.Entry - 1].Verdict;
  entries_.push_back({std::string(word), {}, false});
  slot = {static_cast<uint32_t>(entries_.size()), static_cast<uint32_t>(hash >> 32)};
  ++live_;
  return entries_.back().Verdict;
}

void VerdictMemory::Erase(std::string_view word) {
  if (live_ == 0) return;
  const Slot& slot = Place(word, Hash(word));
  if (slot.Entry == 0) return;
  Entry& entry = entries_[slot.Entry - 1];
  entry.Erased = true;
  entry.Verdict = {};
  --live_;
}

void VerdictMemory::Clear() {
  entries_.clear();
  std::fill(slots_.begin(), slots_.end(), Slot{});
  live_ = 0;
}

void VerdictMemory::Grow() {
  slots_.assign(std::max<size_t>(64, 2 * slots_.size()), Slot{});
  const size_t mask = slots_.size() - 1;
  for (size_t e = 0; e < entries_.size(); ++e) {
    const uint64_t hash = Hash(entries_[e].Word);
    size_t s = static_cast<size_t>(hash) & mask;
    while (slots_[s].Entry != 0) s = (s + 1) & mask;
    slots_[s] = {static_cast<uint32_t>(e + 1), static_cast<uint32_t>(hash >> 32)};
  }
}

Speller::Speller(TGeorgian& engine, bool allowAnalysis, int32_t useEndingHeadB)
    : engine_(engine), allowAnalysis_(allowAnalysis), useEndingHeadB_(useEndingHeadB) {}

std::string StemOfDescription(const std::vector<std::string>& lines) {
  static constexpr std::string_view kStem = "=fuZe";
  for (const std::string& line : lines) {
    if (line.size() > kStem.size() && line.ends_with(kStem)) {
      return line.substr(0, line.size() - kStem.size());
    }
  }
  return {};
}

std::string_view Speller::Clean(std::string_view written) {
  if (std::none_of(written.begin(), written.end(),
                   [](char c) { return IsHyphenationMark(static_cast<unsigned char>(c)); })) {
    return written;
  }
  clean_ = RemoveHyphens(written);
  return clean_;
}

void Speller::Prefetch(std::string_view word) const { engine_.PrefetchKnownWord(word); }

const WordVerdict& Speller::Check(std::string_view written) {
  const std::string_view word = Clean(written);
  // A word of the lists is answered by a hash lookup, as fast as the cache's: only the
  // verdicts of the analysis are kept.
  static const WordVerdict known{Verdict::Known, {}, false};
  static const WordVerdict overlong{Verdict::Misspelt, {}, false};
  if ((!session_.empty() && session_.contains(std::string(word))) || word.size() == 1 ||
      engine_.IsKnownWord(word)) {
    return known;
  }
  if (word.size() > kLongestWord) return overlong;
  if (const WordVerdict* found = verdicts_.Find(word)) return *found;
  if (verdicts_.Size() >= kMostRemembered) verdicts_.Clear();
  WordVerdict verdict;
  if (engine_.AcceptsWord(word, useEndingHeadB_, allowAnalysis_ ? 1 : 0)) {
    // The verdict alone; the stem is looked for only when someone asks (RootOf).
    verdict.Kind = Verdict::Analysed;
  }
  WordVerdict& kept = verdicts_[word];
  kept = std::move(verdict);
  return kept;
}

const std::string& Speller::RootOf(std::string_view written) {
  const std::string word = RemoveHyphens(written);
  WordVerdict& verdict = verdicts_[word];
  if (verdict.Kind == Verdict::Analysed && !verdict.RootKnown) {
    // The full check leaves the lines of the analysis that accepted the word in Results.
    engine_.CheckWord(word, useEndingHeadB_, allowAnalysis_ ? 1 : 0);
    verdict.Root = StemOfDescription(engine_.Results.Items);
    verdict.RootKnown = true;
  }
  return verdict.Root;
}

void Speller::AcceptForSession(std::string_view written) {
  const std::string word = RemoveHyphens(written);
  session_.insert(word);
  verdicts_.Erase(word);
}

void Speller::AddToDictionary(std::string_view written) {
  const std::string word = RemoveHyphens(written);
  // The save brings in what other programs added meanwhile, so any verdict may change.
  verdicts_.Clear();
  if (dictionary_ != nullptr) {
    dictionary_->Add({word});
  } else {
    engine_.AddCustomWord(word);
  }
}

}  // namespace zelvorin::cli
