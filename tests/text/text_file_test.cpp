// Text files read as lines and written safely.
#include "text/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fixture.h"
#include "text/errors.h"

namespace zelvorin {
namespace {

using Lines = std::vector<std::string>;

TEST(TextFile, LineEnds) {
  EXPECT_EQ(SplitTextLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
  // An end closes its line and opens no further one, so the final CR LF adds no empty line.
  EXPECT_EQ(SplitTextLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(SplitTextLines("\n"), (Lines{""}));
  EXPECT_EQ(SplitTextLines(""), Lines{});
  // The first CR stands alone and the second pairs with the LF: two line ends, not three.
  EXPECT_EQ(SplitTextLines("\r\r\n"), (Lines{"", ""}));
  // The explicit length carries the zero byte into the view. SplitTextLines stops there and loses
  // "ef"; SplitAllLines keeps it as part of the line.
  EXPECT_EQ(SplitTextLines(std::string_view("ab\ncd\0ef\n", 9)), (Lines{"ab", "cd"}));
  EXPECT_EQ(SplitAllLines(std::string_view("ab\ncd\0ef\r\n", 10)),
            (Lines{"ab", std::string("cd\0ef", 5)}));
}

TEST(TextFile, ReadErrors) {
  try {
    ReadTextLines("/nonexistent/Custom.dic");
    FAIL();
  } catch (const FileError& e) {
    // Searching from position 0 ties the match to the start, leaving the system's reason after it
    // open.
    EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"/nonexistent/Custom.dic\". ", 0), 0u)
        << e.what();
  }
  try {
    ReadFileBytes("/nonexistent/geo.bin");
    FAIL();
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
}

TEST(TextFile, WriteWithCrLf) {
  testing::TempDir dir;
  const std::string path = dir.File("out.dic");
  WriteTextLines(path, {"", "a", "bc"});
  EXPECT_EQ(testing::ReadFile(path), "\r\na\r\nbc\r\n");
  // An empty list still replaces the earlier content, leaving an empty file.
  WriteTextLines(path, {});
  EXPECT_EQ(testing::ReadFile(path), "");
}

TEST(TextFile, FailedWriteKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only directory";
  testing::TempDir dir;
  const std::string path = dir.File("Custom.dic");
  testing::WriteFile(path, "old\r\n");
  ::chmod(dir.Path().c_str(), 0555);
  try {
    // The file exists already, but its directory now allows no new entries, so the write must fail
    // without having touched the old content.
    WriteTextLines(path, {"new"});
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + path + "\". ", 0), 0u);
  }
  ::chmod(dir.Path().c_str(), 0755);
  EXPECT_EQ(testing::ReadFile(path), "old\r\n");
}

TEST(TextFile, DiskFullMidWriteKeepsTheOldFile) {
  testing::TempDir dir;
  const std::string path = dir.File("Custom.dic");
  testing::WriteFile(path, "old\r\n");
  {
    const testing::FileSizeLimit limit(1024);
    // 1000 lines of 9 letters plus CR LF make 11000 bytes, far over the limit of 1024, so the
    // failure comes during writing. The block ends the limit's lifetime before the checks below.
    EXPECT_THROW(WriteTextLines(path, std::vector<std::string>(1000, "gamarjoba")), FileError);
  }
  EXPECT_EQ(testing::ReadFile(path), "old\r\n");
  EXPECT_EQ(testing::CountEntries(dir.Path()), 1);  // no temporary file left behind
}

}  // namespace
}  // namespace zelvorin
