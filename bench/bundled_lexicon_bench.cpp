// Benchmarks of the bundled lexicon (share/zelvorin2 beside bin/ in the build tree): the
// time and memory of loading it, and the check of listed and analysed words.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/georgian.h"

namespace zelvorin {
namespace {

// The bundled configuration, found from the benchmark's own place: bin/../share/zelvorin2.
std::string BundledIni() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::filesystem::path ini = exe.parent_path().parent_path() / "share/zelvorin2/Geo.ini";
  return std::filesystem::exists(ini) ? ini.string() : std::string();
}

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_LoadBundledLexicon(benchmark::State& state) {
  const std::string ini = BundledIni();
  if (ini.empty()) {
    state.SkipWithError("no bundled lexicon beside the benchmark");
    return;
  }
  const long before = PeakResidentKb();
  size_t rows = 0;
  for (auto _ : state) {
    auto engine = TGeorgian::FromConfigFile(ini);
    rows = engine->Stems.Items.size() + engine->Endings.Items.size() + engine->Words.Items.size() +
           engine->Conjugations.Items.size() + engine->VerbRoots.Items.size() +
           engine->CaseTable.Items.size();
    benchmark::DoNotOptimize(engine);
  }
  state.counters["rows"] = static_cast<double>(rows);
  // The growth of the peak over the first load: what one loaded engine costs.
  state.counters["peak_MB"] = static_cast<double>(PeakResidentKb()) / 1024.0;
  state.counters["added_MB"] = static_cast<double>(PeakResidentKb() - before) / 1024.0;
}
BENCHMARK(BM_LoadBundledLexicon)->Unit(benchmark::kMillisecond)->Iterations(5);

// Words of the lexicon's own lists and noun forms that only the analysis accepts.
void BM_CheckBundledWords(benchmark::State& state) {
  const std::string ini = BundledIni();
  if (ini.empty()) {
    state.SkipWithError("no bundled lexicon beside the benchmark");
    return;
  }
  auto engine = TGeorgian::FromConfigFile(ini);
  const std::vector<std::string> words = {
      "saqarTvelo", "saxlebisTvis", "megobrebi", "fanjrebidan", "kompiuterebs",
      "Tbilisi",    "vcxovrob",     "magidaze",  "kompiutri",   "wignebiT"};
  size_t accepted = 0;
  for (auto _ : state) {
    for (const std::string& w : words) accepted += engine->CheckWord(w, 1, 1) ? 1 : 0;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * words.size()));
  benchmark::DoNotOptimize(accepted);
}
BENCHMARK(BM_CheckBundledWords);

}  // namespace
}  // namespace zelvorin
