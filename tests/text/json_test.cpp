// JSON strings of any bytes.
#include "text/json.h"

#include <gtest/gtest.h>

namespace zelvorin {
namespace {

TEST(JsonString, EscapesAndKeepsTheTextValidUtf8) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "\"\""},
      {"a\"b\\c", R"("a\"b\\c")"},
      {std::string("\n\x01\0", 3), R"("\u000a\u0001\u0000")"},
      {"სახლი", "\"სახლი\""},
      // Bytes that are not UTF-8, as a file name may hold them: one replacement each.
      {"a\xff"
       "b",
       "\"a\xEF\xBF\xBD"
       "b\""},
      {"\xe1\x83", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(JsonString(text), json) << text;
}

}  // namespace
}  // namespace zelvorin
