// Files updated by several programs: nothing any writer saved is lost, links stay links,
// protected files stay untouched, and no failed update leaves a file behind.
#include "text/shared_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "fixture.h"
#include "text/errors.h"
#include "text/text_file.h"

namespace zelvorin {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// An update that adds one line to the lines on disk.
std::function<std::string(std::string_view)> Adding(const std::string& line) {
  return [line](std::string_view current) {
    Lines lines = SplitTextLines(current);
    lines.push_back(line);
    return JoinTextLines(lines, "\n");
  };
}

std::string CreateError(const std::function<void()>& call) {
  try {
    call();
  } catch (const FileError& e) {
    return e.what();
  }
  return "no error";
}

struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

TEST(SharedFile, ConcurrentWriterProcessesKeepEveryLine) {
  testing::TempDir dir;
  const std::string path = dir.File("Custom.dic");
  constexpr int kWriters = 4, kLines = 50;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int status = 0;
      try {
        for (int n = 0; n < kLines; ++n) {
          UpdateSharedFile(path, Adding(std::to_string(w) + "-" + std::to_string(n)));
        }
      } catch (...) {
        status = 1;
      }
      ::_exit(status);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const Lines lines = SplitTextLines(ReadSharedFile(path));
  EXPECT_EQ(lines.size(), size_t{kWriters * kLines});
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), size_t{kWriters * kLines});
  EXPECT_EQ(testing::CountEntries(dir.Path()), 1);
}

TEST(SharedFile, ASymbolicLinkIsFollowedAndKept) {
  testing::TempDir dir;
  fs::create_directory(dir.Path() / "synced");
  fs::create_directory(dir.Path() / "data");
  const std::string target = dir.File("synced/words.txt");
  testing::WriteFile(target, "a\n");
  ::chmod(target.c_str(), 0640);
  // A relative link, through a second link.
  fs::create_symlink("../synced/words.txt", dir.Path() / "data/link");
  fs::create_symlink("link", dir.Path() / "data/Custom.dic");
  const std::string path = dir.File("data/Custom.dic");

  UpdateSharedFile(path, Adding("b"));
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(fs::read_symlink(path), "link");
  EXPECT_EQ(testing::ReadFile(target), "a\nb\n");
  EXPECT_EQ(StatOf(target).st_mode & 07777, 0640u);
  EXPECT_EQ(testing::CountEntries(dir.Path() / "synced"), 1);
  EXPECT_EQ(testing::CountEntries(dir.Path() / "data"), 2);

  // A link to a file not made yet makes it, and stays a link.
  fs::create_symlink("../synced/new.txt", dir.Path() / "data/New.dic");
  UpdateSharedFile(dir.File("data/New.dic"), Adding("c"));
  EXPECT_TRUE(fs::is_symlink(dir.File("data/New.dic")));
  EXPECT_EQ(testing::ReadFile(dir.File("synced/new.txt")), "c\n");

  // A loop of links is an error, not a hang.
  fs::create_symlink("Loop.dic", dir.Path() / "data/Loop.dic");
  EXPECT_NE(CreateError([&] {
              UpdateSharedFile(dir.File("data/Loop.dic"), Adding("d"));
            }).find("Cannot create file"),
            std::string::npos);
}

TEST(SharedFile, AHardLinkIsNotBroken) {
  testing::TempDir dir;
  const std::string path = dir.File("Custom.dic"), other = dir.File("backup-name.dic");
  testing::WriteFile(path, "a\n");
  ::chmod(path.c_str(), 0600);
  ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
  UpdateSharedFile(path, Adding("b"));
  EXPECT_EQ(testing::ReadFile(other), "a\nb\n");
  EXPECT_EQ(StatOf(path).st_ino, StatOf(other).st_ino);
  EXPECT_EQ(StatOf(path).st_nlink, 2u);
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0600u);
  EXPECT_EQ(testing::CountEntries(dir.Path()), 2);  // no copy left beside them
  // Shorter content leaves no tail of the old.
  UpdateSharedFile(path, [](std::string_view) { return std::string("z\n"); });
  EXPECT_EQ(testing::ReadFile(other), "z\n");
}

