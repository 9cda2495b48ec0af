// Text cut into sentences.
#include "text/sentences.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zelvorin
