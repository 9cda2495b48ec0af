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

}  // namespace
}  // namespace zelvorin::testing
