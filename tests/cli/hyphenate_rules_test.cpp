// zelvorin hyphenate: the orthography rule by default, its minimums, and the rule of the
// exports on request.
#include <gtest/gtest.h>

#include "cli/run_tool.h"

namespace zelvorin::testing {
namespace {

TEST(ToolHyphenate, RulesAndMinimums) {
  ToolSetup tool;
  const auto run = [&](std::vector<std::string> args, const std::string& input) {
    args.insert(args.begin(), {"hyphenate", "--mark=-"});
    return tool.Run(args, input);
  };
  const std::string text = "უნივერსიტეტი ეროვნული, ადამიანი\n";
  EXPECT_EQ(run({}, text).Out, "უნი-ვერ-სი-ტე-ტი ეროვ-ნუ-ლი, ადა-მი-ა-ნი\n");
  EXPECT_EQ(run({"--min-before=1", "--min-after=1"}, text).Out,
            "უ-ნი-ვერ-სი-ტე-ტი ე-როვ-ნუ-ლი, ა-და-მი-ა-ნი\n");
  EXPECT_EQ(run({"--min-before", "3", "--min-after=3"}, text).Out,
            "უნი-ვერ-სი-ტეტი ეროვ-ნული, ადა-მი-ანი\n");
  EXPECT_EQ(run({"--rule=design"}, text).Out, "უნ-ივ-ერ-სი-ტე-ტი ერ-ოვ-ნუ-ლი, ად-ამ-ი-ა-ნი\n");
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--rule=tex"},
                                              {"--min-before=0"},
                                              {"--min-after=x"},
                                              {"--rule=design", "--min-after=2"}}) {
    const ToolRun failed = run(bad, text);
    EXPECT_EQ(failed.Status, 2) << bad[0];
    EXPECT_TRUE(failed.Out.empty()) << bad[0];
    EXPECT_NE(failed.Err.find("Try 'zelvorin hyphenate --help'"), std::string::npos) << failed.Err;
  }
}

// The input is read in blocks of whole lines: a text of several blocks, from a file or
// from standard input, is hyphenated as its lines one by one are; a bad byte in a later
// block gives the error and no output.
TEST(ToolHyphenate, LongInputsInBlocksWithTheErrorOfALateBadByte) {
  ToolSetup tool;
  const std::string unit = "უნივერსიტეტი ეროვნული,\r\nადამიანი ";
  const std::string hyphenated = tool.Run({"hyphenate", "--mark=-"}, unit).Out;
  ASSERT_EQ(hyphenated, "უნი-ვერ-სი-ტე-ტი ეროვ-ნუ-ლი,\r\nადა-მი-ა-ნი ");
  std::string text, expected;
  while (text.size() < (size_t{5} << 19)) {
    text += unit;
    expected += hyphenated;
  }
  text += "\n";
  expected += "\n";
  const std::string file = tool.Install().File("long.txt");
  WriteFile(file, text);
  const ToolRun fromFile = tool.Run({"hyphenate", "--mark=-", file});
  EXPECT_EQ(fromFile.Status, 0) << fromFile.Err;
  EXPECT_TRUE(fromFile.Out == expected);
  EXPECT_TRUE(tool.Run({"hyphenate", "--mark=-"}, text).Out == expected);
  WriteFile(file, text + "\xff\n");
  for (const ToolRun& bad : {tool.Run({"hyphenate", "--mark=-", file}),
                             tool.Run({"hyphenate", "--mark=-"}, text + "\xff\n")}) {
    EXPECT_EQ(bad.Status, 2);
    EXPECT_TRUE(bad.Out.empty());
    EXPECT_NE(bad.Err.find("invalid UTF-8 at byte " + std::to_string(text.size())),
              std::string::npos)
        << bad.Err;
  }
}

}  // namespace
}  // namespace zelvorin::testing
