// The word check by lookup and analysis, and the custom dictionary's updates.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/georgian.h"
#include "fixture.h"
#include "morphology_lexicon.h"
#include "text/errors.h"

namespace zelvorin {
namespace {

using Items = std::vector<std::string>;

TEST(WordCheck, LookupsComeFirst) {
  const testing::Installation inst(testing::MorphologyLexicon(),
                                   {.CustomDictionary = "kalami\r\n"});
  const auto engine = inst.Engine();
  EXPECT_TRUE(engine->IsKnownWord(""));
  EXPECT_TRUE(engine->IsKnownWord("saxli"));
  EXPECT_TRUE(engine->IsKnownWord("kalami"));
  EXPECT_FALSE(engine->IsKnownWord("Saxli"));
  EXPECT_FALSE(engine->IsKnownWord("saxl"));
  engine->Results.Add("before");
  for (const char* word : {"", "x", "\x1f", "saxli", "kalami"}) {
    EXPECT_TRUE(engine->CheckWord(word, 0, 0)) << word;
    EXPECT_TRUE(engine->CheckWord(word, 1, 1)) << word;
  }
  // Neither list holds it and analysis is forbidden: Results and row 0 stay.
  EXPECT_FALSE(engine->CheckWord("saxlis", 0, 0));
  EXPECT_EQ(engine->Results.Items, Items{"before"});
  EXPECT_EQ(engine->EndingHead(), engine->EndingHeadB);
}

TEST(WordCheck, AnalysisUnderEitherHead) {
  const auto engine = testing::Installation(testing::MorphologyLexicon()).Engine();
  EXPECT_TRUE(engine->CheckWord("saxlis", 1, 1));
  EXPECT_EQ(engine->Results.Get(0), "saxl-is");  // Results keeps the lines
  // The bare stem "saxl" is of class n1, which only EndingHeadA gives the empty ending.
  EXPECT_TRUE(engine->CheckWord("saxl", 0, 1));
  EXPECT_EQ(engine->EndingHead(), engine->EndingHeadA);
  EXPECT_FALSE(engine->CheckWord("saxl", 1, 1));
  EXPECT_EQ(engine->EndingHead(), engine->EndingHeadB);
  EXPECT_TRUE(engine->Results.Items.empty());
  EXPECT_TRUE(engine->CheckWord("mama", 7, 1));
  EXPECT_FALSE(engine->CheckWord("mama", 0, 1));
  EXPECT_TRUE(engine->CheckWord("dawerT", 0, -3));
  EXPECT_FALSE(engine->CheckWord("gamarjobas", 0, 1));
}

TEST(CustomDictionary, SavedSortedWithoutDuplicates) {
  const testing::Installation inst(testing::MinimalLexicon(), {.CustomDictionary = "Tavi\r\n"});
  const auto engine = inst.Engine();
  engine->AddCustomWord("deda");
  EXPECT_EQ(testing::ReadFile(inst.File("Custom.dic")), "deda\r\nTavi\r\n");
  engine->AddCustomWord("Tavi");
  EXPECT_EQ(testing::ReadFile(inst.File("Custom.dic")), "deda\r\nTavi\r\n");
  engine->AddCustomWord("");
  EXPECT_EQ(testing::ReadFile(inst.File("Custom.dic")), "\r\ndeda\r\nTavi\r\n");
  EXPECT_EQ(engine->CustomWords.Items, (Items{"", "deda", "Tavi"}));
  EXPECT_TRUE(engine->CheckWord("deda", 0, 0));
  // A new engine reads back what was saved.
  EXPECT_EQ(inst.Engine()->CustomWords.Items, (Items{"", "deda", "Tavi"}));
}

TEST(CustomDictionary, TwoEnginesOnOneFileKeepEachOthersWords) {
  // Two host programs with the library loaded: each save takes in what the other saved.
  const testing::Installation inst(testing::MinimalLexicon(), {.CustomDictionary = "Tavi\r\n"});
  const auto first = inst.Engine();
  const auto second = inst.Engine();
  first->AddCustomWord("deda");
  second->AddCustomWord("mama");
  first->AddCustomWord("ca");
  EXPECT_EQ(testing::ReadFile(inst.File("Custom.dic")), "deda\r\nTavi\r\nmama\r\nca\r\n");
  // List and file agree after each save.
  EXPECT_EQ(first->CustomWords.Items, (Items{"deda", "Tavi", "mama", "ca"}));
  EXPECT_TRUE(second->IsKnownWord("deda"));
  EXPECT_FALSE(second->IsKnownWord("ca"));
}

void ExpectFailedSave(TGeorgian& engine, const std::string& path, const std::string& old) {
  try {
    engine.AddCustomWord("axali");
    ADD_FAILURE() << "the save did not fail";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + path + "\". ", 0), 0u)
        << e.what();
  }
  EXPECT_EQ(testing::ReadFile(path), old);
  EXPECT_TRUE(engine.IsKnownWord("axali"));  // the word stays in CustomWords
}

TEST(CustomDictionary, FailedSaveInAReadOnlyDirectoryKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only directory";
  const testing::Installation inst(testing::MinimalLexicon(), {.CustomDictionary = "Tavi\r\n"});
  const auto engine = inst.Engine();
  const std::string path = inst.File("Custom.dic");
  ::chmod(std::filesystem::path(path).parent_path().c_str(), 0555);
  ExpectFailedSave(*engine, path, "Tavi\r\n");
  ::chmod(std::filesystem::path(path).parent_path().c_str(), 0755);
}

TEST(CustomDictionary, FailedSaveOnAFullDiskKeepsTheOldFile) {
  // A file size limit makes the write fail part way, as a full disk would.
  std::string old;
  for (int i = 0; i < 300; ++i) old += "sityva" + std::to_string(1000 + i) + "\r\n";
  const testing::Installation inst(testing::MinimalLexicon(), {.CustomDictionary = old});
  const auto engine = inst.Engine();
  const std::string path = inst.File("Custom.dic");
  {
    const testing::FileSizeLimit limit(1024);
    ExpectFailedSave(*engine, path, old);
  }
  // Geo.ini, geo.bin, Custom.dic: no temporary file left.
  EXPECT_EQ(testing::CountEntries(std::filesystem::path(path).parent_path()), 3);
}

}  // namespace
}  // namespace zelvorin
