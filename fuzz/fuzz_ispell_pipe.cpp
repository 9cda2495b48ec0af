// Fuzzes the tool's ispell pipe: any stream of lines gets an answer for every line that
// is not a command, and the session never ends early.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/ispell_pipe.h"
#include "cli/pipe_answers.h"
#include "engine/ranking.h"
#include "cli/speller.h"
#include "text/utf8.h"
#include "engine/georgian.h"
#include "engine/morphology_lexicon.h"
#include "fixture.h"

namespace {

zelvorin::testing::Installation& Fixture() {
  static zelvorin::testing::Installation installation(zelvorin::testing::MorphologyLexicon());
  return installation;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The pipe says on standard error why it answered a line with the blank line alone.
  static std::ostringstream discarded;
  std::cerr.rdbuf(discarded.rdbuf());
  Fixture();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the text form; a fresh engine and personal dictionary each time.
  const bool internal = (data[0] & 1) != 0;
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string dictionary = Fixture().File("Personal.dic");
  zelvorin::testing::WriteFile(dictionary, "");
  const auto engine =
      zelvorin::TGeorgian::FromConfigFile(Fixture().IniPath(), {.CustomDictionary = dictionary});
  const zelvorin::TextCodec codec(engine->Config(), internal);
  zelvorin::cli::Speller speller(*engine, true);
  std::istringstream in(input);
  std::ostringstream out;
  zelvorin::cli::IspellPipe(speller, codec, zelvorin::RankingSettings{}).Run(in, out);

  // After the banner, each answer ends with a blank line.
  const std::string answer = out.str();
  if (answer.rfind(zelvorin::cli::IspellBanner() + "\n", 0) != 0) std::abort();
  if (!answer.empty() && answer.back() != '\n') std::abort();
  const size_t answers = zelvorin::testing::AnswersAfterBanner(answer);
  const size_t lines = zelvorin::testing::LinesToAnswer(input);
  if (answers != lines) {
    std::fprintf(stderr, "fuzz_ispell_pipe: %zu answers for %zu lines\n", answers, lines);
    std::abort();
  }
  return 0;
}
