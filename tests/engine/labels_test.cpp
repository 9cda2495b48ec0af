// Qualification labels and person pronouns.
#include <gtest/gtest.h>

#include "engine/georgian.h"
#include "fixture.h"

namespace zelvorin {
namespace {

// Feeds short codes to two lookups, qualification labels from a loaded engine and person pronouns
// from a free function, and compares the texts. Both must answer an unmatched code with empty
// text.
TEST(Labels, QualificationText) {
  const auto engine = testing::Installation(testing::MinimalLexicon()).Engine();
  // Codes match whole and by case: "ars " and "ARS" give nothing, though "saw" and "saW" share one
  // label.
  const std::pair<const char*, const char*> cases[] = {
      {"ars", "arsebiTi"},
      {"saw", "sawyisi"},
      {"saW", "sawyisi"},
      {"mim", "mimarTebiTi"},
      {"adm", "adamianTa"},
      {"aad", "araadamianTa"},
      {"sul", "sulieri"},
      {"kkt", "kiTxviT-kuTvnilebiTi"},
      {"war", "warmoqmnili"},
      {"ARS", ""},
      {"ars ", ""},
      {" ars", ""},
      {"arsebiTi", ""},
      {"", ""},
      {"ar", ""},
      {"ucnobi_kvalifikacia", ""},
  };
  for (const auto& [code, label] : cases) EXPECT_EQ(engine->QualificationText(code), label) << code;
}

TEST(Labels, PersonPronoun) {
  // Characters after the second are ignored, so "3nd" reads as "3n"; "1" alone gives nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"1x", "me"},    {"1", ""},     {"2n", "Sen"}, {"4d", "Cven"}, {"5e", "Tqven"},
      {"3n", "is"},    {"3e", "man"}, {"3d", "mas"}, {"3a", ""},     {"3", ""},
      {"6n", "isini"}, {"6e", "maT"}, {"6d", "maT"}, {"6x", ""},     {"0n", ""},
      {"7n", ""},      {"", ""},      {"3nd", "is"}, {"an", ""},
  };
  for (const auto& [code, pronoun] : cases) EXPECT_EQ(PersonPronoun(code), pronoun) << code;
}

}  // namespace
}  // namespace zelvorin
