// zelvorin export-hunspell: the two files in the directory named, and its errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/run_tool.h"

namespace zelvorin::testing {
namespace {

TEST(ToolExportHunspell, WritesTheTwoFiles) {
  ToolSetup tool;
  const std::string dir = tool.Home() + "/hunspell/new";  // made when missing
  const ToolRun run = tool.Run({"export-hunspell", dir});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, dir + "/ka_GE.aff, " + dir +
                         "/ka_GE.dic: 41 entries, 2 suffix classes of 4 rules, 50 forms\n");
  EXPECT_TRUE(ReadFile(dir + "/ka_GE.aff").starts_with("# Georgian"));
  EXPECT_TRUE(ReadFile(dir + "/ka_GE.dic").starts_with("41\n"));
  // The personal dictionary is the user's, not the export's.
  ASSERT_EQ(tool.Run({"add", "ბბბ"}).Status, 0);
  ASSERT_EQ(tool.Run({"export-hunspell", dir}).Status, 0);
  EXPECT_EQ(ReadFile(dir + "/ka_GE.dic").find("ბბბ"), std::string::npos);

  EXPECT_EQ(tool.Run({"export-hunspell"}).Status, 2);
  WriteFile(tool.Home() + "/file", "");
  const ToolRun notDirectory = tool.Run({"export-hunspell", tool.Home() + "/file/x"});
  EXPECT_EQ(notDirectory.Status, 2);
  EXPECT_TRUE(notDirectory.Err.starts_with("zelvorin: cannot create directory "))
      << notDirectory.Err;
}

}  // namespace
}  // namespace zelvorin::testing
