// Word verdicts for the check and the ispell pipe, over the engine's word check.
#include "cli/speller.h"

#include <vector>

#include "cli/personal_dictionary.h"
#include "engine/georgian.h"
#include "text/hyphenation.h"

namespace zelvorin::cli {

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

const WordVerdict& Speller::Check(std::string_view written) {
  const std::string word = RemoveHyphens(written);
  // A word of the lists is answered by a hash lookup, as fast as the cache's: only the
  // verdicts of the analysis are kept.
  static const WordVerdict known{Verdict::Known, {}, false};
  static const WordVerdict overlong{Verdict::Misspelt, {}, false};
  if (session_.contains(word) || word.size() == 1 || engine_.IsKnownWord(word)) return known;
  if (word.size() > kLongestWord) return overlong;
  if (auto found = verdicts_.find(word); found != verdicts_.end()) return found->second;
  if (verdicts_.size() >= kMostRemembered) verdicts_.clear();
  WordVerdict verdict;
  if (engine_.AcceptsWord(word, useEndingHeadB_, allowAnalysis_ ? 1 : 0)) {
    // The verdict alone; the stem is looked for only when someone asks (RootOf).
    verdict.Kind = Verdict::Analysed;
  }
  return verdicts_.emplace(word, std::move(verdict)).first->second;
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
  verdicts_.erase(word);
}

void Speller::AddToDictionary(std::string_view written) {
  const std::string word = RemoveHyphens(written);
  // The save brings in what other programs added meanwhile, so any verdict may change.
  verdicts_.clear();
  if (dictionary_ != nullptr) {
    dictionary_->Add({word});
  } else {
    engine_.AddCustomWord(word);
  }
}

}  // namespace zelvorin::cli
