// Benchmarks of suggestions, word distance and hyphenation on a generated lexicon of
// 150,000 word forms built from Georgian-like syllables, stems and endings.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/georgian.h"
#include "engine/lexicon_writer.h"
#include "text/collation.h"
#include "text/geo_config.h"
#include "text/hyphenation.h"
#include "text/ini_file.h"
#include "text/word_distance.h"

namespace zelvorin {
namespace {

// Times suggestions against a generated lexicon, and distance and hyphenation as plain functions
// on fixed words. Generate makes the lexicon's sections; TheBench writes them with a matching
// configuration and custom dictionary to a temporary directory, loads the engine from there,
// deletes the directory and prepares misspelt words by length. This happens once, on the first
// call of TheBench, outside the timed loops, and the two suggestion benchmarks share the result.
// The other three benchmarks never touch the engine.
constexpr size_t kWordCount = 150000;
constexpr size_t kStemCount = 40000;

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The configuration of the internal coding: letters, then comma, underscore, digits.
std::string InternalIni() {
  // The key number is the position counted from one and the value is the byte: a1=97 for a, a3=103
  // for g, a34=44 for the comma, a45=57 for 9.
  const std::string all = std::string("abgdevzTiklmnopJrstufqRySCcZwWxjh") + ",_0123456789";
  std::string ini = "[path]\nInstalldir=\n[Edition]\nedition=standard\n[CodesClass=a]\n";
  for (size_t i = 0; i < all.size(); ++i) {
    ini += 'a';
    ini += std::to_string(i + 1);
    ini += '=';
    ini += std::to_string(static_cast<unsigned char>(all[i]));
    ini += '\n';
  }
  return ini;
}

// A lexicon from a fixed random source: stems of one to four syllables in eight
// classes, the endings each class takes, and word forms of stems with their endings.
struct GeneratedLexicon {
  LexiconSections Sections;
  std::vector<std::string> StemTexts;
  std::map<std::string, std::vector<std::string>> EndingsOfClass;
};

GeneratedLexicon Generate() {
  std::mt19937 random(20240611);
  // Repeated entries in the lists below act as weights: a stands three times among nine vowels, so
  // a third of the picks give it. The list must not be empty, since size() - 1 would wrap to the
  // largest size_t.
  const auto pick = [&random](const auto& items) {
    return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)];
  };
  const std::vector<std::string> onsets = {
      "b",  "g",  "d",  "v",  "z",  "T",  "k",  "l",  "m",  "n",  "p", "J", "r", "s",  "t",
      "f",  "q",  "R",  "y",  "S",  "C",  "c",  "Z",  "w",  "W",  "x", "j", "h", "gv", "mT",
      "br", "dg", "kv", "Sv", "sw", "tk", "mc", "xm", "gr", "Tv", "",  "",  "",  "m",  "s"};
  const std::vector<std::string> vowels = {"a", "e", "i", "o", "u", "a", "e", "i", "a"};
  const std::vector<std::string> codas = {"", "", "", "", "r", "l", "n", "m", "s", "v", "d"};
  const auto syllable = [&] { return pick(onsets) + pick(vowels) + pick(codas); };

