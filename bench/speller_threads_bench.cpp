// One Speller shared by threads: check throughput on 1 and 8 threads (items per second;
// the goal is at least 6 times one thread's on 8 free cores), and the memory that 8
// threads add to one speller (the goal: at most 10% of the speller's own).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "api/speller.h"
#include "text/geo_config.h"
#include "text/utf8.h"

namespace zelvorin {
namespace {

std::string BundledIni() { return std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2/Geo.ini"; }

// The words of the bundled sample with misspellings among them, as a text stream has them.
std::vector<std::string> Words() {
  std::ifstream in(std::string(ZELVORIN_SOURCE_DIR) + "/data/sample-ka.txt");
  std::stringstream text;
  text << in.rdbuf();
  const TextCodec codec(TGeoConfig::LoadCodeTables(BundledIni()), false);
  std::vector<std::string> words;
  for (const Token& token : codec.Tokens(text.str())) words.push_back(token.Written);
  return words;
}

Speller& Shared() {
  static Speller speller({BundledIni(), "/dev/null"});
  return speller;
}

void BM_SpellerCheck(benchmark::State& state) {
  const Speller& speller = Shared();
  static const std::vector<std::string> words = Words();
  size_t i = static_cast<size_t>(state.thread_index()) * 7;
  for (auto _ : state) {
    benchmark::DoNotOptimize(speller.Check(words[i++ % words.size()]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpellerCheck)->Threads(1)->Threads(8)->UseRealTime();

// The resident memory, after malloc_trim has given back what the allocator can.
long ResidentKilobytes() {
  malloc_trim(0);
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// The heap memory that allocations hold, without the allocator's free lists.
long HeldKilobytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// Opens a speller, answers the queries on one thread, then on 8 threads at once: the
// memory of the speller and what the 8 threads add to it.
void BM_SpellerMemory(benchmark::State& state) {
  for (auto _ : state) {
    const long before = ResidentKilobytes();
    const long heldBefore = HeldKilobytes();
    auto speller = std::make_unique<Speller>(SpellerOptions{BundledIni(), "/dev/null"});
    const std::vector<std::string> words = Words();
    const bool everything = state.range(0) == 1;
    const auto work = [&] {
      for (const std::string& w : words) {
        benchmark::DoNotOptimize(speller->Check(w));
        if (!everything) continue;
        benchmark::DoNotOptimize(speller->Suggest(w, 5));
        benchmark::DoNotOptimize(speller->AnalysisJson(w));
        benchmark::DoNotOptimize(speller->Hyphenate(w));
      }
    };
    work();
    const long one = ResidentKilobytes();
    const long heldOne = HeldKilobytes();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    const long eight = ResidentKilobytes();
    const long heldEight = HeldKilobytes();
    const auto percent = [](long added, long base) {
      return 100.0 * static_cast<double>(added) / static_cast<double>(base);
    };
    state.counters["speller_MB"] = static_cast<double>(one - before) / 1024.0;
    state.counters["eight_threads_MB"] = static_cast<double>(eight - before) / 1024.0;
    state.counters["added_percent"] = percent(eight - one, one - before);
    state.counters["held_added_percent"] = percent(heldEight - heldOne, heldOne - heldBefore);
  }
}
// 0: the check alone; 1: check, suggest, analyse and hyphenate. added_percent is the
// resident memory that the 8 threads add, held_added_percent the heap they hold (their
// contexts). The difference is glibc's: each thread gets a heap of its own, and what a
// call frees at the top of it stays resident (malloc_trim gives back the free chunks
// inside a thread's heap, not its top), so the two meet while each call's scratch is small.
BENCHMARK(BM_SpellerMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvorin
