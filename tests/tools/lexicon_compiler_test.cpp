// The lexicon compiler: its row checks, and a round trip of the bundled source through
// the compiled lexicon file and the engine's lookups.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/georgian.h"
#include "fixture.h"
#include "text/ini_file.h"
#include "tools/lexicon_source.h"

namespace zelvorin {
namespace {

const TGeoConfig& Internal() { return testing::InternalConfig(); }

// A source directory with the given file contents; files not named are empty.
std::vector<std::string> Check(const std::map<std::string, std::string>& files) {
  testing::TempDir dir;
  // A key of the map that is not in kSectionFiles is ignored, so a misspelt file name in a test
  // leaves that section empty instead of failing here.
  for (const char* name : kSectionFiles) {
    const auto it = files.find(name);
    testing::WriteFile(dir.File(name), it == files.end() ? "" : it->second);
  }
  std::vector<std::string> errors = CheckLexiconSource(Internal(), ReadLexiconSource(dir.Path()));
  // Each message starts with the path of the temporary directory, which differs between runs.
  // Cutting its length plus one for the separator turns "/tmp/x/stems.txt:1: ..." into
  // "stems.txt:1: ...", the form the expected texts have.
  for (std::string& e : errors) e = e.substr(dir.Path().string().size() + 1);
  return errors;
}

// One small valid text for each section, from which a fault case replaces a single file. The 4 in
// the first stem row is the letter count of saxl, and the case table's header key starts with "_"
// because that character sorts before the letters of the ending rows.
const std::map<std::string, std::string> kGood = {
    {"stems.txt", "# comment\nn1,4,saxl,ars\nn1,2,da,\n"},
    {"endings.txt", ",n1,\n_,n1,\n_is,n1,\n"},
    {"words.txt", "saxli\n"},
    {"conjugations.txt", "c1,_a,1101130,\nc1,_s,a,1104130,\n"},
    {"verbroots.txt", "wer,,c1,,\nwer,da,c1,a,\n"},
    {"casetable.txt", "_bruna,kodi,x,ricxvi\nis,c,,mxoloobiTi,\n"},
};

// Comparing with an empty list, not just testing for emptiness, makes a failure print the
// messages.
TEST(LexiconCompiler, AGoodSourceHasNoFaults) {
  EXPECT_EQ(Check(kGood), std::vector<std::string>{});
}

TEST(LexiconCompiler, FaultsNameFileAndLine) {
  struct Case {
    const char* file;
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"stems.txt", "n1,5,saxl,ars\n",
       "stems.txt:1: the length 5 differs from the stem's 4 letters"},
      {"stems.txt", "#\nn1,04,saxl,\n", "stems.txt:2: the length \"04\" is not a decimal number"},
      {"stems.txt", "n1,99999999999999999999999,saxl,\n",
       "stems.txt:1: the length 99999999999999999999999 differs from the stem's 4 letters"},
      {"stems.txt", "n1,4,saxl\n",
       "stems.txt:1: a stem row needs class, length and stem, each followed by a comma"},
      {"stems.txt", "n1,4,saxL,\n",
       "stems.txt:1: the character with code 76 is not one the lexicon can hold"},
      {"endings.txt", "_,n1,\n_,n1,\n",
       "endings.txt:1: the first row is written without its key (it gets \"_\" in front)"},
      {"endings.txt", ",n1,\n_is,n1,\n",
       "endings.txt:2: the second row is the empty-ending row: its key is \"_\""},
      {"endings.txt", ",n1,\n_,n1,\n_is,n1\n", "endings.txt:3: an ending row ends with a comma"},
      {"conjugations.txt", "c1,_a,11a1130,\n",
       "conjugations.txt:1: the form code \"11a1130\" needs digits in its first six places"},
      {"conjugations.txt", "c1,_a,1113130,\n",
       "conjugations.txt:1: the form code \"1113130\" names no screeve 1 to 12"},
      {"conjugations.txt", "c1,a,1101130,\n",
       "conjugations.txt:1: a conjugation key is class, then prefix \"_\" ending"},
      {"verbroots.txt", "wer,,c1,\n",
       "verbroots.txt:1: a verb root row needs root, preverb, class and letters, each followed by "
       "a comma"},
      {"casetable.txt", "_a,b\nis,c,,x,\n",
       "casetable.txt:2: the row has more fields than the header has columns"},
      {"casetable.txt", "xx,b,c,d\nis,c,,\n",
       "casetable.txt:1: the header row must sort before every ending row (it does not before line "
       "2)"},
      {"words.txt", "a\n4\n", "words.txt:2: a row \"4\" would end the section"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one case's fault out of the next. Only the first message is
    // compared, so a bad row may cause further ones.
    auto files = kGood;
    files[c.file] = c.text;
    const std::vector<std::string> errors = Check(files);
    ASSERT_FALSE(errors.empty()) << c.fault;
    EXPECT_EQ(errors.front(), c.fault);
  }
}

TEST(LexiconCompiler, BundledSourceRoundTrip) {
  const std::string dir = std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2";
  if (!std::filesystem::exists(dir + "/geo.bin")) GTEST_SKIP() << "no bundled lexicon";
  // The null device reads as empty, so the custom dictionary adds no words to the lookups below.
  const auto engine =
      TGeorgian::FromConfigFile(dir + "/Geo.ini", {.CustomDictionary = "/dev/null"});
  const LexiconSource source =
      ReadLexiconSource(std::string(ZELVORIN_SOURCE_DIR) + "/data/lexicon");
  EXPECT_TRUE(CheckLexiconSource(engine->Config(), source).empty());
  const Collation& c = engine->Alphabet();
  // FindNearest gives a position even for a missing row: "b" in a list of "a" and "c" yields 1,
  // the place of "c". Only the comparison proves a match, and the count check covers an empty
  // list, where the result is 0.
  const auto foundAt = [&c](const TGeoList& list, const std::string& row) {
    const int i = c.FindNearest(list, row);
    return i < list.Count() && list.Items[static_cast<size_t>(i)] == row;
  };
  // Sections are picked by number, from 0 for stems to 5 for the case table. The checks run one
  // way: each source row looked up must be found, but surplus rows in the engine go unnoticed.
  for (const SourceRow& row : source.Sections[0])
    ASSERT_TRUE(foundAt(engine->Stems, row.Text)) << row.Text;
  const auto& endings = source.Sections[1];
  // The first two rows both stand for the empty ending, the first written without its key, so
  // lookup by key starts at the third.
  for (size_t i = 2; i < endings.size(); ++i) {
    ASSERT_EQ(engine->FindEnding(std::string(KeyOf(endings[i].Text))).empty(), false)
        << endings[i].Text;
  }
  for (const SourceRow& row : source.Sections[2])
    ASSERT_TRUE(engine->IsKnownWord(row.Text)) << row.Text;
  for (const SourceRow& row : source.Sections[3])
    ASSERT_TRUE(foundAt(engine->Conjugations, row.Text)) << row.Text;
  for (const SourceRow& row : source.Sections[4])
    ASSERT_TRUE(foundAt(engine->VerbRoots, row.Text)) << row.Text;
  const auto& cases = source.Sections[5];
  // Row 0 is the header, so the loop starts after it and a lookup result below 1 fails.
  for (size_t i = 1; i < cases.size(); ++i) {
    const std::string ending(KeyOf(cases[i].Text));
    ASSERT_GE(engine->FindCaseRow(ending), 1) << cases[i].Text;
  }
}

}  // namespace
}  // namespace zelvorin
