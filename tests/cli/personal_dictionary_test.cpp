// The tool's personal dictionary between two programs: each save takes in the other's
// words and the hand edits of the file, and a failed save is made good by the next.
#include "cli/personal_dictionary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/run_tool.h"
#include "engine/georgian.h"
#include "text/errors.h"

namespace zelvorin::cli {
namespace {

using Items = std::vector<std::string>;

std::unique_ptr<TGeorgian> EngineWithoutFile(const testing::Installation& inst) {
  EngineFiles files;
  files.UseCustomDictionary = false;
  return TGeorgian::FromConfigFile(inst.IniPath(), files);
}

TEST(PersonalDictionary, TwoProgramsKeepEachOthersWordsAndTheHandEdits) {
  const testing::Installation inst(testing::ToolLexicon(), {.ExtraIni = testing::ToolExtraIni()});
  testing::TempDir home;
  const std::string path = home.File("Custom.dic");
  testing::WriteFile(path, "ბბბ\n");
  const auto firstEngine = EngineWithoutFile(inst), secondEngine = EngineWithoutFile(inst);
  PersonalDictionary first(*firstEngine, path), second(*secondEngine, path);
  first.Load();
  second.Load();
  EXPECT_EQ(firstEngine->CustomWords.Items, Items{"bbb"});

  // The pipe of an editor adds a word while another program has the file open.
  first.Add({"ggg"});
  second.Add({"ddd"});
  EXPECT_EQ(testing::ReadFile(path), "ბბბ\nგგგ\nდდდ\n");
  EXPECT_EQ(secondEngine->CustomWords.Items, (Items{"bbb", "ggg", "ddd"}));

  // A word taken out by hand stays out, unless a program adds it again.
  testing::WriteFile(path, "გგგ\nდდდ\n");
  first.Add({"eee"});
  EXPECT_EQ(testing::ReadFile(path), "გგგ\nდდდ\nეეე\n");
  EXPECT_FALSE(firstEngine->IsKnownWord("bbb"));

  // A save that fails keeps its words known, and the next save writes them.
  ::chmod(path.c_str(), 0444);
  try {
    second.Add({"vvv"});
    ADD_FAILURE() << "the save did not fail";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot create file \"" + path + "\". Access is denied: the file is write-protected");
  }
  EXPECT_TRUE(secondEngine->IsKnownWord("vvv"));
  ::chmod(path.c_str(), 0644);
  second.Add({"zzz"});
  EXPECT_EQ(testing::ReadFile(path), "გგგ\nდდდ\nეეე\nვვვ\nზზზ\n");
}

}  // namespace
}  // namespace zelvorin::cli
