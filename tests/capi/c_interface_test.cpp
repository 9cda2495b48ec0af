// The C interface as a host in C sees it: lists and texts to free, failures as values.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"
#include "zelvorin/zelvorin.h"

namespace {

using zelvorin::testing::BundledIni;
using zelvorin::testing::TempDir;

std::vector<std::string> TakeList(char** list) {
  std::vector<std::string> texts;
  for (char** item = list; item != nullptr && *item != nullptr; ++item) texts.emplace_back(*item);
  zv_free_list(list);
  return texts;
}

std::string TakeText(char* text) {
  std::string copy = text == nullptr ? "(null)" : text;
  zv_free(text);
  return copy;
}

class CInterface : public ::testing::Test {
 protected:
  void SetUp() override {
    // zv_open takes the user's personal dictionary: here one of the test's own.
    setenv("XDG_DATA_HOME", home_.Path().c_str(), 1);
    char* error = nullptr;
    speller_ = zv_open(BundledIni().c_str(), &error);
    ASSERT_NE(speller_, nullptr) << TakeText(error);
    EXPECT_EQ(error, nullptr);
  }
  void TearDown() override {
    zv_close(speller_);
    unsetenv("XDG_DATA_HOME");
  }
  static size_t Length(const char* text) { return std::strlen(text); }
  TempDir home_;
  zv_speller* speller_ = nullptr;
};

TEST_F(CInterface, Queries) {
  const char* good = "სახლში";
  const char* bad = "ლამზი";
  EXPECT_EQ(zv_check(speller_, good, Length(good)), 1);
  EXPECT_EQ(zv_check(speller_, bad, Length(bad)), 0);
  EXPECT_EQ(zv_check(speller_, "hello", 5), 0);
  EXPECT_EQ(zv_check(speller_, "\xE1\x83", 2), -1);
  // The length counts: the word ends where the caller says, NUL bytes or not.
  EXPECT_EQ(zv_check(speller_, "სახლში!!!", Length(good)), 1);
  EXPECT_EQ(TakeList(zv_suggest(speller_, bad, Length(bad), 3)),
            (std::vector<std::string>{"ლამაზი", "ლაზი", "ლამი"}));
  EXPECT_EQ(TakeList(zv_suggest(speller_, "hello", 5, 3)), std::vector<std::string>{});
  EXPECT_EQ(zv_suggest(speller_, "\xFF", 1, 3), nullptr);
  const char* text = "საქართველო მდებარეობს.";
  EXPECT_EQ(TakeText(zv_hyphenate(speller_, text, Length(text), "-")),
            "სა-ქარ-თვე-ლო მდე-ბა-რე-ობს.");
  EXPECT_EQ(TakeText(zv_hyphenate(speller_, "თბილისი", Length("თბილისი"), nullptr)),
            "თბი\u00ADლი\u00ADსი");
  EXPECT_EQ(zv_hyphenate(speller_, "\xFF", 1, "-"), nullptr);
  const char* sentence = "ბავშვები ეზოში თამაშობენ";
  EXPECT_EQ(TakeList(zv_syntax(speller_, sentence, Length(sentence))),
            (std::vector<std::string>{"თამაშობენ", "ბავშვები", "", ""}));
  const std::string analysis = TakeText(zv_analyse(speller_, good, Length(good)));
  EXPECT_EQ(analysis.front(), '{');
  EXPECT_EQ(zv_analyse(speller_, "\xFF", 1), nullptr);
  // No speller: the failure values, no crash.
  EXPECT_EQ(zv_check(nullptr, good, Length(good)), -1);
  EXPECT_EQ(zv_suggest(nullptr, good, Length(good), 3), nullptr);
  EXPECT_EQ(zv_add_word(nullptr, good, Length(good)), 0);
  zv_close(nullptr);
  zv_free_list(nullptr);
}

TEST_F(CInterface, AddWord) {
  const char* word = "ზელვორინი";
  EXPECT_EQ(zv_check(speller_, word, Length(word)), 0);
  EXPECT_EQ(zv_add_word(speller_, word, Length(word)), 1);
  EXPECT_EQ(zv_check(speller_, word, Length(word)), 1);
  EXPECT_EQ(zv_add_word(speller_, "hello", 5), 0);
  EXPECT_NE(zelvorin::testing::ReadFile((home_.Path() / "zelvorin2" / "Custom.dic").string())
                .find("ზელვორინი\n"),
            std::string::npos);
}

TEST(CInterfaceOpen, FailureGivesTheReason) {
  TempDir dir;
  setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  char* error = nullptr;
  EXPECT_EQ(zv_open(dir.File("Geo.ini").c_str(), &error), nullptr);
  const std::string message = TakeText(error);
  EXPECT_NE(message.find("Geo.ini"), std::string::npos) << message;
  EXPECT_EQ(zv_open(dir.File("Geo.ini").c_str(), nullptr), nullptr);  // no message wanted
  // The installed data, found beside the library as the tool finds it beside itself.
  zv_speller* installed = zv_open(nullptr, &error);
  ASSERT_NE(installed, nullptr) << TakeText(error);
  EXPECT_EQ(zv_check(installed, "სახლში", std::strlen("სახლში")), 1);
  zv_close(installed);
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
