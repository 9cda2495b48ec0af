// The check of a stream of words, as `zelvorin check --no-suggest` makes it on one
// thread: tokens of the UTF-8 lines, the speller's verdicts and the report lines. The
// stream is made of the bundled lexicon, one word a line, mostly distinct as the words
// of a large corpus are: listed words, noun forms that only the analysis accepts (stems
// with the endings of their classes), and one word in ten with a letter changed. Each
// run opens the lexicon as the tool does, which takes about a tenth of the time.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/check.h"
#include "engine/georgian.h"
#include "text/geo_list.h"
#include "text/utf8.h"

namespace zelvorin {
namespace {

std::string BundledIni() { return std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2/Geo.ini"; }

std::string Stream(size_t words) {
  const auto engine = TGeorgian::FromConfigFile(BundledIni(), {.CustomDictionary = "/dev/null"});
  const TextCodec codec(engine->Config(), false);
  // The endings of each stem class, from the ending rows "_" ending "," class ",".
  std::map<std::string, std::vector<std::string>, std::less<>> endings;
  for (const std::string& row : engine->Endings.Items) {
    const std::vector<std::string_view> fields = CommaFields(row);
    if (fields.empty() || !fields[0].starts_with('_')) continue;
    for (size_t f = 1; f < fields.size(); ++f) {
      endings[std::string(fields[f])].emplace_back(fields[0].substr(1));
    }
  }
  std::vector<std::string> forms;
  for (const std::string& row : engine->Stems.Items) {
    const std::vector<std::string_view> fields = CommaFields(row);
    if (fields.size() < 3) continue;
    const auto classEndings = endings.find(fields[0]);
    if (classEndings == endings.end()) continue;
    for (const std::string& ending : classEndings->second) {
      forms.push_back(std::string(fields[2]) + ending);
    }
  }
  std::mt19937_64 random(24);
  static constexpr std::string_view kLetters = "abgdevzTiklmnopJrstufqRySCcZwWxjh";
  std::string text;
  for (size_t w = 0; w < words; ++w) {
    const std::vector<std::string>& from = random() % 3 == 0 ? engine->Words.Items : forms;
    std::string word = from[random() % from.size()];
    if (w % 10 == 9 && word.size() > 1) word[random() % word.size()] = kLetters[random() % 33];
    text += codec.Output(word, false);
    text += '\n';
  }
  return text;
}

void BM_CheckStream(benchmark::State& state) {
  if (!std::filesystem::exists(BundledIni())) {
    state.SkipWithError("no bundled lexicon beside the benchmark");
    return;
  }
  // The personal dictionary of a home of its own, so that no user's is read or made.
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("zelvorin-bench-" + std::to_string(getpid()));
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  const std::string text = Stream(static_cast<size_t>(state.range(0)));
  cli::CheckOptions options;
  options.ConfigPath = BundledIni();
  options.Suggest = false;
  size_t reported = 0;
  for (auto _ : state) {
    std::istringstream in(text);
    std::ostringstream out, err;
    benchmark::DoNotOptimize(cli::CheckFiles(options, {"-"}, in, out, err));
    reported = out.str().size();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["report_bytes"] = static_cast<double>(reported);
  ::unsetenv("XDG_DATA_HOME");
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_CheckStream)->Arg(200000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvorin
