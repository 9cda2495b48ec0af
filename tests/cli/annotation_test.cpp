// The annotation commands end to end: describe --json, syntax --json and tag.
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "cli/run_tool.h"
#include "cli/tag.h"

namespace zelvorin::testing {
namespace {

const std::string kSaxli = "სახლი", kSaxlis = "სახლის", kKaci = "კაცი", kWers = "წერს",
                  kWerils = "წერილის";

TEST(ToolAnnotation, DescribeJsonOneObjectAWord) {
  ToolSetup tool;
  const ToolRun run = tool.Run({"describe", "--json", kSaxlis, "ბბბ", kWers});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(
      run.Out,
      R"({"word":")" + kSaxlis +
          R"(","correct":true,"analyses":[{"upos":"NOUN","lemma":"სახლი","stem":"სახლ",)"
          R"("pieces":["სახლ","ის"],"labels":["არსებითი"],"feats":{"Case":"Dat","Number":"Sing"}}]})"
          "\n"
          R"({"word":"ბბბ","correct":false,"analyses":[]})"
          "\n"
          R"({"word":")" +
          kWers +
          R"(","correct":true,"analyses":[{"upos":"VERB","lemma":"წერა","stem":"წერ",)"
          R"("pieces":["წერ","ს"],"labels":["ზმნა"],"feats":{"Aspect":"Imp","Mood":"Ind",)"
          R"("Number[obj]":"Sing","Number[subj]":"Sing","Person[obj]":"3","Person[subj]":"3",)"
          R"("Screeve":"present","Tense":"Pres","VerbForm":"Fin","Voice":"Act"}}]})"
          "\n");
  const ToolRun both = tool.Run({"describe", "--json", "--raw", kSaxli});
  EXPECT_EQ(both.Status, 2);
  EXPECT_NE(both.Err.find("--raw or --json"), std::string::npos) << both.Err;
}

TEST(ToolAnnotation, DescribeTakesAWordWithHyphensPartByPart) {
  ToolSetup tool;
  const ToolRun run = tool.Run({"describe", "--json", kKaci + "-" + kSaxlis});
  EXPECT_EQ(run.Status, 0) << run.Err;
  std::istringstream lines(run.Out);
  std::vector<std::string> words;
  for (std::string line; std::getline(lines, line);) {
    words.push_back(line.substr(0, line.find("\",\"correct\"")));
  }
  EXPECT_EQ(words, (std::vector<std::string>{R"({"word":")" + kKaci, R"({"word":")" + kSaxlis}));
}

TEST(ToolAnnotation, SyntaxJsonNamesTheRolesOrNull) {
  ToolSetup tool;
  const ToolRun run = tool.Run({"syntax", "--json", kKaci, kWers, kWerils + "."});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, R"({"sentence":")" + kKaci + " " + kWers + " " + kWerils +
                         R"(.","predicate":")" + kWers + R"(","subject":")" + kKaci +
                         R"(","direct_object":")" + kWerils +
                         R"(","indirect_object":null})"
                         "\n");
  // The roles are named as written: in capitals, or with a capital first letter.
  const std::string capitals = "ᲙᲐᲪᲘ", first = "Წერს";
  EXPECT_EQ(tool.Run({"syntax", "--json", capitals, first, kWerils}).Out,
            R"({"sentence":")" + capitals + " " + first + " " + kWerils + R"(","predicate":")" +
                first + R"(","subject":")" + capitals + R"(","direct_object":")" + kWerils +
                R"(","indirect_object":null})"
                "\n");
  EXPECT_EQ(tool.Run({"syntax", capitals, first, kWerils}).Out,
            "შემასმენელი:\t" + first + "\nქვემდებარე: \t" + capitals + "\nპირ_დამატება:\t" +
                kWerils + "\n");
  EXPECT_EQ(tool.Run({"syntax", "--json", kSaxli}).Out,
            R"({"sentence":")" + kSaxli +
                R"(","predicate":null,"subject":null,"direct_object":null,"indirect_object":null})"
                "\n");
}

