// zelvorin check as a stream: the same report whatever the pieces and the threads, memory
// bounded on a large input, and runs of letters too long to be words.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

#include "cli/check.h"
#include "cli/run_tool.h"

namespace zelvorin::testing {
namespace {

struct Report {
  int Status = -1;
  std::string Out, Err;
  bool operator==(const Report&) const = default;
};

// The report of cli::CheckFiles on the input, over the tool's test installation.
Report CheckText(const ToolSetup& tool, const std::string& input, bool json, size_t pieceSize,
                 size_t jobs) {
  ::setenv("XDG_DATA_HOME", (tool.Home() + "/data").c_str(), 1);
  cli::CheckOptions options;
  options.ConfigPath = tool.Install().IniPath();
  options.Internal = true;
  options.Json = json;
  options.PieceSize = pieceSize;
  options.Jobs = jobs;
  const std::string file = tool.Home() + "/input.txt";
  WriteFile(file, input);
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  Report report;
  report.Status = cli::CheckFiles(options, {file, "-"}, in, out, err);
  report.Out = out.str();
  report.Err = err.str();
  ::unsetenv("XDG_DATA_HOME");
  return report;
}

TEST(CheckStream, TheSameReportWhateverThePiecesAndThreads) {
  const ToolSetup tool;
  // Short and long lines, a line longer than any piece without a blank in its first
  // part, a last line without its end, misspelt words everywhere.
  std::string text = "saxli saxlsi kaci\n\nkacis deda, saxlze qqq.\n";
  text += std::string(40, '.') + "saxlsi" + std::string(30, ',') + " kaxi\n";
  for (int i = 0; i < 30; ++i) text += "kaci saxlebi mamaa wers ";
  text += "\nbolo sityva";
  const std::string bad = text.substr(0, 60) + "\xff" + text.substr(60);
  for (const std::string& input : {text, bad}) {
    for (bool json : {false, true}) {
      const Report whole = CheckText(tool, input, json, 1 << 19, 1);
      ASSERT_NE(whole.Out, "") << json;
      for (size_t pieceSize : {1, 2, 5, 17, 64}) {
        for (size_t jobs : {1, 3}) {
          EXPECT_EQ(CheckText(tool, input, json, pieceSize, jobs), whole)
              << "json " << json << ", pieces of " << pieceSize << ", " << jobs << " jobs";
        }
      }
    }
  }
  // In the internal coding every byte goes; as UTF-8 the bad byte's file fails alone.
  const Report reported = CheckText(tool, text, false, 1 << 19, 1);
  EXPECT_EQ(reported.Status, 1);
  EXPECT_NE(reported.Out.find(":1:7: saxlsi"), std::string::npos) << reported.Out;
}

TEST(CheckStream, AFileWithBadUtf8IsReportedByTheErrorAlone) {
  const ToolSetup tool;
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "saxli saxlsi\n";  // misspelt words before the error
  text += "\xc3(\n";  // the byte that breaks the sequence is the "("
  const ToolRun run = tool.Run({"check", "-j", "3"}, text);
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err,
            "zelvorin: <stdin>: invalid UTF-8 at byte " + std::to_string(text.size() - 2) + "\n");
}

TEST(CheckStream, ARunOfLettersLongerThanAWordIsMisspeltWithoutSuggestions) {
  const ToolSetup tool;
  std::string word;
  while (word.size() < 201) word += "saxli";
  const ToolRun run = tool.Run({"--internal", "check"}, "saxlsi " + word + "\n");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, "<stdin>:1:1: saxlsi: saxlis, saxli, saxlebi, saxl, saxlze\n<stdin>:1:8: " +
                         word + "\n");
}

// The peak resident memory of zelvorin check on megabytes of text fed through a pipe.
long PeakKilobytes(const std::vector<std::string>& args, size_t megabytes) {
  const TempDir dir;
  const std::string fifo = dir.File("in");
  if (::mkfifo(fifo.c_str(), 0600) != 0) return -1;
  const pid_t pid = StartProgram(ZELVORIN_CLI_PATH, args, {fifo, "/dev/null", dir.File("err")},
                                 {dir.Path().string(), dir.File("data")});
  const int fd = ::open(fifo.c_str(), O_WRONLY);
  std::string block;
  const std::string sample = ReadFile(std::string(ZELVORIN_SOURCE_DIR) + "/data/sample-ka.txt");
  while (block.size() < (1u << 20)) block += sample;
  for (size_t written = 0; fd >= 0 && written < (megabytes << 20); written += block.size()) {
    if (::write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size())) break;
  }
  if (fd >= 0) ::close(fd);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) return -1;  // the sample has misspellings
  return usage.ru_maxrss;
}

// The input's size is ZELVORIN_CHECK_MB megabytes (96 unless set).
TEST(CheckStream, MemoryStaysBoundedOnALargeInput) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers' own memory would be counted";
  const char* given = std::getenv("ZELVORIN_CHECK_MB");
  const size_t megabytes = given != nullptr ? std::strtoul(given, nullptr, 10) : 96;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"check"}, {"check", "--json"}}) {
    const long peak = PeakKilobytes(args, megabytes);
    std::printf("zelvorin %s on %zu MB: %ld KB at most\n", args.back().c_str(), megabytes, peak);
    EXPECT_GT(peak, 0) << args.back();
    EXPECT_LT(peak, 100 * 1024) << args.back();
  }
}

}  // namespace
}  // namespace zelvorin::testing
