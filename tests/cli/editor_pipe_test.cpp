// The pipe as editors drive it: the version probe, the list mode, the names of the
// dictionary, a personal dictionary of the editor's, the ~ commands and TeX mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/dictionary_name.h"
#include "cli/pipe_answers.h"
#include "cli/run_tool.h"
#include "cli/tex_markup.h"

namespace zelvorin::testing {
namespace {

const std::string kBanner =
    "@(#) International Ispell Version 3.2.06 (but really Zelvorin2 2.0.0)\n";

// The answers after the banner.
std::string Answers(const ToolRun& run) {
  EXPECT_TRUE(run.Out.starts_with(kBanner)) << run.Out;
  return run.Out.substr(std::min(run.Out.size(), kBanner.size()));
}

TEST(EditorPipe, VersionProbeAndListMode) {
  ToolSetup tool;
  for (const char* probe : {"-v", "-vv"}) {
    const ToolRun run = tool.Run({probe});
    EXPECT_EQ(run.Status, 0) << probe << run.Err;
    EXPECT_EQ(run.Out, kBanner) << probe;
  }
  // Each misspelt word as written, repeats and capitals included, whatever the line
  // begins with; the status is 0 with misspelt words, as editors expect of ispell -l.
  const ToolRun list =
      tool.Run({"-l", "-d", "georgian"},
               "სახლი სახლსი\n*ბბბ ᲡᲐᲮᲚᲡᲘ, "
               "სახლის\n\nსახლსი");
  EXPECT_EQ(list.Status, 0) << list.Err;
  EXPECT_EQ(list.Out, "სახლსი\nბბბ\nᲡᲐᲮᲚᲡᲘ\nსახლსი\n");
  // A line that is not UTF-8 is reported, and the others are listed.
  const ToolRun bad = tool.Run({"-l"}, "ბბბ\xff\nგგგ\n");
  EXPECT_EQ(bad.Status, 0);
  EXPECT_EQ(bad.Out, "გგგ\n");
  EXPECT_EQ(bad.Err, "zelvorin: input line 1: invalid UTF-8 at byte 9\n");
}

TEST(EditorPipe, DictionaryAndEncodingNames) {
  for (const char* name : {"ka", "ka_GE", "KA-ge", "ka_GE.UTF-8", "ka_GE.utf8@latin", "georgian",
                           "Georgian", "kat", "geo"}) {
    EXPECT_TRUE(cli::IsGeorgianDictionaryName(name)) << name;
  }
  for (const char* name : {"", "k", "en_US", "kab", "ka_G", "georgia", "de_GE", "/usr/ka"}) {
    EXPECT_FALSE(cli::IsGeorgianDictionaryName(name)) << name;
  }
  ToolSetup tool;
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"-a", "-d", "ka"},
                                             {"-a", "-dka_GE"},
                                             {"-d", "georgian", "-a"},  // hunspell's order
                                             {"-l", "-d", "ka_GE.UTF-8", "-i", "UTF-8"},
                                             {"-a", "-B", "-C", "-m", "-S", "-P", "-x", "-w", "'",
                                              "-L", "2", "-T", "latin1", "-i", "utf8"}}) {
    const ToolRun run = tool.Run(args, "სახლი\n");
    EXPECT_EQ(run.Status, 0) << args[1] << run.Err;
  }
  const ToolRun english = tool.Run({"-a", "-d", "en_US"}, "სახლი\n");
  EXPECT_EQ(english.Status, 2);
  EXPECT_EQ(english.Out, "");
  EXPECT_TRUE(
      english.Err.starts_with("zelvorin: no dictionary \"en_US\": the Georgian "
                              "dictionary is ka (also ka_GE or georgian)\n"))
      << english.Err;
  const ToolRun latin1 = tool.Run({"-l", "-i", "ISO8859-1"}, "");
  EXPECT_EQ(latin1.Status, 2);
  EXPECT_TRUE(latin1.Err.starts_with("zelvorin: -i ISO8859-1: the only encoding spoken is UTF-8"))
      << latin1.Err;
}

TEST(EditorPipe, PersonalDictionaryOfTheEditor) {
  ToolSetup tool;
  const std::string personal = tool.Home() + "/editor/georgian.pws";
  // Created when missing, read by the list mode and the pipe, and the tool's own
  // dictionary is left alone.
  const ToolRun add = tool.Run({"-a", "-p", personal}, "*ბბბ\n&გგგ\nბბბ გგგ\n#\n");
  EXPECT_EQ(add.Status, 0) << add.Err;
  EXPECT_EQ(Answers(add), "*\n*\n\n");
  EXPECT_EQ(tool.Run({"-l", "-p", personal}, "ბბბ გგგ დდდ\n").Out, "დდდ\n");
  EXPECT_EQ(tool.Run({"-l"}, "ბბბ\n").Out, "ბბბ\n");
  // The home directory of ~/, which editors pass as it stands.
  const ToolRun home = tool.Run({"-l", "-p", "~/editor/georgian.pws"}, "ბბბ\n");
  EXPECT_EQ(home.Status, 0) << home.Err;
  EXPECT_EQ(home.Out, "");
}

