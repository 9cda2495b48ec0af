// The tool's personal dictionary keeps every word: writers at the same time, linked and
// protected files, failed and interrupted saves, and a home where nothing can be saved.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>

#include "cli/run_tool.h"
#include "text/text_file.h"
#include "text/utf8.h"

namespace zelvorin::testing {
namespace {

namespace fs = std::filesystem;

// count different Georgian words of five to eight letters that begin with ხ, which no word
// of the test lexicon does.
std::vector<std::string> NewWords(size_t count, unsigned seed) {
  // The generator's sequence is fixed by the C++ standard, so a seed gives the same words in every
  // run; tests that need two separate lists pass two seeds.
  std::mt19937 random(seed);
  std::set<std::string> words;
  // A word drawn twice is not inserted again, so the loop goes on until the set holds count
  // different ones.
  while (words.size() < count) {
    std::string word;
    AppendUtf8(word, kFirstLetter + 30);
    for (size_t n = 4 + random() % 4; n > 0; --n) {
      AppendUtf8(word, kFirstLetter + static_cast<char32_t>(random() % 33));
    }
    words.insert(word);
  }
  // The set hands the words over sorted and without repeats.
  return {words.begin(), words.end()};
}

// The lines of the file as a set: their order and repeats are lost, so its size is the number of
// different lines.
std::set<std::string> WordsOf(const std::string& path) {
  const std::vector<std::string> lines = SplitTextLines(ReadFile(path));
  return {lines.begin(), lines.end()};
}

// Counts the missing words first, so that a save that lost many gives one failure message and not
// one a word.
void ExpectHolds(const std::set<std::string>& saved, const std::vector<std::string>& words) {
  size_t missing = 0;
  for (const std::string& word : words) missing += saved.contains(word) ? 0 : 1;
  EXPECT_EQ(missing, 0u) << "of " << words.size();
}

// Blocks until the child ends. A child ended by a signal gives -1, which no exit status (0 to 255)
// can equal.
int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ToolDictionaryWriters, TwoAddsAtOnceKeepAllTheirWords) {
  ToolSetup tool;
  ASSERT_EQ(tool.Run({"add", "ბბბ"}).Status, 0);
  TempDir io;
  std::vector<std::vector<std::string>> words{NewWords(200, 1), NewWords(200, 2)};
  std::vector<pid_t> pids;
  for (size_t p = 0; p < words.size(); ++p) {
    std::vector<std::string> args{"--config", tool.Install().IniPath(), "add"};
    args.insert(args.end(), words[p].begin(), words[p].end());
    const std::string n = std::to_string(p);
    // Both programs are started before either is waited for; waiting in this loop would run them
    // one after the other. Each has its own output files, so a failure shows the errors of the
    // right one.
    pids.push_back(StartProgram(ZELVORIN_CLI_PATH, args,
                                {"/dev/null", io.File("out" + n), io.File("err" + n)},
                                tool.Environment()));
  }
  for (size_t p = 0; p < pids.size(); ++p) {
    EXPECT_EQ(Wait(pids[p]), 0) << ReadFile(io.File("err" + std::to_string(p)));
  }
  const std::set<std::string> saved = WordsOf(tool.DictionaryPath());
  ExpectHolds(saved, words[0]);
  ExpectHolds(saved, words[1]);
  // The first word and twice 200. A line cut short or run into another by the two writers would
  // change the count even if all the words were there.
  EXPECT_EQ(saved.size(), 401u);
}

TEST(ToolDictionaryWriters, TwoPipesAtOnceKeepAllTheirWords) {
  ToolSetup tool;
  TempDir io;
  std::vector<std::vector<std::string>> words{NewWords(200, 3), NewWords(200, 4)};
  std::vector<pid_t> pids;
  for (size_t p = 0; p < words.size(); ++p) {
    // Each addition is saved at once, between checks of the words the other pipe added.
    std::string session;
    // For p = 0 the words checked are those of list 1, and the reverse. Their answers depend on
    // which pipe is ahead, so the output is not compared.
    for (size_t i = 0; i < words[p].size(); ++i) {
      session += "*" + words[p][i] + "\n" + words[1 - p][i] + "\n";
    }
    const std::string n = std::to_string(p);
    WriteFile(io.File("in" + n), session);
    pids.push_back(StartProgram(ZELVORIN_CLI_PATH, {"--config", tool.Install().IniPath(), "-a"},
                                {io.File("in" + n), io.File("out" + n), io.File("err" + n)},
                                tool.Environment()));
  }
  for (size_t p = 0; p < pids.size(); ++p) {
    EXPECT_EQ(Wait(pids[p]), 0);
    EXPECT_EQ(ReadFile(io.File("err" + std::to_string(p))), "");
  }
  const std::set<std::string> saved = WordsOf(tool.DictionaryPath());
  ExpectHolds(saved, words[0]);
  ExpectHolds(saved, words[1]);
  EXPECT_EQ(saved.size(), 400u);
}

// The dictionary's directory, with the dictionary in it.
std::string PrepareDictionary(const ToolSetup& tool, const std::string& content) {
  const std::string dir = fs::path(tool.DictionaryPath()).parent_path().string();
  fs::create_directories(dir);
  WriteFile(tool.DictionaryPath(), content);
  return dir;
}

TEST(ToolDictionaryFiles, ASymbolicLinkToASyncedFolderStaysALink) {
  ToolSetup tool;
  const std::string dir = PrepareDictionary(tool, "");
  // The call above was needed for the directory; its empty file must go, since a link cannot be
  // made under a name in use.
  fs::remove(tool.DictionaryPath());
  fs::create_directories(tool.Home() + "/synced");
  const std::string target = tool.Home() + "/synced/words.txt";
  WriteFile(target, "ბბბ\n");
  ::chmod(target.c_str(), 0600);
  // A relative target is resolved from the directory of the link, so this one relies on the
  // dictionary lying two directories below the home.
  fs::create_symlink("../../synced/words.txt", tool.DictionaryPath());

  EXPECT_EQ(tool.Run({"check"}, "ბბბ\n").Status, 0);
  const ToolRun add = tool.Run({"add", "გგგ"});
  EXPECT_EQ(add.Status, 0) << add.Err;
  EXPECT_TRUE(fs::is_symlink(tool.DictionaryPath()));
  EXPECT_EQ(ReadFile(target), "ბბბ\nგგგ\n");
  struct stat st {};
  ::stat(target.c_str(), &st);
  // The mask drops the file type and leaves the permission bits: the save must not open a private
  // file to others.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  // Only words.txt may be here and only the link in its own directory, so no temporary file is
  // left at either end.
  EXPECT_EQ(CountEntries(tool.Home() + "/synced"), 1);
  EXPECT_EQ(CountEntries(dir), 1);
}

// Renaming a new file over the dictionary would leave the other name with the old words, so a file
// with two names has to keep its identity through a save.
TEST(ToolDictionaryFiles, AHardLinkSeesTheNewWords) {
  ToolSetup tool;
  PrepareDictionary(tool, "ბბბ\n");
  const std::string other = tool.Home() + "/words-too.txt";
  ASSERT_EQ(::link(tool.DictionaryPath().c_str(), other.c_str()), 0);
  const ToolRun add = tool.Run({"add", "გგგ"});
  EXPECT_EQ(add.Status, 0) << add.Err;
  EXPECT_EQ(ReadFile(other), "ბბბ\nგგგ\n");
  EXPECT_EQ(fs::hard_link_count(other), 2u);
}

// Replacing a file by a rename needs write permission on its directory only, so the file's own
// mode would not stop such a save.
TEST(ToolDictionaryFiles, AWriteProtectedDictionaryIsRefused) {
  ToolSetup tool;
  PrepareDictionary(tool, "ბბბ\n");
  ::chmod(tool.DictionaryPath().c_str(), 0444);
  const ToolRun add = tool.Run({"add", "გგგ"});
  EXPECT_EQ(add.Status, 2);
  EXPECT_EQ(add.Err, "zelvorin: Cannot create file \"" + tool.DictionaryPath() +
                         "\". Access is denied: the file is write-protected\n");
  EXPECT_EQ(ReadFile(tool.DictionaryPath()), "ბბბ\n");
  // It is still read.
  EXPECT_EQ(tool.Run({"check"}, "ბბბ\n").Status, 0);
}

TEST(ToolDictionaryFiles, ASaveBeyondTheFileSizeLimitIsAnError) {
  ToolSetup tool;
  std::string words;
  // A word has at least five letters of three bytes and a line end, so 2000 of them take 32000
  // bytes or more, well over the limit of 16384.
  for (const std::string& word : NewWords(2000, 5)) words += word + "\n";
  const std::string dir = PrepareDictionary(tool, words);
  // 32 blocks of 512 bytes, less than the dictionary; the signal at its default action.
  std::vector<std::string> args{"-c",
                                "trap - XFSZ; ulimit -f 32; exec \"$0\" \"$@\"",
                                ZELVORIN_CLI_PATH,
                                "--config",
                                tool.Install().IniPath(),
                                "add",
                                "გგგ"};
  // The shell takes the argument after the script as $0 and the rest as "$@", and exec puts the
  // tool in its place under the same limit. The signal's default action would end the process, so
  // the message shows that the tool outlives it and sees the write fail.
  const ToolRun add = RunProgram("/bin/sh", args, "", tool.Environment());
  EXPECT_EQ(add.Status, 2);
  EXPECT_EQ(add.Err,
            "zelvorin: Cannot create file \"" + tool.DictionaryPath() + "\". File too large\n");
  // The old words must survive whole: a failed save may not leave a shortened dictionary.
  EXPECT_EQ(ReadFile(tool.DictionaryPath()), words);
  EXPECT_EQ(CountEntries(dir), 1);
}

TEST(ToolDictionaryFiles, StaleTemporaryFilesGoAtTheNextSave) {
  ToolSetup tool;
  const std::string dir = PrepareDictionary(tool, "ბბბ\n");
  WriteFile(dir + "/.Custom.dic.tmp-q1W2e3", std::string(100000, 'x'));
  EXPECT_EQ(tool.Run({"add", "გგგ"}).Status, 0);
  EXPECT_EQ(CountEntries(dir), 1);
  // The text of the stale file is discarded, not merged into the words.
  EXPECT_EQ(ReadFile(tool.DictionaryPath()), "ბბბ\nგგგ\n");
}

TEST(ToolDictionaryFiles, ANowhereToSaveHomeStillChecksAndSaysSoOnce) {
  ToolSetup tool;
  // A data directory under a regular file cannot be made, not even by root.
  WriteFile(tool.Home() + "/file", "");
  const ToolEnvironment env{tool.Home(), tool.Home() + "/file/data"};
  const auto run = [&](const std::vector<std::string>& args, const std::string& input) {
    std::vector<std::string> all{"--config", tool.Install().IniPath()};
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram(ZELVORIN_CLI_PATH, all, input, env);
  };
  const std::string unsaved = "words added cannot be saved\n";
  const ToolRun check = run({"check"}, "სახლი სახლსი\nსახლი\n");
  EXPECT_EQ(check.Status, 1);
  // Columns count characters: five letters and a blank come before the word, which puts it at 7,
  // though it starts at byte 17.
  EXPECT_EQ(check.Out, "<stdin>:1:7: სახლსი: სახლის, სახლი, სახლები, სახლ, სახლზე\n");
  ASSERT_TRUE(check.Err.ends_with(unsaved)) << check.Err;
  // The first line end is also the last character. On empty text both sides would be the same huge
  // value, which the assertion above rules out.
  EXPECT_EQ(check.Err.find('\n'), check.Err.size() - 1);  // one line

  const ToolRun suggest = run({"suggest", "--max", "1", "სახლსი"}, "");
  EXPECT_EQ(suggest.Status, 0);
  EXPECT_EQ(suggest.Out, "სახლსი: სახლის\n");
  EXPECT_TRUE(suggest.Err.ends_with(unsaved)) << suggest.Err;

  // The pipe accepts an addition for the session, without another word on it.
  const ToolRun pipe = run({"-a"}, "*ბბბ\nბბბ\n");
  EXPECT_EQ(pipe.Status, 0);
  EXPECT_TRUE(pipe.Out.ends_with("*\n\n")) << pipe.Out;
  EXPECT_EQ(pipe.Err.find('\n'), pipe.Err.size() - 1) << pipe.Err;

  const ToolRun add = run({"add", "ბბბ"}, "");
  // Saving is all that add is for, so what is a notice for the other commands is an error here.
  EXPECT_EQ(add.Status, 2);
  EXPECT_NE(add.Err.find("no word was added"), std::string::npos) << add.Err;
}

TEST(ToolDictionaryFormat, UnicodeLinesOlderFilesAndLinesOfOtherText) {
  ToolSetup tool;
  // What earlier versions wrote: the internal coding with CR LF.
  PrepareDictionary(tool, "bbb\r\nggg\r\n");
  EXPECT_EQ(tool.Run({"check"}, "ბბბ გგგ\n").Status, 0);
  EXPECT_EQ(tool.Run({"add", "დდდ"}).Status, 0);
  // The whole file is rewritten as UTF-8 with LF, the old words included.
  EXPECT_EQ(ReadFile(tool.DictionaryPath()), "ბბბ\nგგგ\nდდდ\n");

  // Edited by hand: CR LF, blanks around a word, a comment and a Latin word are kept.
  WriteFile(tool.DictionaryPath(), "# my words\r\n  ბბბ \r\nhello\r\n\r\nდდდ\n");
  EXPECT_EQ(tool.Run({"check"}, "ბბბ დდდ\n").Status, 0);
  // In the internal coding hello stands for ჰელლო; status 1 shows that the Latin line was not
  // taken as that word.
  EXPECT_EQ(tool.Run({"check"}, "ჰელლო\n").Status, 1);
  EXPECT_EQ(tool.Run({"add", "ააა"}).Status, 0);
  // The words come first, sorted and trimmed, then the other lines in their old order; the empty
  // line is dropped.
  EXPECT_EQ(ReadFile(tool.DictionaryPath()), "ააა\nბბბ\nდდდ\n# my words\nhello\n");
}

TEST(ToolDictionaryFormat, AByteOrderMarkAndAZeroByteLoseNothing) {
  ToolSetup tool;
  // A byte-order mark is not part of the first word; a zero byte does not end the file.
  const std::string bom = "\xEF\xBB\xBF", zero(1, '\0');
  PrepareDictionary(tool, bom + "ბბბ\nგგ" + zero + "გ\nდდდ\n");
  // Fails if the mark sticks to ბბბ or if reading stops at the zero byte, before დდდ.
  EXPECT_EQ(tool.Run({"check"}, "ბბბ დდდ\n").Status, 0);
  EXPECT_EQ(tool.Run({"add", "ააა"}).Status, 0);
  // The line with the zero byte is no word, so it moves behind the words with its bytes unchanged,
  // while the mark is not written back.
  EXPECT_EQ(ReadFile(tool.DictionaryPath()), "ააა\nბბბ\nდდდ\nგგ" + zero + "გ\n");
}

TEST(ToolDictionaryFormat, LatinTextNeedsInternal) {
  ToolSetup tool;
  const ToolRun latin = tool.Run({"add", "hello", "ბბბ"});
  // One refused word makes the status 2 even though the rest of the command is carried out.
  EXPECT_EQ(latin.Status, 2);
  EXPECT_NE(latin.Err.find("\"hello\" is not in Georgian letters"), std::string::npos) << latin.Err;
  EXPECT_NE(latin.Err.find("--internal"), std::string::npos);
  EXPECT_EQ(ReadFile(tool.DictionaryPath()), "ბბბ\n");  // the other word is added
  EXPECT_EQ(tool.Run({"--internal", "add", "hello"}).Status, 0);
  EXPECT_EQ(ReadFile(tool.DictionaryPath()), "ბბბ\nჰელლო\n");
}

}  // namespace
}  // namespace zelvorin::testing