TEST(ToolAnnotation, TagWritesConllu) {
  ToolSetup tool;
  const ToolRun run = tool.Run({"tag"}, kKaci + " " + kWers + ", 12 ok.\n\n" + kSaxlis);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "# sent_id = 1\n# text = " + kKaci + " " + kWers +
                ", 12 ok.\n"
                "1\tკაცი\tკაცი\tNOUN\t_\tCase=Nom|Number=Sing\t_\t_\t_\t_\n"
                "2\tწერს\tწერა\tVERB\tpresent\tAspect=Imp|Mood=Ind|Number[obj]=Sing|"
                "Number[subj]=Sing|Person[obj]=3|Person[subj]=3|Screeve=Present|Tense=Pres|"
                "VerbForm=Fin|Voice=Act\t_\t_\t_\tSpaceAfter=No\n"
                "3\t,\t,\tPUNCT\t_\t_\t_\t_\t_\t_\n"
                "4\t12\t12\tNUM\t_\t_\t_\t_\t_\t_\n"
                "5\tok\tok\tX\t_\t_\t_\t_\t_\tSpaceAfter=No\n"
                "6\t.\t.\tPUNCT\t_\t_\t_\t_\t_\t_\n"
                "\n"
                "# sent_id = 2\n# text = " +
                kSaxlis +
                "\n"
                "1\tსახლის\tსახლი\tNOUN\t_\tCase=Dat|Number=Sing\t_\t_\t_\t_\n"
                "\n");
}

TEST(ToolAnnotation, TagTakesNoInvisibleOrControlCharacterForAToken) {
  ToolSetup tool;
  // A byte-order mark, control characters (a zero byte among them), a zero-width space
  // and a line separator separate the words and are no tokens.
  const std::string zero(1, '\0');
  const ToolRun run = tool.Run({"tag"}, "\xEF\xBB\xBF" + kSaxli + "\x01" + zero + kSaxlis +
                                            "\xE2\x80\x8B" + kKaci + "\xE2\x80\xA8.\r\n");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "# sent_id = 1\n# text = " + kSaxli + " " + kSaxlis + "\xE2\x80\x8B" + kKaci +
                         "\xE2\x80\xA8.\n"
                         "1\tსახლი\tსახლი\tNOUN\t_\tCase=Nom|Number=Sing\t_\t_\t_\t_\n"
                         "2\tსახლის\tსახლი\tNOUN\t_\tCase=Dat|Number=Sing\t_\t_\t_\t_\n"
                         "3\tკაცი\tკაცი\tNOUN\t_\tCase=Nom|Number=Sing\t_\t_\t_\t_\n"
                         "4\t.\t.\tPUNCT\t_\t_\t_\t_\t_\t_\n"
                         "\n");
}

TEST(ToolAnnotation, TagKeepsHyphenatedWordsWhole) {
  ToolSetup tool;
  // A pair word is one token, read as its last part with the first in its lemma; the
  // particle of reported speech is a token of its own with its hyphen; so are a number
  // with me- or a case ending, and a letter or an abbreviation with a case ending, a name
  // in that case; a hyphen between blanks, or before a word after a blank, is a mark.
  const ToolRun run = tool.Run({"tag"}, "კაც-" + kSaxlis + " " + kWers + "-მეთქი - " + kKaci +
                                            " -" + kKaci + " მე-20 10-ში 7 - 8 კ-ის აშშ-ზე");
  EXPECT_EQ(run.Status, 0) << run.Err;
  std::vector<std::tuple<std::string, std::string, std::string>> tokens;
  std::istringstream lines(run.Out);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    std::string id, form, lemma, upos;
    std::getline(cells, id, '\t');
    std::getline(cells, form, '\t');
    std::getline(cells, lemma, '\t');
    std::getline(cells, upos, '\t');
    tokens.emplace_back(form, lemma, upos);
  }
  using T = std::tuple<std::string, std::string, std::string>;
  EXPECT_EQ(tokens, (std::vector<T>{
                        T{"კაც-" + kSaxlis, "კაც-" + kSaxli, "NOUN"}, T{kWers, "წერა", "VERB"},
                        T{"-მეთქი", "მეთქი", "PART"}, T{"-", "-", "PUNCT"}, T{kKaci, kKaci, "NOUN"},
                        T{"-", "-", "PUNCT"}, T{kKaci, kKaci, "NOUN"}, T{"მე-20", "მე-20", "NUM"},
                        T{"10-ში", "10", "NUM"}, T{"7", "7", "NUM"}, T{"-", "-", "PUNCT"},
                        T{"8", "8", "NUM"}, T{"კ-ის", "კ", "PROPN"}, T{"აშშ-ზე", "აშშ", "PROPN"}}));
}

