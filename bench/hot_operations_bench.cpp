// The hot operations on the bundled lexicon (share/zelvorin2 of the build tree): collation,
// the halving search, the word check of known and unknown words, the analysis in each
// mode, the word distance, suggestions, hyphenation and the tool's UTF-8 mapping.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "text/utf8.h"
#include "engine/georgian.h"
#include "text/hyphenation.h"
#include "text/word_distance.h"

namespace zelvorin {
namespace {

constexpr const char* kLetters = "abgdevzTiklmnopJrstufqRySCcZwWxjh";

// The bundled engine and samples of its words: listed words, misspellings of them (one
// letter replaced) that the check rejects, and noun and verb forms.
struct Bundled {
  Bundled() {
    engine =
        TGeorgian::FromConfigFile(std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2/Geo.ini",
                                  {.CustomDictionary = "/dev/null"});
    std::mt19937 random(11);
    const std::vector<std::string>& all = engine->Words.Items;
    while (known.size() < 1024) {
      const std::string& w = all[random() % all.size()];
      if (w.size() >= 4) known.push_back(w);
    }
    for (size_t i = 0; misspelt.size() < 256; ++i) {
      std::string w = known[i % known.size()];
      w[1 + random() % (w.size() - 1)] = kLetters[random() % 33];
      if (!engine->CheckWord(w, 1, 1)) misspelt.push_back(w);
    }
    forms = {"saxlebisTvis", "megobrebi", "fanjrebidan", "kompiuterebs", "magidaze",
             "wignebiT",     "vcxovrob",  "dawera",      "gavakeTeb",    "moviwere"};
  }
  std::unique_ptr<TGeorgian> engine;
  std::vector<std::string> known;
  std::vector<std::string> misspelt;
  std::vector<std::string> forms;
};

Bundled& TheBundled() {
  static Bundled bundled;
  return bundled;
}

// Pairs of lexicon words: neighbours in the list share long heads, random pairs do not.
void BM_CompareWords(benchmark::State& state) {
  Bundled& b = TheBundled();
  const std::vector<std::string>& words = b.engine->Words.Items;
  const bool neighbours = state.range(0) == 1;
  std::mt19937 random(3);
  std::vector<std::pair<size_t, size_t>> pairs;
  for (int i = 0; i < 1024; ++i) {
    const size_t a = random() % (words.size() - 1);
    pairs.emplace_back(a, neighbours ? a + 1 : random() % words.size());
  }
  size_t i = 0;
  for (auto _ : state) {
    const auto& [x, y] = pairs[i++ % pairs.size()];
    benchmark::DoNotOptimize(b.engine->Alphabet().CompareWords(words[x], words[y]));
  }
}
BENCHMARK(BM_CompareWords)->ArgName("neighbours")->Arg(0)->Arg(1);

// The halving search of the word list for listed words and misspellings.
void BM_FindNearest(benchmark::State& state) {
  Bundled& b = TheBundled();
  const std::vector<std::string>& probes = state.range(0) == 1 ? b.known : b.misspelt;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        b.engine->Alphabet().FindNearest(b.engine->Words, probes[i++ % probes.size()]));
  }
  state.counters["words"] = static_cast<double>(b.engine->Words.Count());
}
BENCHMARK(BM_FindNearest)->ArgName("known")->Arg(1)->Arg(0);

void BM_CheckWordKnown(benchmark::State& state) {
  Bundled& b = TheBundled();
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(b.engine->CheckWord(b.known[i++ % 1024], 1, 1));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckWordKnown);

// Unknown words run the whole analysis before they are rejected.
void BM_CheckWordUnknown(benchmark::State& state) {
  Bundled& b = TheBundled();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.engine->CheckWord(b.misspelt[i++ % b.misspelt.size()], 1, 1));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckWordUnknown);

// Analyse in mode 1 (descriptions), 2 (suggestion candidates) and 3 (tags) on forms.
void BM_Analyse(benchmark::State& state) {
  Bundled& b = TheBundled();
  const auto mode = static_cast<int32_t>(state.range(0));
  // Mode 2 reads the suggestion settings; those of a request with distance 1.
  b.engine->PrefixLength = 0;
  b.engine->MaxDistance = 1;
  size_t i = 0;
  size_t results = 0;
  for (auto _ : state) {
    b.engine->Results.Items.clear();
    b.engine->Analyse(b.forms[i++ % b.forms.size()], mode);
    results += b.engine->Results.Items.size();
  }
  state.counters["results"] =
      benchmark::Counter(static_cast<double>(results), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Analyse)->ArgName("mode")->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The distance of a misspelling to listed words, as the near-miss search takes it.
void BM_WordDistanceBundled(benchmark::State& state) {
  Bundled& b = TheBundled();
  size_t i = 0;
  for (auto _ : state) {
    const std::string& w = b.misspelt[i % b.misspelt.size()];
    benchmark::DoNotOptimize(WordDistance(w, b.known[i++ % 1024]));
  }
}
BENCHMARK(BM_WordDistanceBundled);

// Arguments: MaxDistance and UseMorphology; no prefix requirement, as the tool asks.
void BM_SuggestBundled(benchmark::State& state) {
  Bundled& b = TheBundled();
  const auto distance = static_cast<int32_t>(state.range(0));
  const auto morphology = static_cast<int32_t>(state.range(1));
  size_t i = 0;
  size_t candidates = 0;
  for (auto _ : state) {
    const std::string result =
        b.engine->Suggest(b.misspelt[i++ % b.misspelt.size()], 1, 0, distance, morphology);
    candidates += static_cast<size_t>(std::count(result.begin(), result.end(), ','));
  }
  state.counters["candidates"] =
      benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SuggestBundled)
    ->ArgNames({"distance", "morphology"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_HyphenateBundledWord(benchmark::State& state) {
  Bundled& b = TheBundled();
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(HyphenateWord(b.known[i++ % 1024]));
}
BENCHMARK(BM_HyphenateBundledWord);

// The tool's mapping of a line of UTF-8 Georgian text to tokens in the internal coding,
// and of internal text back to UTF-8; a line of 64 lexicon words.
void BM_Utf8Tokens(benchmark::State& state) {
  Bundled& b = TheBundled();
  const TextCodec codec(b.engine->Config(), false);
  std::string internal;
  for (size_t i = 0; i < 64; ++i) internal += b.known[i] + " ";
  const std::string line = codec.Output(internal);
  for (auto _ : state) benchmark::DoNotOptimize(codec.Tokens(line));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_Utf8Tokens);

void BM_Utf8Output(benchmark::State& state) {
  Bundled& b = TheBundled();
  const TextCodec codec(b.engine->Config(), false);
  std::string internal;
  for (size_t i = 0; i < 64; ++i) internal += b.known[i] + " ";
  for (auto _ : state) benchmark::DoNotOptimize(codec.Output(internal));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * internal.size()));
}
BENCHMARK(BM_Utf8Output);

}  // namespace
}  // namespace zelvorin
