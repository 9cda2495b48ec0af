// The personal dictionary of the tool at the size of a long-used one: 300,000 words
// loaded, and 200 words added in the one save of `zelvorin add`.
#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "cli/personal_dictionary.h"
#include "engine/georgian.h"
#include "fixture.h"
#include "text/utf8.h"

namespace zelvorin {
namespace {

constexpr size_t kSavedWords = 300000;
constexpr size_t kAddedWords = 200;

// Words of five to twelve letters in the internal coding; the added ones begin with x,
// the saved ones do not.
std::vector<std::string> RandomWords(size_t count, bool added, unsigned seed) {
  std::mt19937 random(seed);
  const std::string letters = testing::kInternalLetters;
  std::set<std::string> words;
  while (words.size() < count) {
    std::string w(added ? "x" : "");
    for (size_t n = 5 + random() % 8; w.size() < n;) {
      const char c = letters[random() % letters.size()];
      if (w.empty() && c == 'x') continue;
      w += c;
    }
    words.insert(w);
  }
  return {words.begin(), words.end()};
}

struct Setup {
  Setup() : install(testing::MinimalLexicon()) {
    EngineFiles files;
    files.UseCustomDictionary = false;
    engine = TGeorgian::FromConfigFile(install.IniPath(), files);
    const TextCodec codec(engine->Config(), false);
    for (const std::string& w : RandomWords(kSavedWords, false, 1)) saved += codec.Output(w) + "\n";
    added = RandomWords(kAddedWords, true, 2);
    path = home.File("Custom.dic");
  }
  testing::Installation install;
  testing::TempDir home;
  std::unique_ptr<TGeorgian> engine;
  std::string saved, path;
  std::vector<std::string> added;
};

void BM_PersonalDictionaryLoad(benchmark::State& state) {
  Setup setup;
  testing::WriteFile(setup.path, setup.saved);
  for (auto _ : state) {
    cli::PersonalDictionary dictionary(*setup.engine, setup.path);
    dictionary.Load();
    benchmark::DoNotOptimize(setup.engine->CustomWords.Items.size());
  }
}
BENCHMARK(BM_PersonalDictionaryLoad)->Unit(benchmark::kMillisecond);

void BM_PersonalDictionaryAdd200(benchmark::State& state) {
  Setup setup;
  for (auto _ : state) {
    state.PauseTiming();
    testing::WriteFile(setup.path, setup.saved);
    cli::PersonalDictionary dictionary(*setup.engine, setup.path);
    dictionary.Load();
    state.ResumeTiming();
    dictionary.Add(setup.added);
  }
}
BENCHMARK(BM_PersonalDictionaryAdd200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvorin
