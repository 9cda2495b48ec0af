// What the user wrote is not lost: the tool killed at random moments while it adds words
// leaves a whole personal dictionary, and the pipe answers every line of any stream.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cli/pipe_answers.h"
#include "cli/run_tool.h"
#include "engine/georgian.h"

namespace zelvorin {
namespace {

using testing::ToolSetup;

// A word of the internal coding as the tool's user writes it, in Georgian letters.
std::string Utf8Of(const std::string& internal) {
  std::string out;
  for (char c : internal) {
    const char32_t letter =
        0x10D0 + static_cast<char32_t>(std::string_view(testing::kInternalLetters).find(c));
    out += static_cast<char>(0xE0 | (letter >> 12));
    out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (letter & 0x3F));
  }
  return out;
}

// The file the tool writes for a set of words: sorted, in UTF-8, each followed by LF.
std::string DictionaryText(const TGeorgian& engine, const std::set<std::string>& words) {
  TGeoList list;
  list.Items.assign(words.begin(), words.end());
  engine.Alphabet().SortUnique(list);
  std::string text;
  for (const std::string& w : list.Items) text += Utf8Of(w) + "\n";
  return text;
}

TEST(ToolDurability, AKilledAddLeavesAWholeEarlierOrLaterDictionary) {
  ToolSetup tool;
  const auto engine = tool.Install().Engine();
  testing::TempDir io;
  const testing::ProgramFiles files{"/dev/null", io.File("out"), io.File("err")};
  std::mt19937 random(20261222);
  const auto newWords = [&](size_t count) {
    std::vector<std::string> words;
    while (words.size() < count) {
      std::string w = "x";  // no word of the test lexicon begins with x
      for (size_t n = 4 + random() % 5; w.size() < n;)
        w += testing::kInternalLetters[random() % 33];
      words.push_back(w);
    }
    return words;
  };
  const auto addArgs = [&](const std::vector<std::string>& words) {
    std::vector<std::string> args{"--config", tool.Install().IniPath(), "add"};
    for (const std::string& w : words) args.push_back(Utf8Of(w));
    return args;
  };
  const auto wait = [](pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  };

  // One uninterrupted run sets the window the kills fall in.
  constexpr size_t kWordsPerRun = 12;
  std::set<std::string> saved;
  std::vector<std::string> first = newWords(kWordsPerRun);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(wait(StartProgram(ZELVORIN_CLI_PATH, addArgs(first), files, tool.Environment())), 0)
      << testing::ReadFile(files.Err);
  const auto window = std::chrono::steady_clock::now() - start;
  saved.insert(first.begin(), first.end());
  ASSERT_EQ(testing::ReadFile(tool.DictionaryPath()), DictionaryText(*engine, saved));

  int interrupted = 0;
  for (int run = 0; run < 40; ++run) {
    const std::vector<std::string> words = newWords(kWordsPerRun);
    // The states the file may be in: the saved words and the first j of this run's.
    std::vector<std::string> states;
    std::vector<std::set<std::string>> sets{saved};
    for (const std::string& w : words) {
      sets.push_back(sets.back());
      sets.back().insert(w);
    }
    for (const auto& set : sets) states.push_back(DictionaryText(*engine, set));

    const pid_t pid = StartProgram(ZELVORIN_CLI_PATH, addArgs(words), files, tool.Environment());
    std::this_thread::sleep_for(window * std::uniform_real_distribution<double>(0, 1.2)(random));
    kill(pid, SIGKILL);
    wait(pid);

    const std::string text = testing::ReadFile(tool.DictionaryPath());
    size_t state = 0;
    while (state < states.size() && states[state] != text) ++state;
    ASSERT_LT(state, states.size()) << "run " << run << " left:\n" << text;
    if (state > 0 && state < kWordsPerRun) ++interrupted;
    saved = sets[state];
  }
  // How many kills fell between two saves depends on the machine; said, not required.
  std::cout << "kills between two saves: " << interrupted << " of 40\n";

  // The tool reads what was left as usual.
  const testing::ToolRun check = tool.Run({"check"}, Utf8Of(*saved.rbegin()) + "\n");
  EXPECT_EQ(check.Status, 0) << check.Err;
}

TEST(ToolPipe, AnswersEveryLineOfRandomBytesAndOverlongLines) {
  ToolSetup tool;
  std::mt19937 random(8);
  std::string input;
  for (int line = 0; line < 300; ++line) {
    const size_t length = random() % 120;
    if (line % 3 == 0) {
      // Georgian words, known and not, between other characters.
      for (size_t i = 0; i < length / 8; ++i) {
        input += random() % 2 ? Utf8Of("saxlis") : Utf8Of(std::string(1 + random() % 6, 'b'));
        input += " ,.1"[random() % 4];
      }
    } else {
      for (size_t i = 0; i < length; ++i) {
        const char byte = static_cast<char>(random() % 256);
        if (byte != '\n') input += byte;
      }
    }
    input += line % 5 == 0 ? "\r\n" : "\n";
  }
  // Overlong lines: a megabyte of known words, one word of 100,000 letters, a megabyte
  // of bytes that are not UTF-8, and a last line without its line end.
  for (int i = 0; input.size() < 1400000; ++i) input += Utf8Of("saxli") + " ";
  input += "\n" + Utf8Of(std::string(100000, 'a')) + "\n";
  input += std::string(1000000, '\xff') + "\n";
  input += Utf8Of("kaci");

  const testing::ToolRun run = tool.Run({"-a"}, input);
  EXPECT_EQ(run.Status, 0) << run.Err.substr(0, 500);
  const std::string banner = run.Out.substr(0, run.Out.find('\n') + 1);
  EXPECT_EQ(banner.rfind("@(#) International Ispell Version", 0), 0u);
  EXPECT_EQ(testing::AnswersAfterBanner(run.Out), testing::LinesToAnswer(input));
  EXPECT_TRUE(run.Out.ends_with("*\n\n"));  // the last word, known
}

}  // namespace
}  // namespace zelvorin