  GeneratedLexicon g;
  const std::vector<std::string> classes = {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"};
  const std::vector<std::string> endings = {
      "i",   "is",   "s",    "ma",    "Si",      "ebi",  "ebis",  "ebma",   "ebs",
      "Tan", "ze",   "dan",  "iT",    "ad",      "o",    "ebSi",  "isTvis", "ebisTvis",
      "Ta",  "eb",   "isa",  "isgan", "ebisgan", "ebze", "ebTan", "ebad",   "ebiT",
      "ad",  "iTa",  "isaT", "isas",  "Si",      "mde",  "amde",  "isken",  "ebisken",
      "eli", "elis", "elma", "ebo",   "ni",      "nis",  "Ta",    "Tvis",   "aze"};
  // Each class takes about half of the endings, and the empty ending.
  std::map<std::string, std::set<std::string>> classesOfEnding;
  for (const std::string& c : classes) {
    g.EndingsOfClass[c].push_back("");
    for (const std::string& e : endings) {
      // Si, ad and Ta stand twice in the list, so a class has two chances to take them; the map of
      // sets still gives one row for each ending.
      if (random() % 2 == 0) {
        g.EndingsOfClass[c].push_back(e);
        classesOfEnding[e].insert(c);
      }
    }
  }
  // Rows 0 and 1 are the two readings of the empty ending.
  g.Sections.Endings = {",n1,n2,n3,n4,", "_,n1,n2,n3,n4,n5,n6,n7,n8,"};
  for (const auto& [ending, cs] : classesOfEnding) {
    // The ending is, taken by n1 and n4, becomes the row "_is,n1,n4,"; an ending that no class
    // took has no row.
    std::string row = "_" + ending + ",";
    for (const std::string& c : cs) row += c + ",";
    g.Sections.Endings.push_back(row);
  }

  std::set<std::string> stems;
  while (stems.size() < kStemCount) {
    std::string stem;
    for (int n = std::uniform_int_distribution<int>(1, 4)(random); n > 0; --n) stem += syllable();
    // A syllable has one to four letters, so four of them can reach 16; a stem of one letter or of
    // more than 14 is dropped and another is drawn.
    if (stem.size() >= 2 && stem.size() <= 14) stems.insert(stem);
  }
  g.StemTexts.assign(stems.begin(), stems.end());
  std::vector<std::pair<std::string, std::string>> stemClasses;
  for (const std::string& stem : g.StemTexts) {
    const std::string c = pick(classes);
    stemClasses.emplace_back(stem, c);
    // The stem bad in class n3 gives n3,3,bad,ars; size() is the number of letters because the
    // internal coding has one byte for each.
    g.Sections.Stems.push_back(c + "," + std::to_string(stem.size()) + "," + stem + ",ars");
    if (random() % 8 == 0) {  // some stems stand under a second class
      const std::string other = pick(classes);
      stemClasses.emplace_back(stem, other);
      g.Sections.Stems.push_back(other + "," + std::to_string(stem.size()) + "," + stem + ",sul");
    }
  }
  std::set<std::string> words;
  // Runs until the set holds enough distinct words. About 45,000 stem rows with some 23 endings
  // each allow about a million pairs, so it ends; a much larger kWordCount or smaller kStemCount
  // could leave too few.
  while (words.size() < kWordCount) {
    const auto& [stem, c] = pick(stemClasses);
    words.insert(stem + pick(g.EndingsOfClass[c]));
  }
  g.Sections.Words.assign(words.begin(), words.end());
  g.Sections.Conjugations = {"c1,_a,1101130,"};
  // The root names c1, the class of the conjugation row above, so the two have to change together.
  g.Sections.VerbRoots = {"wer,,c1,,"};
  g.Sections.CaseTable = {"bruna,kodi,x,ricxvi", "i,a,,mxoloobiTi,"};
  return g;
}

struct Bench {
  std::unique_ptr<TGeorgian> Engine;
  // Misspelt words by length: word forms of the lexicon with one letter replaced.
  std::map<size_t, std::vector<std::string>> Misspelt;
};

Bench& TheBench() {
  static Bench bench = [] {
    Bench b;
    GeneratedLexicon g = Generate();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zelvorin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string ini = InternalIni();
    WriteBytes(dir / "Geo.ini", ini);
    std::string custom;
    // Takes the words at 0, 97, 194 and so on up to 96,903, which must stay below kWordCount, and
    // adds an e to each.
    for (size_t i = 0; i < 1000; ++i) custom += g.Sections.Words[i * 97] + "e\r\n";
    WriteBytes(dir / "Custom.dic", custom);
    // Parsed from the same string that went into Geo.ini, so the lexicon is encoded with the
    // configuration that the engine will load.
    const TGeoConfig config = TGeoConfig::FromIni(IniFile::Parse(ini));
    SortSections(Collation(config), g.Sections);
    WriteBytes(dir / "geo.bin", EncodeLexicon(config, g.Sections));
    b.Engine = TGeorgian::FromConfigFile((dir / "Geo.ini").string());
    // The engine is loaded by now; the benchmarks must not ask it for anything that opens these
    // files again.
    std::filesystem::remove_all(dir);

    // A generator of its own, so that the replaced letters do not depend on how many draws
    // Generate made.
    std::mt19937 random(7);
    const std::string letters = "abgdevzTiklmnopJrstufqRySCcZwWxjh";
    for (size_t length : {5, 10, 15}) {
      // Steps of 31 spread the words, at most 64 of each length, over the lexicon instead of
      // taking close neighbours.
      for (size_t i = 0; i < g.Sections.Words.size() && b.Misspelt[length].size() < 64; i += 31) {
        std::string w = g.Sections.Words[i];
        if (w.size() != length) continue;
        // Leaves the first letter alone: in a word of five letters the position is 1 to 4.
        w[1 + random() % (length - 1)] = letters[random() % letters.size()];
        b.Misspelt[length].push_back(w);
      }
    }
    return b;
  }();
  return bench;
}

// Arguments: word length, PrefixLength, MaxDistance, UseMorphology.
void BM_Suggest(benchmark::State& state) {
  Bench& b = TheBench();
  const std::vector<std::string>& words = b.Misspelt.at(static_cast<size_t>(state.range(0)));
  size_t i = 0;
  size_t candidates = 0;
  for (auto _ : state) {
    const std::string result = b.Engine->Suggest(
        words[i++ % words.size()], 1, static_cast<int32_t>(state.range(1)),
        static_cast<int32_t>(state.range(2)), static_cast<int32_t>(state.range(3)));
    candidates += static_cast<size_t>(std::count(result.begin(), result.end(), ','));
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["candidates"] =
      benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Suggest)
    ->ArgNames({"letters", "prefix", "distance", "morphology"})
    ->ArgsProduct({{5, 10, 15}, {0, 1}, {1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The request that no setting may make slow: every length, every stem.
void BM_SuggestLargestDistance(benchmark::State& state) {
  Bench& b = TheBench();
  const std::vector<std::string>& words = b.Misspelt.at(10);
  size_t i = 0;
  for (auto _ : state) {
    // No distance exceeds INT32_MAX, so the limit rules no candidate out.
    benchmark::DoNotOptimize(b.Engine->Suggest(words[i++ % words.size()], 1, 1, INT32_MAX, 1));
  }
}
BENCHMARK(BM_SuggestLargestDistance)->Unit(benchmark::kMillisecond);

void BM_WordDistance(benchmark::State& state) {
  const std::string a = "saqarTvelos";
  // Lacks the second a of the other word and adds Tvis: 14 letters against 11, with most of them
  // shared.
  const std::string b = "saqrTvelosTvis";
  for (auto _ : state) benchmark::DoNotOptimize(WordDistance(a, b));
}
BENCHMARK(BM_WordDistance);

void BM_WithinDistance(benchmark::State& state) {
  const std::string a = "saqarTvelos";
  // 12 letters against 11, so the lengths alone do not rule the pair out under the limit of 2; the
  // letters do.
  const std::string b = "mTargmnelebi";
  for (auto _ : state) benchmark::DoNotOptimize(WithinDistance(a, b, 2));
}
BENCHMARK(BM_WithinDistance);

void BM_HyphenateWord(benchmark::State& state) {
  const std::string word = "universitetebisaTvis";
  for (auto _ : state) benchmark::DoNotOptimize(HyphenateWord(word));
}
BENCHMARK(BM_HyphenateWord);

}  // namespace
}  // namespace zelvorin
