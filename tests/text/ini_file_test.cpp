// Reading of initialization files: names regardless of case, blanks, integers.
#include "text/ini_file.h"

#include <gtest/gtest.h>

namespace zelvorin {
namespace {

// Blanks are dropped inside the brackets and around key and value, and both line ends are accepted
// in one text.
TEST(IniFile, SectionAndKeyNamesIgnoreCaseAndBlanks) {
  const IniFile ini = IniFile::Parse(
      "; a comment\r\n[ Path ]\r\n  InstallDir =  /opt/geo  \r\n[CodesClass=a]\nA1=97\n");
  EXPECT_EQ(ini.ReadString("path", "installdir", "x"), "/opt/geo");
  EXPECT_EQ(ini.ReadString("PATH", "INSTALLDIR", "x"), "/opt/geo");
  // The equals sign stays part of the section name, so a bracketed line is not split into key and
  // value.
  EXPECT_EQ(ini.ReadInteger("codesclass=A", "a1", -1), 97);
  EXPECT_EQ(ini.ReadString("path", "missing", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("nosection", "installdir", "dflt"), "dflt");
}

TEST(IniFile, FirstOccurrenceWins) {
  // A repeated section is not merged into the first: j stands only in the second [s], so reading
  // it gives the default 0.
  const IniFile ini = IniFile::Parse("[s]\nk=1\nk=2\n[s]\nk=3\nj=4\n");
  EXPECT_EQ(ini.ReadInteger("s", "k", 0), 1);
  EXPECT_EQ(ini.ReadInteger("s", "j", 0), 0);
}

TEST(IniFile, Integers) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // Hexadecimal covers all 32 bits and wraps, so $FFFFFFFF is -1, while decimal must fit the
  // signed range and 2147483648 fails.
  const Case cases[] = {
      {"42", true, 42},
      {"-7", true, -7},
      {"+5", true, 5},
      {"$1F", true, 31},
      {"0x10", true, 16},
      {"0X1f", true, 31},
      {"$FFFFFFFF", true, -1},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"", false, 0},
      {"12a", false, 0},
      {"abc", false, 0},
      {"$", false, 0},
      {"0x", false, 0},
      {"1 2", false, 0},
      {"$100000000", false, 0},
      {"-", false, 0},
  };
  for (const Case& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(IniFile::ParseInteger(c.text, value), c.ok) << c.text;
    // After a failed parse the content of value is left unchecked.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  const IniFile ini = IniFile::Parse("[s]\nbad=12x\nempty=\n");
  // Text that is no integer gives the caller's default, as a missing key does.
  EXPECT_EQ(ini.ReadInteger("s", "bad", 9), 9);
  EXPECT_EQ(ini.ReadInteger("s", "empty", 9), 9);
}

TEST(IniFile, MissingFileIsEmpty) {
  const IniFile ini = IniFile::Load("/nonexistent/dir/Geo.ini");
  EXPECT_EQ(ini.ReadString("path", "Installdir", ""), "");
}

}  // namespace
}  // namespace zelvorin
