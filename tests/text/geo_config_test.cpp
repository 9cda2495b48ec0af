// Code tables, conversions and the font table of the encoding configuration.
#include "text/geo_config.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "text/ini_file.h"

namespace zelvorin {
namespace {

// Class 1 is the internal coding in each test that uses this. The extra text must open its own
// section, or its keys would fall into the one before it.
TGeoConfig Config(const std::string& extra) {
  return TGeoConfig::FromIni(IniFile::Parse(testing::InternalCodingSection() + extra));
}

TEST(GeoConfig, LetterToCharBounds) {
  // The section letter gives the class number, so c is class 3. Codes may exceed a byte, as 777
  // does.
  const TGeoConfig c = Config("[CodesClass=c]\na45=777\na1=5\n");
  // Letter numbers run from 1 to 45, and a number outside that range gives 0, as does a letter the
  // class leaves unset.
  EXPECT_EQ(c.LetterToChar(0, 1), 0);
  EXPECT_EQ(c.LetterToChar(46, 1), 0);
  EXPECT_EQ(c.LetterToChar(-3, 1), 0);
  EXPECT_EQ(c.LetterToChar(1, 1), 'a');
  EXPECT_EQ(c.LetterToChar(8, 1), 'T');
  EXPECT_EQ(c.LetterToChar(45, 3), 777);
  EXPECT_EQ(c.LetterToChar(2, 3), 0);
  // Classes outside 1..26 have no row.
  for (int cls : {0, -1, 27, 1000, INT32_MIN, INT32_MAX}) {
    // INT32_MIN and INT32_MAX would overflow in index arithmetic done before the range check, so
    // the class must be checked first.
    EXPECT_EQ(c.LetterToChar(1, cls), 0);
    EXPECT_EQ(c.CharToLetter('a', cls), 0);
    EXPECT_EQ(c.ConvertChar('a', cls, 1), 0);
    EXPECT_EQ(c.ConvertChar('a', 1, cls), 0);
  }
}

TEST(GeoConfig, CharToLetterTakesTheSmallestLetterNumber) {
  const TGeoConfig c = Config("[CodesClass=b]\na3=200\na17=200\n");
  // Letters 3 and 17 share the code 200, and the lower number is returned.
  EXPECT_EQ(c.CharToLetter(200, 2), 3);
  EXPECT_EQ(c.CharToLetter(201, 2), 0);
}

TEST(GeoConfig, CodeZeroMatchesTheFirstUnconfiguredLetter) {
  std::string section = "[CodesClass=d]\n";
  for (int n = 1; n <= 33; ++n)
    section += "a" + std::to_string(n) + "=" + std::to_string(n + 1000) + "\n";
  const TGeoConfig c = Config(section);
  // Letters 1 to 33 have codes 1001 to 1033, while 34 to 45 are unset and hold 0. A lookup of code
  // 0 therefore finds 34, the first unset letter, and not the "not found" value.
  EXPECT_EQ(c.CharToLetter(0, 4), 34);
  // Class 1 has all 45 letters configured, so code 0 is not in it.
  EXPECT_EQ(c.CharToLetter(0, 1), 0);
}

TEST(GeoConfig, ConvertChar) {
  const TGeoConfig c = Config("[CodesClass=b]\na1=4304\na2=4305\n");
  // Conversion goes through the letter number: 'a' is letter 1 in class 1, and letter 1 in class 2
  // is 4304.
  EXPECT_EQ(c.ConvertChar('a', 1, 2), 4304);
  EXPECT_EQ(c.ConvertChar(4305, 2, 1), 'b');
  EXPECT_EQ(c.ConvertChar('g', 1, 2), 0);  // not configured in the target
  EXPECT_EQ(c.ConvertChar('!', 1, 2), 0);  // not in the source
}

TEST(GeoConfig, FontTable) {
  const TGeoConfig c = Config(
      "[FontsClassCounts]\nb=3\nd=1\nc=-2\ne=x\n"
      "[FontsClass=b]\nf1=AcadNusx\nf2=Sylfaen\n"
      "[FontsClass=d]\nf1=Sylfaen\n"
      "[FontsClass=c]\nf1=Hidden\n");
  // Three entries from b and one from d; the negative count of c and the unreadable one of e add
  // none.
  ASSERT_EQ(c.FontCount, 4);
  EXPECT_EQ(c.FontClasses[0].FontName, "AcadNusx");  // classes in ascending order
  EXPECT_EQ(c.FontClasses[2].FontName, "error");     // the missing f3 of class 2
  EXPECT_EQ(c.FontClasses[3].ClassNumberText, "4");
  EXPECT_EQ(c.FontCodeClass("AcadNusx"), 2);
  EXPECT_EQ(c.FontCodeClass("acadnusx"), 0);  // font names keep their letter case
  EXPECT_EQ(c.FontCodeClass("Sylfaen"), 2);   // the lowest class wins
  // The placeholder for the missing f3 is found like a real font name.
  EXPECT_EQ(c.FontCodeClass("error"), 2);
  EXPECT_EQ(c.FontCodeClass("Hidden"), 0);  // a negative count adds nothing
  EXPECT_EQ(c.FontCodeClass(""), 0);
}

TEST(GeoConfig, AtMost500Fonts) {
  const TGeoConfig c = Config("[FontsClassCounts]\na=400\nb=400\n");
  // Class 1 fills 400 places, and class 2 gets only the 100 that remain.
  EXPECT_EQ(c.FontCount, 500);
  EXPECT_EQ(c.FontClasses.back().ClassNumberText, "2");
}

TEST(GeoConfig, MissingFileGivesDefaults) {
  // A file that cannot be read raises no error: the tables stay empty, so even class 1 knows no
  // letters.
  const TGeoConfig c = TGeoConfig::LoadCodeTables("/nonexistent/Geo.ini");
  EXPECT_EQ(c.InstallDir, "");
  EXPECT_EQ(c.FontCount, 0);
  EXPECT_EQ(c.CharToLetter('a', 1), 0);
  EXPECT_EQ(c.ConvertChar('a', 1, 1), 0);
}

TEST(GeoConfig, FilePaths) {
  TGeoConfig c = TGeoConfig::LoadCodeTables("/etc/zelvorin/Geo.ini");
  // Paths start from the directory of Geo.ini. A relative InstallDir is added to it, and an
  // absolute one takes its place.
  EXPECT_EQ(c.FilePath("Custom.dic"), "/etc/zelvorin/Custom.dic");
  c.InstallDir = "lex";
  EXPECT_EQ(c.FilePath("geo.bin"), "/etc/zelvorin/lex/geo.bin");
  c.InstallDir = "/opt/lex";
  EXPECT_EQ(c.FilePath("geo.bin"), "/opt/lex/geo.bin");
}

}  // namespace
}  // namespace zelvorin
