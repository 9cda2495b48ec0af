// Text cut into sentences.
#include "text/sentences.h"

#include <gtest/gtest.h>

#include <random>

namespace zelvorin {
namespace {

TEST(SplitSentences, FinalMarksEmptyLinesAndWhiteSpace) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {}},
      {" \n\t \n", {}},
      {"one two", {"one two"}},
      {"One. Two!  Three?", {"One.", "Two!", "Three?"}},
      // A mark inside a word or a number ends nothing; marks in a run end once.
      {"k.s 3.5 end... Next?!", {"k.s 3.5 end...", "Next?!"}},
      // Closing quotes and brackets stay with their sentence.
      {"He said \"go.\" Then (it ended.) Done", {"He said \"go.\"", "Then (it ended.)", "Done"}},
      {"\xC2\xAB"
       "a.\xC2\xBB b",
       {"\xC2\xAB"
        "a.\xC2\xBB",
        "b"}},
      // The ellipsis character, then an empty line without a final mark.
      {"wait\xE2\x80\xA6 more\n\nnew line\nwrapped",
       {"wait\xE2\x80\xA6", "more", "new line wrapped"}},
      {"  lead\r\n  trail  ", {"lead trail"}},
      // Control characters, a zero byte among them, are white space.
      {std::string("a\x01\0b\x7F", 5), {"a b"}},
  };
  for (const auto& [text, sentences] : cases) EXPECT_EQ(SplitSentences(text), sentences) << text;
}

// Cut at the last place LastSentenceCut gives, every prefix of many random texts splits
// into the sentences of the whole: the stream of tag reads its input that way.
TEST(LastSentenceCut, PartsSplitAsTheWholeDoes) {
  const std::vector<std::string> bits = {"a", "b", " ",  "\n", "\r",           "\t",       ".",
                                         "!", "?", "\"", ")",  "\xE2\x80\xA6", "\xC2\xBB", "3"};
  std::mt19937 random(11);
  size_t cuts = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    for (size_t n = random() % 30; n > 0; --n) text += bits[random() % bits.size()];
    const size_t cut = LastSentenceCut(text);
    ASSERT_LE(cut, text.size());
    cuts += cut > 0;
    std::vector<std::string> parts = SplitSentences(std::string_view(text).substr(0, cut));
    for (std::string& s : SplitSentences(std::string_view(text).substr(cut))) {
      parts.push_back(std::move(s));
    }
    EXPECT_EQ(parts, SplitSentences(text)) << "[" << text << "] cut at " << cut;
  }
  EXPECT_GT(cuts, 1000u);  // the texts had places to cut
  const std::pair<std::string, size_t> cases[] = {
      {"", 0}, {"no end", 0}, {"One. Two", 4}, {"a\n \nb", 4}, {"a\r\n\r\nb c", 5}, {"3.5 x", 0}};
  for (const auto& [text, cut] : cases) EXPECT_EQ(LastSentenceCut(text), cut) << text;
}

}  // namespace
}  // namespace zelvorin
