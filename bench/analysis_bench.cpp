// CheckWord with analysis and DescribeWord on unknown words, the engine's walk against
// the plain walk over every cut, and very long words through the engine.
#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "engine/literal_analysis.h"
#include "engine/morphology_lexicon.h"
#include "fixture.h"

namespace zelvorin {
namespace {

constexpr const char* kLetters = "abgdevzTiklmnopJrstufqRySCcZwWxjh";

// The analysis fixture grown to a lexicon of realistic size: random stems, endings,
// verb roots with preverbs, and conjugation rows.
LexiconSections BenchLexicon() {
  LexiconSections s = testing::MorphologyLexicon();
  std::mt19937_64 random(42);
  const auto word = [&](int from, int to) {
    std::string w;
    for (int n = std::uniform_int_distribution<int>(from, to)(random); n > 0; --n)
      w += kLetters[std::uniform_int_distribution<int>(0, 32)(random)];
    return w;
  };
  const char* preverbs[] = {"", "da", "ga", "mi", "mo", "Se", "ca", "wa", "a", "gada"};
  for (int i = 0; i < 30000; ++i) {
    const std::string stem = word(2, 9);
    s.Stems.push_back("n" + std::to_string(i % 9) + "," + std::to_string(stem.size()) + "," + stem +
                      ",ars,sul");
  }
  for (int i = 0; i < 150; ++i) {
    s.Endings.push_back("_" + word(1, 5) + ",n" + std::to_string(i % 9) + ",n" +
                        std::to_string((i + 4) % 9) + ",");
  }
  for (int i = 0; i < 3000; ++i) {
    s.VerbRoots.push_back(word(2, 6) + "," + preverbs[i % 10] + ",k" + std::to_string(i % 40) +
                          ",ab,");
  }
  for (int i = 0; i < 4000; ++i) {
    const std::string prefix = i % 3 == 0 ? std::string(1, "aiue"[i % 4]) : std::string();
    s.Conjugations.push_back("k" + std::to_string(i % 40) + "," + prefix + "_" + word(0, 4) + "," +
                             (i % 2 == 0 ? "a," : "") +
                             testing::FormCode(1 + i % 3, 1 + i % 3, 1 + i % 12) + ",");
  }
  return s;
}

struct Bench {
  Bench() : inst(BenchLexicon()), engine(inst.Engine()) {
    std::mt19937_64 random(7);
    for (int length : {5, 10, 20, 40}) {
      auto& list = words[length];
      while (list.size() < 64) {
        std::string w;
        for (int n = 0; n < length; ++n)
          w += kLetters[std::uniform_int_distribution<int>(0, 32)(random)];
        // Unknown: neither listed nor analysable.
        if (!engine->CheckWord(w, 0, 1)) list.push_back(w);
      }
    }
  }
  testing::Installation inst;
  std::unique_ptr<TGeorgian> engine;
  std::map<int, std::vector<std::string>> words;
};

Bench& Shared() {
  static Bench bench;
  return bench;
}

void BM_CheckWordFast(benchmark::State& state) {
  Bench& b = Shared();
  const auto& words = b.words[static_cast<int>(state.range(0))];
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(b.engine->CheckWord(words[i++ % words.size()], 0, 1));
}
void BM_CheckWordLiteral(benchmark::State& state) {
  Bench& b = Shared();
  const auto& words = b.words[static_cast<int>(state.range(0))];
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(testing::LiteralCheckWord(*b.engine, words[i++ % words.size()], 0));
}
void BM_DescribeWordFast(benchmark::State& state) {
  Bench& b = Shared();
  const auto& words = b.words[static_cast<int>(state.range(0))];
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(b.engine->DescribeWord(words[i++ % words.size()]));
}
void BM_DescribeWordLiteral(benchmark::State& state) {
  Bench& b = Shared();
  const auto& words = b.words[static_cast<int>(state.range(0))];
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(testing::LiteralDescribeWord(*b.engine, words[i++ % words.size()]));
}
BENCHMARK(BM_CheckWordFast)->Arg(5)->Arg(10)->Arg(20)->Arg(40);
BENCHMARK(BM_CheckWordLiteral)->Arg(5)->Arg(10)->Arg(20)->Arg(40);
BENCHMARK(BM_DescribeWordFast)->Arg(5)->Arg(10)->Arg(20)->Arg(40);
BENCHMARK(BM_DescribeWordLiteral)->Arg(5)->Arg(10)->Arg(20)->Arg(40);

// Words of 100,000 bytes as the exports pass them on: filtered for checkw and grammer0,
// as they stand for syntax_pchar. Kind 0 is letters, kind 1 verb forms between digits.
std::string LongWord(int kind) {
  std::string w;
  for (size_t i = 0; w.size() < 100000; ++i) {
    if (kind == 0) w += kLetters[(i * 7) % 33];
    if (kind == 1) w += i % 2 == 0 ? "1dawerT" : "1wers";
    if (kind == 2) w += i % 2 == 0 ? "dawerT" : "wers";
  }
  return w;
}
void BM_LongWordCheckw(benchmark::State& state) {
  Bench& b = Shared();
  const std::string w = b.engine->Alphabet().CleanWord(LongWord(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(b.engine->CheckWord(w, 0, 1));
}
void BM_LongWordGrammer0(benchmark::State& state) {
  Bench& b = Shared();
  const std::string w = b.engine->Alphabet().CleanWord(LongWord(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(b.engine->DescribeWord(w));
}
void BM_LongWordSyntax(benchmark::State& state) {
  Bench& b = Shared();
  const std::string w = LongWord(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(b.engine->CheckSentence(2, w));
}
BENCHMARK(BM_LongWordCheckw)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongWordGrammer0)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongWordSyntax)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvorin

BENCHMARK_MAIN();