TEST(EditorPipe, TildeCommandsAndTexMode) {
  ToolSetup tool;
  // No ~ command has an answer; ~tex and + turn TeX mode on for the lines after them,
  // ~nroff, ~plain and - turn it off. In TeX mode command names (of Georgian letters
  // too) and the arguments of the commands that name things, optional ones included,
  // are skipped; offsets stay those of the line.
  const std::string session =
      "~tex\n"
      "\\label{ბბბ} ბბბ \\textbf{გგგ}\n"
      "~nroff\n"
      "\\label{ბბბ}\n"
      "+\n"
      "\\cite[გვ. 5]{ბბბ} \\begin{ბბბ}\\end{ბბბ} \\ბბბ\\\\ გგგ\n"
      "-\n"
      "~plain\n~list\n~latin1\n~\n"
      "\\ref{ბბბ}\n";
  const ToolRun run = tool.Run({"-a"}, session);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(Answers(run),
            "# ბბბ 12\n# გგგ 24\n\n"
            "# ბბბ 7\n\n"
            "# გგგ 46\n\n"
            "# ბბბ 5\n\n");
  EXPECT_EQ(AnswersAfterBanner(run.Out), LinesToAnswer(session));
  // -t and -Ttex start in TeX mode, -T with another kind does not; -l reads them too.
  EXPECT_EQ(Answers(tool.Run({"-a", "-t"}, "\\ref{ბბბ}\n")), "\n");
  EXPECT_EQ(Answers(tool.Run({"-a", "-Ttex"}, "\\ref{ბბბ}\n")), "\n");
  EXPECT_EQ(Answers(tool.Run({"-a", "-Tnroff"}, "\\ref{ბბბ}\n")), "# ბბბ 5\n\n");
  EXPECT_EQ(tool.Run({"-l", "-t"}, "\\ref{ბბბ} გგგ\n").Out, "გგგ\n");
  // A bad line in TeX mode is reported at its byte, as outside it.
  const ToolRun bad = tool.Run({"-a", "-t"}, "\\ref{ა}\xff\n");
  EXPECT_EQ(Answers(bad), "\n");
  EXPECT_EQ(bad.Err, "zelvorin: input line 1: invalid UTF-8 at byte 9\n");
}

TEST(EditorPipe, ShortWordsAreCorrectWithW) {
  ToolSetup tool;
  EXPECT_EQ(Answers(tool.Run({"-a", "-W", "3"}, "ბბბ ბბბბ\n")), "*\n# ბბბბ 4\n\n");
  EXPECT_EQ(Answers(tool.Run({"-a", "-W3"}, "ბ\u00adბბ\n")), "*\n\n");
  EXPECT_EQ(tool.Run({"-l", "-W", "x"}, "").Status, 2);
}

TEST(TexMarkup, BlanksCommandsAndNameArgumentsKeepingColumns) {
  struct Case {
    const char* Line;
    const char* Blanked;
  };
  for (const Case& c : std::vector<Case>{
           {"plain text", "plain text"},
           {"\\emph{word} \\\\ \\% 100", "     {word}       100"},
           {"\\ref{a} \\eqref {b} \\cite[p. 5]{c,d} x", "                                    x"},
           {"\\begin{itemize} \\item one", "                      one"},
           {"\\label{a{b}c} after", "              after"},
           {"\\label{a\\}b} after", "             after"},
           {"\\url{unclosed", "             "},
           {"\\label", "      "},
           {"trailing \\", "trailing  "},
           {"\\href{x}{text}", "        {text}"},
       }) {
    EXPECT_EQ(cli::BlankTexMarkup(c.Line, true), c.Blanked) << c.Line;
    EXPECT_EQ(std::string_view(c.Line).size(), std::string_view(c.Blanked).size()) << c.Line;
  }
  // One blank a character: a Georgian argument of three letters (nine bytes).
  EXPECT_EQ(cli::BlankTexMarkup("\\ref{ბბბ} გ", true), "          გ");
  EXPECT_EQ(cli::BlankTexMarkup("\\ref{bbb} g", false), "          g");
}

}  // namespace
}  // namespace zelvorin::testing
