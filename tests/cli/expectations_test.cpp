// The tool as a careful user expects it: settings that bound every suggestion, capitals
// kept, byte-order marks, the pipe's remembered answers, and what the other commands say.
#include <gtest/gtest.h>

#include "cli/run_tool.h"

namespace zelvorin::testing {
namespace {

// The verb form წერს is found only among the words one edit away (Suggest builds no
// verb forms); წრეს is it with two neighbours swapped. The two words of the personal
// dictionary give წერს the runs of letters that the single edits must show (LetterRuns).
TEST(ToolSuggestions, TheSettingsBoundTheSingleEditsToo) {
  ToolSetup tool;
  ASSERT_EQ(tool.Run({"add", "წერ", "ხერს"}).Status, 0);
  struct Case {
    std::vector<std::string> Options;
    bool Offered;
  };
  for (const Case& c : std::vector<Case>{{{}, true},
                                         {{"--prefix-length", "1"}, true},
                                         {{"--prefix-length", "2"}, false},  // წე is not წრ
                                         {{"--max-distance", "2"}, true},
                                         {{"--max-distance", "1"}, false},  // a swap is two
                                         {{"--max-distance", "0"}, false}}) {
    std::vector<std::string> args{"suggest"};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    args.push_back("წრეს");
    const ToolRun run = tool.Run(args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out.find(" წერს") != std::string::npos, c.Offered)
        << (c.Options.empty() ? "" : c.Options[0] + " " + c.Options[1]) << ": " << run.Out;
  }
}

TEST(ToolSuggestions, CapitalsAsTheWordWasWritten) {
  ToolSetup tool;
  EXPECT_EQ(
      tool.Run({"suggest", "--max", "2", "Სახლსი", "ᲡᲐᲮᲚᲡᲘ", "სახლსი"}).Out,
      "Სახლსი: Სახლის, Სახლი\nᲡᲐᲮᲚᲡᲘ: ᲡᲐᲮᲚᲘᲡ, "
      "ᲡᲐᲮᲚᲘ\nსახლსი: სახლის, სახლი\n");
  EXPECT_EQ(tool.Run({"check", "--max", "1"}, "Სახლსი\n").Out,
            "<stdin>:1:1: Სახლსი: Სახლის\n");
  EXPECT_EQ(tool.Run({"-a", "--max", "1"}, "Სახლსი\n")
                .Out.substr(tool.Run({"-a"}, "").Out.size()),
            "& Სახლსი 1 0: Სახლის\n\n");
}

TEST(ToolCheck, AByteOrderMarkTakesNoColumn) {
  ToolSetup tool;
  const std::string bom = "\xEF\xBB\xBF";
  EXPECT_EQ(tool.Run({"check", "--max", "1"}, bom + "სახლსი\n" + bom + "სახლსი\n").Out,
            "<stdin>:1:1: სახლსი: სახლის\n<stdin>:2:2: სახლსი: სახლის\n");  // only the first is one
  const ToolRun json = tool.Run({"check", "--json", "--max", "1"}, bom + "სახლსი");
  EXPECT_NE(json.Out.find("\"line\":1,\"column\":1,\"byte\":3,"), std::string::npos) << json.Out;
}

TEST(ToolPipe, RepeatedWordsGetTheSameAnswersTillTheDictionaryChanges) {
  ToolSetup tool;
  const std::string banner = tool.Run({"-a"}, "").Out;
  // ბბბა is ბბბ with a letter too many: once ბბბ is added, it is a suggestion.
  const ToolRun run = tool.Run({"-a", "--max", "1"}, "ბბბა სახლსი\nსახლსი ბბბა\n*ბბბ\nბბბა\n");
  EXPECT_EQ(run.Out.substr(banner.size()),
            "# ბბბა 0\n& სახლსი 1 5: სახლის\n\n"
            "& სახლსი 1 0: სახლის\n# ბბბა 7\n\n"
            "& ბბბა 1 0: ბბბ\n\n");
}

TEST(ToolWords, DescribeTellsAListedWordWithoutAnAnalysisFromAnUnknownOne) {
  ToolSetup tool;
  ASSERT_EQ(tool.Run({"add", "ბბბ"}).Status, 0);
  // გამარჯობა is a listed word that the description has no analysis for: the closed-class
  // reading that --json gives is shown, as in --json.
  const ToolRun run = tool.Run({"describe", "გამარჯობა", "ბბბ", "გგგ"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "გამარჯობა: 1 analysis\n"
            "  1. interjection\n"
            "     pieces: გამარჯობა\n"
            "     lemma: გამარჯობა\n\n"
            "ბბბ: a listed word, correct without an analysis\n\n"
            "გგგ: no analysis\n");
}

TEST(ToolHelp, TheTuneToolHelpsAndRefusesWhatItDoesNotKnow) {
  ToolSetup tool;
  const ToolRun help = RunProgram(ZELVORIN_TUNE_PATH, {"--help"}, "", tool.Environment());
  EXPECT_EQ(help.Status, 0);
  EXPECT_TRUE(help.Out.starts_with("usage: zelvorin-tune ")) << help.Out;
  const ToolRun bogus = RunProgram(ZELVORIN_TUNE_PATH, {"--bogus"}, "", tool.Environment());
  EXPECT_EQ(bogus.Status, 2);
  EXPECT_NE(bogus.Err.find("--help"), std::string::npos);
  // The check's help ranks as the tool does.
  EXPECT_NE(tool.Run({"check", "--help"}).Out.find("edit distance\nwith swaps of neighbours"),
            std::string::npos);
}

}  // namespace
}  // namespace zelvorin::testing