TEST(SharedFile, AnInterruptedRewriteInPlaceIsCompletedFromItsCopy) {
  // What a rewrite in place cut short by a kill leaves: torn bytes, the complete copy.
  testing::TempDir dir;
  const std::string path = dir.File("Custom.dic");
  testing::WriteFile(path, "a\nb\nc");
  testing::WriteFile(dir.File(".Custom.dic.pending"), "a\nb\nc\nd\n");
  EXPECT_EQ(ReadSharedFile(path), "a\nb\nc\nd\n");
  UpdateSharedFile(path, Adding("e"));
  EXPECT_EQ(testing::ReadFile(path), "a\nb\nc\nd\ne\n");
  EXPECT_FALSE(fs::exists(dir.File(".Custom.dic.pending")));
}

TEST(SharedFile, AWriteProtectedFileIsRefusedForRootToo) {
  testing::TempDir dir;
  const std::string path = dir.File("Custom.dic");
  testing::WriteFile(path, "a\n");
  ::chmod(path.c_str(), 0444);
  EXPECT_EQ(CreateError([&] { UpdateSharedFile(path, Adding("b")); }),
            "Cannot create file \"" + path + "\". Access is denied");
  EXPECT_EQ(testing::ReadFile(path), "a\n");
  EXPECT_EQ(testing::CountEntries(dir.Path()), 1);
  // Through the exports' writer as well.
  EXPECT_THROW(WriteTextLines(path, {"b"}), FileError);
  EXPECT_EQ(testing::ReadFile(path), "a\n");
}

TEST(SharedFile, StaleTemporaryFilesAreRemovedAndOthersKept) {
  testing::TempDir dir;
  const std::string path = dir.File("Custom.dic");
  testing::WriteFile(path, "a\n");
  // Left by updates that were killed; and files of the user's that only look alike.
  for (const char* stale : {".Custom.dic.tmp-AbC123", ".Custom.dic.tmp-zzzzzz"}) {
    testing::WriteFile(dir.File(stale), std::string(1000, 'x'));
  }
  for (const char* kept : {"Custom.dic.backup", ".Custom.dic.tmp-old", ".Other.dic.tmp-AbC123"}) {
    testing::WriteFile(dir.File(kept), "mine");
  }
  UpdateSharedFile(path, Adding("b"));
  EXPECT_FALSE(fs::exists(dir.File(".Custom.dic.tmp-AbC123")));
  EXPECT_FALSE(fs::exists(dir.File(".Custom.dic.tmp-zzzzzz")));
  EXPECT_EQ(testing::CountEntries(dir.Path()), 4);
  EXPECT_EQ(testing::ReadFile(path), "a\nb\n");
}

TEST(SharedFile, TheFileSizeLimitIsAnErrorNotTheEndOfTheProgram) {
  testing::TempDir dir;
  const std::string path = dir.File("Custom.dic");
  testing::WriteFile(path, "old\n");
  // In a child whose SIGXFSZ keeps its default action, which ends a program.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{1024, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = CreateError(
        [&] { UpdateSharedFile(path, [](std::string_view) { return std::string(5000, 'x'); }); });
    ::_exit(error == "Cannot create file \"" + path + "\". File too large" ? 0 : 1);
  }
  int status = -1;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(testing::ReadFile(path), "old\n");
  EXPECT_EQ(testing::CountEntries(dir.Path()), 1);
}

TEST(SharedFile, ReadErrorsAndNewFiles) {
  testing::TempDir dir;
  EXPECT_EQ(CreateError([&] { ReadSharedFile(dir.File("none.dic")); }),
            "Cannot open file \"" + dir.File("none.dic") +
                "\". The system cannot find the file specified");
  UpdateSharedFile(dir.File("new.dic"), Adding("a"));
  EXPECT_EQ(testing::ReadFile(dir.File("new.dic")), "a\n");
  // A directory that does not exist: the file cannot be made.
  EXPECT_EQ(CreateError([&] {
              UpdateSharedFile(dir.File("no/new.dic"), Adding("a"));
            }).rfind("Cannot create file \"" + dir.File("no/new.dic") + "\". ", 0),
            0u);
}

}  // namespace
}  // namespace zelvorin
