// Fuzzes the lexicon file: decoding, the sections, and every analysis on the rows it
// yields, however malformed.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/georgian.h"
#include "engine/word_analysis.h"
#include "text/errors.h"

namespace {

std::string Directory() {
  static const std::string dir = [] {
    char pattern[] = "/tmp/zelvorin-fuzz-lexicon-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (made == nullptr) std::abort();
    std::string ini = "[Edition]\nedition=standard\n[CodesClass=a]\n";
    const std::string letters = "abgdevzTiklmnopJrstufqRySCcZwWxjh,_0123456789";
    for (size_t i = 0; i < letters.size(); ++i) {
      ini += "a" + std::to_string(i + 1) + "=" + std::to_string(letters[i]) + "\n";
    }
    std::ofstream(std::string(made) + "/Geo.ini") << ini;
    std::ofstream(std::string(made) + "/Custom.dic") << "";
    return std::string(made);
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string dir = Directory();
  {
    std::ofstream out(dir + "/geo.bin", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::unique_ptr<zelvorin::TGeorgian> engine;
  try {
    engine = zelvorin::TGeorgian::FromConfigFile(dir + "/Geo.ini");
  } catch (const zelvorin::Error&) {
    return 0;  // a lexicon that does not load is refused with an error
  }
  // Probe words: the decoded rows themselves and pieces of them.
  int probes = 0;
  std::vector<std::string> rows = engine->Words.Items;
  rows.insert(rows.end(), engine->Stems.Items.begin(), engine->Stems.Items.end());
  for (const std::string& row : rows) {
    if (++probes > 8) break;
    const std::string word = row.substr(0, 24);
    // The verdict-only check must agree with the full one on any rows.
    for (int32_t head : {0, 1}) {
      if (engine->AcceptsWord(word, head, 1) != engine->CheckWord(word, head, 1)) __builtin_trap();
    }
    engine->DescribeWord(word);
    zelvorin::AnalyseWordValues(*engine, word);
    engine->CheckSentence(2, row.substr(0, 60));
    engine->Suggest(word.substr(0, 10), 1, probes % 3, 2, 1);
    engine->FilterRoots(word.substr(0, 4));
  }
  engine->FilterRoots("zmn");
  return 0;
}
