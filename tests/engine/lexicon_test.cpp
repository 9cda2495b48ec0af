// Construction of the engine: lexicon decoding, sections, heads and the custom dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/georgian.h"
#include "engine/lexicon_checksum.h"
#include "engine/lexicon_writer.h"
#include "fixture.h"
#include "text/errors.h"
#include "text/ini_file.h"

namespace zelvorin {
namespace {

using testing::Installation;
using testing::InstallationOptions;
using testing::MinimalLexicon;
using Items = std::vector<std::string>;

std::string LoadError(const Installation& inst) {
  try {
    inst.Engine();
  } catch (const Error& e) {
    return e.what();
  }
  return "";
}

TEST(Lexicon, SectionsAndHeads) {
  LexiconSections s;
  s.Stems = {"n1,4,saxl,ars", "n1,2,da,"};
  s.Endings = {",n1,", "_,n2,", "_is,n1,", "_i,n1,n2,"};
  s.Words = {"saxli", "deda"};
  s.Conjugations = {"c1,_a,1101130,"};
  s.VerbRoots = {"wer,,c1,,"};
  s.CaseTable = {"bruna,kodi,x,ricxvi", "is,c,,mxoloobiTi,"};
  const auto engine = Installation(s, {.Sort = false}).Engine();
  EXPECT_EQ(engine->Stems.Items, s.Stems);
  EXPECT_EQ(engine->EndingHeadA, "_,n1,");
  EXPECT_EQ(engine->EndingHeadB, "_,n2,");
  EXPECT_EQ(engine->Endings.Items, (Items{"_,n2,", "_is,n1,", "_i,n1,n2,"}));
  EXPECT_EQ(engine->EndingKeys.Items, (Items{"_", "_i", "_is"}));
  EXPECT_EQ(engine->Words.Items, s.Words);  // stored order, not sorted at load
  EXPECT_EQ(engine->Conjugations.Items, s.Conjugations);
  EXPECT_EQ(engine->VerbRoots.Items, s.VerbRoots);
  EXPECT_EQ(engine->CaseTable.Items, s.CaseTable);
  EXPECT_TRUE(engine->Results.Items.empty());
}

TEST(Lexicon, EditionChoosesTheFile) {
  // Only the file that the edition names exists; any other edition fails to find it.
  const Installation standard(MinimalLexicon(), {.Edition = "standard"});
  EXPECT_EQ(LoadError(standard), "");
  const Installation other(MinimalLexicon(), {.Edition = "Standard"});
  EXPECT_EQ(LoadError(other), "");
  EXPECT_NE(other.Engine()->LexiconPath().find("geo0.bin"), std::string::npos);
  EXPECT_NE(standard.Engine()->LexiconPath().find("geo.bin"), std::string::npos);
}

class Decoding : public ::testing::Test {
 protected:
  // An installation whose geo.bin holds the given bytes.
  std::string LoadBytes(const std::string& bytes) {
    testing::WriteFile(inst_.File("geo.bin"), bytes);
    return LoadError(inst_);
  }
  Installation inst_{MinimalLexicon()};
};

// Bytes of one row: each character as its letter number.
std::string Row(const std::string& text) {
  const TGeoConfig& c = testing::InternalConfig();
  std::string out;
  for (char ch : text) out += static_cast<char>(c.CharToLetter(static_cast<unsigned char>(ch), 1));
  return out + '\0';
}

TEST_F(Decoding, ValuesModuloSixty) {
  // e is letter number 5: 5, 65, 125 and 185 all decode to it.
  const std::string e4 = std::string("\x05\x41\x7d\xb9", 4);
  ASSERT_EQ(LoadBytes(e4 + '\0' + Row("2") + Row(",n1,") + Row("_,n1,") + Row("3") + Row("4") +
                      Row("5") + Row("6") + Row("7")),
            "");
  EXPECT_EQ(inst_.Engine()->Stems.Items, Items{"eeee"});
}

TEST_F(Decoding, NoEmptyRowsAndTheOpenLastRowIsDropped) {
  const std::string body = Row("x") + Row("2") + Row(",n1,") + Row("_,n1,") + Row("3") + Row("4") +
                           Row("5") + Row("6") + Row("7");
  ASSERT_EQ(LoadBytes(std::string(3, '\0') + body + std::string("\x3c\x3c", 2) + Row("after") +
                      "\x01\x02"),
            "");
  const auto engine = inst_.Engine();
  EXPECT_EQ(engine->Stems.Items, Items{"x"});
  // The row after the last marker reaches no section.
  const TLexicon& lexicon = *engine->Lexicon();
  for (const TGeoList* list : {&lexicon.Stems, &lexicon.Endings, &lexicon.Words,
                               &lexicon.Conjugations, &lexicon.VerbRoots, &lexicon.CaseTable}) {
    EXPECT_EQ(std::count(list->Items.begin(), list->Items.end(), "after"), 0);
  }
  // The "7" without a row end is lost, and with it the load.
  std::string cut = body;
  cut.pop_back();
  EXPECT_EQ(LoadBytes(cut), "List index out of bounds (8)");
}

TEST_F(Decoding, ByteTwentySixEndsTheData) {
  const std::string head = Row("x") + Row("2") + Row(",n1,") + Row("_,n1,") + Row("3");
  EXPECT_EQ(LoadBytes(head + "\x01\x1a" + Row("4") + Row("5") + Row("6") + Row("7")),
            "List index out of bounds (5)");
}

// The loading of the sections as first written: each byte decoded on its own into one
// list of all rows, which are then dealt to the sections. The sections (Endings with its
// head rows) or the error.
struct LiteralLoad {
  std::array<Items, 6> Sections;
  std::string Error;
};

LiteralLoad LiteralSections(const TGeoConfig& config, std::string_view data) {
  data = data.substr(0, data.find('\x1a'));
  Items rows;
  std::string row;
  for (const char b : data) {
    const int32_t c = config.LetterToChar(static_cast<unsigned char>(b) % 60, kInternalClass);
    if (c >= 44) {
      row += static_cast<char>(c);
      continue;
    }
    if (!row.empty()) rows.push_back(row);
    row.clear();
  }
  LiteralLoad load;
  int section = 0;
  for (const std::string& r : rows) {
    if (section < 6 && r == SectionMarker(section)) {
      ++section;
    } else if (section < 6) {
      load.Sections[static_cast<size_t>(section)].push_back(r);
    }
  }
  const auto error = [&load](size_t index) {
    load.Error = ListError(static_cast<long long>(index)).what();
    return load;
  };
  if (section < 1) return error(rows.size());
  if (load.Sections[0].empty()) return error(0);
  if (section < 6) return error(rows.size());
  if (load.Sections[1].size() < 2) return error(load.Sections[1].size());
  return load;
}

// The engine of the configuration loads the sections that the literal loading finds in
// data, the lexicon file's bytes without their trailer, or fails as it does.
void ExpectLoadsAsLiteral(const std::string& iniPath, std::string_view data) {
  const LiteralLoad expected = LiteralSections(TGeoConfig::LoadCodeTables(iniPath), data);
  std::unique_ptr<TGeorgian> engine;
  std::string error;
  try {
    engine = TGeorgian::FromConfigFile(iniPath, {.UseCustomDictionary = false});
  } catch (const Error& e) {
    error = e.what();
  }
  ASSERT_EQ(error, expected.Error);
  if (engine == nullptr) return;
  const TLexicon& lexicon = *engine->Lexicon();
  const auto& s = expected.Sections;
  ASSERT_EQ(lexicon.Stems.Items, s[0]);
  ASSERT_EQ(lexicon.EndingHeadA, "_" + s[1][0]);
  ASSERT_EQ(lexicon.EndingHeadB, s[1][1]);
  ASSERT_EQ(lexicon.Endings.Items, Items(s[1].begin() + 1, s[1].end()));
  ASSERT_EQ(lexicon.Words.Items, s[2]);
  ASSERT_EQ(lexicon.Conjugations.Items, s[3]);
  ASSERT_EQ(lexicon.VerbRoots.Items, s[4]);
  ASSERT_EQ(lexicon.CaseTable.Items, s[5]);
  TGeoList keys;
  for (const std::string& row : lexicon.Endings.Items) keys.Add(std::string(KeyOf(row)));
  lexicon.Alphabet().SortUnique(keys);
  ASSERT_EQ(lexicon.EndingKeys.Items, keys.Items);
}

TEST(Lexicon, TheBundledLexiconLoadsAsTheLiteralLoading) {
  if (testing::BundledEngine() == nullptr) GTEST_SKIP() << "no bundled lexicon";
  const TGeoConfig config = TGeoConfig::LoadCodeTables(testing::BundledIni());
  const std::string path = config.FilePath("geo.bin");
  const std::string file = testing::ReadFile(path);
  ExpectLoadsAsLiteral(testing::BundledIni(), VerifiedLexiconData(file, path));
}

// Lexicon bytes of random rows: letter numbers of every value mod 60 (some of which end
// a row or the data), rows ended by every kind of byte that ends one, empty rows, the
// markers mostly in their places, and now and then a last row without its end.
std::string RandomLexiconBytes(std::mt19937_64& random) {
  const auto letter = [&random] {
    if (random() % 8 == 0) return static_cast<char>(random() % 256);
    const uint64_t n = 1 + random() % 45 + 60 * (random() % 4);
    return static_cast<char>(n == 26 ? 86 : n);  // the byte 26 ends the data
  };
  const auto rowEnd = [&random] {
    static constexpr unsigned char kEnds[] = {0, 60, 120, 180, 240, 46, 119, 59};
    return static_cast<char>(kEnds[random() % sizeof kEnds]);
  };
  std::string bytes;
  for (int s = 0; s < 6; ++s) {
    for (size_t rows = random() % 6; rows > 0; --rows) {
      for (size_t n = random() % 7; n > 0; --n) bytes += letter();
      bytes += rowEnd();
    }
    if (random() % 12 != 0) {
      const int marker = testing::InternalConfig().CharToLetter('2' + s, kInternalClass);
      bytes += static_cast<char>(marker + 60 * static_cast<int>(random() % 2));
      bytes += rowEnd();
    }
  }
  if (random() % 4 == 0) bytes += letter();
  return bytes;
}

TEST(Lexicon, RandomFilesLoadAsTheLiteralLoading) {
  // Also under code tables whose characters take the byte that ends the rows of the
  // compiler's files, or wrap around the byte.
  const std::string standard = "[path]\nInstalldir=\n[Edition]\nedition=standard\n";
  std::string odd = standard + testing::InternalCodingSection();
  for (const auto& [from, to] : {std::pair{"a1=97\n", "a1=256\n"}, std::pair{"a2=98\n", "a2=300\n"},
                                 std::pair{"a3=103\n", "a3=-5\n"}}) {
    odd.replace(odd.find(from), std::string_view(from).size(), to);
  }
  const Installation inst(MinimalLexicon());
  std::mt19937_64 random(5);
  for (const std::string& ini : {standard + testing::InternalCodingSection(), odd}) {
    testing::WriteFile(inst.IniPath(), ini);
    for (int round = 0; round < 300; ++round) {
      const std::string bytes = RandomLexiconBytes(random);
      testing::WriteFile(inst.File("geo.bin"), bytes);
      ExpectLoadsAsLiteral(inst.IniPath(), bytes);
    }
  }
}

TEST(Lexicon, SectionErrors) {
  struct Case {
    LexiconSections sections;
    const char* error;
  };
  LexiconSections noStems = MinimalLexicon();
  noStems.Stems.clear();
  LexiconSections oneEnding = MinimalLexicon();
  oneEnding.Endings = {",n1,"};
  LexiconSections noEndings = MinimalLexicon();
  noEndings.Endings.clear();
  const Case cases[] = {
      {noStems, "List index out of bounds (0)"},
      {oneEnding, "List index out of bounds (1)"},
      {noEndings, "List index out of bounds (0)"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadError(Installation(c.sections)), c.error);
}

TEST(Lexicon, MarkerInsideASectionEndsIt) {
  // A "4" among the words would end the word section: the writer refuses it.
  LexiconSections s = MinimalLexicon();
  s.Words = {"a", "4", "b"};
  EXPECT_THROW(Installation{s}, Error);
}

TEST(Lexicon, CustomDictionary) {
  const Installation inst(MinimalLexicon(), {.CustomDictionary = "Tavi\r\ndeda\nTavi\r\rbeba"});
  EXPECT_EQ(inst.Engine()->CustomWords.Items, (Items{"", "beba", "deda", "Tavi"}));
  const Installation empty(MinimalLexicon());
  EXPECT_TRUE(empty.Engine()->CustomWords.Items.empty());
}

TEST(Lexicon, MissingFiles) {
  const Installation noDictionary(MinimalLexicon(), {.WriteCustomDictionary = false});
  const std::string error = LoadError(noDictionary);
  EXPECT_EQ(error.rfind("Cannot open file \"" + noDictionary.File("Custom.dic") + "\". ", 0), 0u)
      << error;
  const Installation noLexicon(MinimalLexicon(), {.Edition = "standard"});
  std::remove(noLexicon.File("geo.bin").c_str());
  EXPECT_EQ(LoadError(noLexicon), "File not found");
}

TEST(Lexicon, KeyOf) {
  EXPECT_EQ(KeyOf("_is,n1,"), "_is");
  EXPECT_EQ(KeyOf("whole"), "whole");
  EXPECT_EQ(KeyOf(",a"), "");
  EXPECT_EQ(KeyOf(""), "");
}

TEST(Lexicon, WriterRefusesCharactersOutsideTheLexiconAlphabet) {
  LexiconSections s = MinimalLexicon();
  s.Words = {"saxli!"};
  EXPECT_THROW(Installation{s}, Error);
  s.Words = {""};
  EXPECT_THROW(Installation{s}, Error);
}

}  // namespace
}  // namespace zelvorin