TEST(ToolAnnotation, TagWithThreadsGivesTheSameOutputAndReportsBadFiles) {
  ToolSetup tool;
  std::string text;
  for (int i = 0; i < 300; ++i) {
    text += (i % 3 == 0 ? kKaci : i % 3 == 1 ? kSaxlis : "ბბბ") + " " + kWers + ". ";
    if (i % 7 == 0) text += "\n\n";
  }
  const std::string good = tool.Install().File("text.txt");
  const std::string bad = tool.Install().File("bad.txt");
  WriteFile(good, text);
  WriteFile(bad, "\xff");
  const ToolRun one = tool.Run({"tag", good});
  const ToolRun four = tool.Run({"tag", "-j", "4", bad, good});
  EXPECT_EQ(one.Status, 0) << one.Err;
  EXPECT_EQ(four.Status, 2);
  EXPECT_NE(four.Err.find("bad.txt"), std::string::npos) << four.Err;
  EXPECT_EQ(four.Out, one.Out);
  EXPECT_NE(one.Out.find("# sent_id = 300\n"), std::string::npos);
  EXPECT_EQ(tool.Run({"tag", "-j", "0"}).Status, 2);
}

// The stream reads its input in parts cut where sentences end: parts of a few bytes, on
// one thread or three, give the output of the whole, and a file whose bad byte comes
// after several parts gives nothing and takes no sentence numbers.
TEST(ToolAnnotation, TagStreamsItsInputInPartsWithTheOutputOfTheWhole) {
  ToolSetup tool;
  std::string text;
  for (int i = 0; i < 120; ++i) {
    text += (i % 3 == 0 ? kKaci : kSaxlis) + (i % 5 == 0 ? "\n" : " ") + kWers +
            (i % 4 == 0 ? "!\r\n \r\n" : ". ");
  }
  const std::string good = tool.Install().File("text.txt");
  const std::string late = tool.Install().File("late.txt");
  WriteFile(good, text);
  WriteFile(late, text + "\xff" + text);
  const auto tag = [&](std::vector<std::string> files, int jobs, size_t part) {
    cli::TagSettings settings;
    settings.ConfigPath = tool.Install().IniPath();
    settings.Jobs = jobs;
    settings.PartBytes = part;
    std::istringstream in;
    std::ostringstream out, err;
    const int status = cli::Tag(files, settings, in, out, err);
    return std::make_tuple(status, out.str(), err.str());
  };
  const auto [status, whole, none] = tag({good}, 1, size_t{1} << 20);
  EXPECT_EQ(status, 0) << none;
  EXPECT_NE(whole.find("# sent_id = 120\n"), std::string::npos);
  for (const size_t part : {size_t{1}, size_t{7}, size_t{100}}) {
    for (const int jobs : {1, 3}) {
      EXPECT_EQ(std::get<1>(tag({good}, jobs, part)), whole) << part << " " << jobs;
    }
  }
  const auto [lateStatus, lateOut, lateErr] = tag({late, good}, 2, 50);
  EXPECT_EQ(lateStatus, 2);
  EXPECT_NE(lateErr.find("late.txt"), std::string::npos) << lateErr;
  EXPECT_EQ(lateOut, whole);
}

}  // namespace
}  // namespace zelvorin::testing
