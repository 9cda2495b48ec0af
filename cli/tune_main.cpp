// zelvorin-tune: measures which suggestion settings put the intended word first, on
// misspellings made from forms of the lexicon.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/ranking.h"
#include "cli/setup.h"
#include "text/utf8.h"
#include "engine/georgian.h"

namespace {

struct Case {
  std::string Intended;
  std::string Misspelt;
};

// One edit of the kinds people make: a wrong letter, a letter left out, a letter too many,
// two neighbours swapped.
std::string Misspell(const std::string& word, int kind, std::mt19937& random,
                     const std::string& letters) {
  std::uniform_int_distribution<size_t> position(0, word.size() - 1);
  std::uniform_int_distribution<size_t> letter(0, letters.size() - 1);
  std::string out = word;
  const size_t p = position(random);
  switch (kind) {
    case 0: {
      char c;
      do c = letters[letter(random)];
      while (c == out[p]);
      out[p] = c;
      break;
    }
    case 1:
      out.erase(p, 1);
      break;
    case 2:
      out.insert(out.begin() + static_cast<long>(p), letters[letter(random)]);
      break;
    default:
      if (p + 1 < out.size()) std::swap(out[p], out[p + 1]);
      break;
  }
  return out;
}

constexpr const char* kHelp =
    R"(usage: zelvorin-tune [--config FILE] [--count N] [--pairs FILE] [--grid]

Measures how often the suggestions put the intended word first, among the first 3, 5
and 10, or at all, with the number of candidates and the time per word. The
misspellings are made from forms of the lexicon, one edit each (a wrong letter, one
left out, one too many, two neighbours swapped), or read from a file.

Options:
  --config FILE   read this Geo.ini instead of the bundled one
  --count N       measure at most N misspellings (default 400)
  --pairs FILE    misspellings from FILE: lines of the misspelt word, a tab and the
                  intended word, in UTF-8
  --grid          every prefix length 0 to 3 with every distance 1 to 3, instead of the
                  tool's settings with and without the single edits
  --help          show this help
)";

}  // namespace

// Misspellings made elsewhere: lines of the misspelt word, a tab and the intended word,
// in UTF-8 (as bench/compare makes them).
std::vector<Case> ReadCases(const std::string& path, const zelvorin::TGeorgian& engine) {
  const zelvorin::TextCodec codec(engine.Config(), false);
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "zelvorin-tune: cannot read %s\n", path.c_str());
    std::exit(2);
  }
  std::vector<Case> cases;
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    cases.push_back({codec.Input(line.substr(tab + 1)), codec.Input(line.substr(0, tab))});
  }
  return cases;
}

int main(int argc, char** argv) {
  std::string config = zelvorin::cli::BundledConfigPath();
  std::string pairs;
  size_t count = 400;
  bool grid = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "--grid") {
      grid = true;
    } else if ((arg == "--config" || arg == "--count" || arg == "--pairs") && i + 1 < argc) {
      const char* value = argv[++i];
      if (arg == "--config") config = value;
      if (arg == "--count") count = std::strtoul(value, nullptr, 10);
      if (arg == "--pairs") pairs = value;
    } else {
      std::fprintf(
          stderr,
          "zelvorin-tune: unknown option or missing value: %s\nTry 'zelvorin-tune --help'.\n",
          arg.c_str());
      return 2;
    }
  }
  const auto engine = zelvorin::TGeorgian::FromConfigFile(config);
  std::string letters;
  for (int n = 1; n <= 33; ++n) {
    letters += static_cast<char>(engine->Config().LetterToChar(n, zelvorin::kInternalClass));
  }

  std::vector<Case> cases;
  if (!pairs.empty()) {
    cases = ReadCases(pairs, *engine);
    if (cases.size() > count) cases.resize(count);
  } else {
    // Every k-th form of four letters or more, each with one edit, kinds in turn.
    std::vector<std::string> forms;
    for (const std::string& w : engine->Words.Items) {
      if (w.size() >= 4 && engine->Alphabet().CleanWord(w) == w) forms.push_back(w);
    }
    if (forms.empty()) {
      std::fprintf(stderr, "zelvorin-tune: the lexicon has no forms to misspell\n");
      return 2;
    }
    std::mt19937 random(20261222);
    const size_t step = std::max<size_t>(1, forms.size() / count);
    for (size_t i = 0; i < forms.size() && cases.size() < count; i += step) {
      const std::string misspelt =
          Misspell(forms[i], static_cast<int>(cases.size() % 4), random, letters);
      // An edit that gives another correct word is no misspelling.
      if (misspelt == forms[i] || engine->CheckWord(misspelt, 1, 1)) continue;
      cases.push_back({forms[i], misspelt});
    }
  }
  if (cases.empty()) {
    std::fprintf(stderr, "zelvorin-tune: no misspellings to measure\n");
    return 2;
  }
  std::printf("%zu misspellings\n", cases.size());
  std::printf(
      "prefix distance  tie-break edits | first  top3  top5 top10 found | candidates ms/word\n");

  using zelvorin::TieBreak;
  const auto measure = [&](int prefix, int distance, TieBreak second, bool edits) {
    zelvorin::RankingSettings settings;
    settings.PrefixLength = prefix;
    settings.MaxDistance = distance;
    settings.Second = second;
    settings.SingleEdits = edits;
    settings.Max = static_cast<size_t>(-1);
    zelvorin::Suggester suggester(*engine, settings);
    size_t first = 0, top3 = 0, top5 = 0, top10 = 0, found = 0, candidates = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const Case& c : cases) {
      const auto ranked = suggester.Suggestions(c.Misspelt);
      candidates += ranked.size();
      for (size_t r = 0; r < ranked.size(); ++r) {
        if (ranked[r] != c.Intended) continue;
        ++found;
        if (r < 1) ++first;
        if (r < 3) ++top3;
        if (r < 5) ++top5;
        if (r < 10) ++top10;
        break;
      }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        static_cast<double>(cases.size());
    const auto pct = [&](size_t n) { return 100.0 * static_cast<double>(n) / cases.size(); };
    const char* name = second == TieBreak::None                   ? "none"
                       : second == TieBreak::SharedEnding         ? "ending"
                       : second == TieBreak::SwapThenSharedEnding ? "swap+ending"
                                                                  : "likeliest";
    std::printf("%6d %8d %11s %5s | %5.1f%% %5.1f%% %5.1f%% %5.1f%% %5.1f%% | %10.1f %7.2f\n",
                prefix, distance, name, edits ? "yes" : "no", pct(first), pct(top3), pct(top5),
                pct(top10), pct(found), static_cast<double>(candidates) / cases.size(), ms);
    std::fflush(stdout);
  };
  const TieBreak orders[] = {TieBreak::Likeliest, TieBreak::SwapThenSharedEnding,
                             TieBreak::SharedEnding, TieBreak::None};
  if (!grid) {
    // The tool's settings, with each ranking and without the single edits.
    for (bool edits : {true, false}) {
      for (TieBreak second : orders) measure(0, 2, second, edits);
    }
    return 0;
  }
  for (int prefix = 0; prefix <= 3; ++prefix) {
    for (int distance = 1; distance <= 3; ++distance) {
      for (TieBreak second : orders) measure(prefix, distance, second, true);
    }
  }
  return 0;
}
