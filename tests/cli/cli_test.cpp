// The zelvorin binary end to end: each subcommand on a test installation, its exit
// statuses, its files and its help.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cli/run_tool.h"

namespace zelvorin::testing {
namespace {

// Georgian spellings of the test words.
const std::string kSaxli = "სახლი", kSaxlis = "სახლის", kKaci = "კაცი", kWers = "წერს",
                  kWerils = "წერილის", kGamarjoba = "გამარჯობა";

TEST(ToolCheck, ReportsMisspeltWordsWithPositionsInCharacters) {
  ToolSetup tool;
  // Line 2: a word the analysis accepts, a misspelt one after a comma; line 3 a Mtavruli
  // word that is known once folded, a known word with a soft hyphen, a misspelt capital.
  const std::string text = kGamarjoba + " hello 12\n" + kSaxlis + ", სახლსი!\n" +
                           "ᲙᲐᲪᲘ სახ\u00adლი ᲡᲐᲮᲚᲡᲘ\n";
  const ToolRun run = tool.Run({"check"}, text);
  EXPECT_EQ(run.Status, 1) << run.Err;
  // saxlis and saxli are one slip away: saxlis first (two neighbours swapped, where saxli
  // drops one of 33 possible extra letters); the others two: saxlebi (it shares the final
  // i), then alphabet order. Capitals come back as capitals.
  EXPECT_EQ(run.Out,
            "<stdin>:2:9: სახლსი: სახლის, სახლი, სახლები, სახლ, სახლზე\n"
            "<stdin>:3:13: ᲡᲐᲮᲚᲡᲘ: ᲡᲐᲮᲚᲘᲡ, ᲡᲐᲮᲚᲘ, "
            "ᲡᲐᲮᲚᲔᲑᲘ, ᲡᲐᲮᲚ, ᲡᲐᲮᲚᲖᲔ\n");
  EXPECT_EQ(run.Err, "");
}

TEST(ToolCheck, ExitStatusAndOptions) {
  ToolSetup tool;
  const std::string dir = tool.Home();
  WriteFile(dir + "/good.txt", kSaxli + " " + kSaxlis + "\n");
  WriteFile(dir + "/bad.txt", "ab\n" + kSaxli + " სახლსი\n");

  EXPECT_EQ(tool.Run({"check", dir + "/good.txt"}).Status, 0);

  const ToolRun bare = tool.Run({"check", "--no-suggest", dir + "/bad.txt"});
  EXPECT_EQ(bare.Status, 1);
  EXPECT_EQ(bare.Out, dir + "/bad.txt:2:7: სახლსი\n");

  // Without the analysis only listed words pass: saxlis is no longer correct.
  const ToolRun lookup = tool.Run({"check", "--no-analysis", "--no-suggest", dir + "/good.txt"});
  EXPECT_EQ(lookup.Status, 1);
  EXPECT_EQ(lookup.Out, dir + "/good.txt:1:7: სახლის\n");

  const ToolRun json = tool.Run({"check", "--json", "--max", "1", dir + "/bad.txt"});
  EXPECT_EQ(json.Status, 1);
  EXPECT_EQ(json.Out, "{\"files\":[{\"file\":\"" + dir +
                          "/bad.txt\",\"words\":2,\"misspelt\":[{\"line\":2,\"column\":7,"
                          "\"byte\":19,\"word\":\"სახლსი\",\"suggestions\":[\"სახლის\"]}]}]}\n");
}

TEST(ToolCheck, ErrorsGiveStatusTwoAndTheByteOffset) {
  ToolSetup tool;
  // The bad byte is the 9th: after a three-byte letter, a blank, another letter and a blank.
  const ToolRun utf8 = tool.Run({"check"}, "ა ბ \xff" + kSaxli);
  EXPECT_EQ(utf8.Status, 2);
  EXPECT_EQ(utf8.Err, "zelvorin: <stdin>: invalid UTF-8 at byte 8\n");
  EXPECT_EQ(utf8.Out, "");

  // A sequence cut short names the byte where it breaks.
  EXPECT_EQ(tool.Run({"check"}, "\xe1\x83").Err, "zelvorin: <stdin>: invalid UTF-8 at byte 2\n");

  const ToolRun missing = tool.Run({"check", tool.Home() + "/nothing.txt"});
  EXPECT_EQ(missing.Status, 2);
  EXPECT_NE(missing.Err.find("nothing.txt: cannot open the file"), std::string::npos);

  const ToolRun config =
      RunProgram(ZELVORIN_CLI_PATH, {"--config", tool.Home() + "/none.ini", "check"}, kSaxli,
                 tool.Environment());
  EXPECT_EQ(config.Status, 2);
  EXPECT_NE(config.Err.find("Cannot open file \"" + tool.Home() + "/none.ini\""), std::string::npos)
      << config.Err;
  // A file that is no configuration, and one whose lexicon is not where it says: every
  // command's message names the file, where the engine's "File not found" names none.
  const std::string text = tool.Home() + "/text.ini", moved = tool.Home() + "/moved.ini";
  WriteFile(text, kSaxli + "\n");
  WriteFile(moved, ReadFile(tool.Install().IniPath()));
  for (const auto& [ini, message] : {std::pair{text, "\"" + text + "\" is not a configuration"},
                                     std::pair{moved, "Cannot load the lexicon \"" + tool.Home() +
                                                          "/geo.bin\". File not found"}}) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check"}, {"tag"}, {"hyphenate"}}) {
      std::vector<std::string> all = {"--config", ini};
      all.insert(all.end(), args.begin(), args.end());
      const ToolRun run = RunProgram(ZELVORIN_CLI_PATH, all, kSaxli, tool.Environment());
      // Hyphenation needs no lexicon.
      const bool fine = args[0] == "hyphenate" && ini == moved;
      EXPECT_EQ(run.Status, fine ? 0 : 2) << args[0];
      if (!fine) {
        EXPECT_NE(run.Err.find(message), std::string::npos) << args[0] << ": " << run.Err;
      }
    }
  }

  for (const std::vector<std::string>& args : {std::vector<std::string>{"check", "--bogus"},
                                               {"frobnicate"},
                                               {},
                                               {"check", "--max"},
                                               {"check", "--max", "many"}}) {
    const ToolRun usage = tool.Run(args);
    EXPECT_EQ(usage.Status, 2) << args.size();
    EXPECT_NE(usage.Err.find("--help"), std::string::npos) << usage.Err;
  }
}

TEST(ToolCheck, InternalCodingAsItStands) {
  ToolSetup tool;
  const ToolRun run = tool.Run({"--internal", "check"}, "saxli saxlsi\n");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, "<stdin>:1:7: saxlsi: saxlis, saxli, saxlebi, saxl, saxlze\n");
}

TEST(ToolDictionary, CreatedOnFirstUseAndExtendedByAdd) {
  ToolSetup tool;
  ASSERT_FALSE(std::filesystem::exists(tool.DictionaryPath()));
  EXPECT_EQ(tool.Run({"check"}, "ბბბ\n").Status, 1);
  ASSERT_TRUE(std::filesystem::exists(tool.DictionaryPath()));
  EXPECT_EQ(ReadFile(tool.DictionaryPath()), "");

  const ToolRun add = tool.Run({"add", "ბბბ", "ააა"});
  EXPECT_EQ(add.Status, 0) << add.Err;
  EXPECT_EQ(ReadFile(tool.DictionaryPath()), "ააა\nბბბ\n");
  EXPECT_EQ(tool.Run({"check"}, "ბბბ ააა\n").Status, 0);

  EXPECT_EQ(tool.Run({"add", "hello!"}).Status, 2);
}

TEST(ToolDictionary, HomeWhenXdgDataHomeIsNotSet) {
  ToolSetup tool;
  const ToolRun run =
      RunProgram(ZELVORIN_CLI_PATH, {"--config", tool.Install().IniPath(), "add", "ბბბ"}, "",
                 {tool.Home(), std::nullopt});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadFile(tool.Home() + "/.local/share/zelvorin2/Custom.dic"), "ბბბ\n");
  // A relative XDG_DATA_HOME is not a place to keep files in.
  const ToolRun relative =
      RunProgram(ZELVORIN_CLI_PATH, {"--config", tool.Install().IniPath(), "add", "გგგ"}, "",
                 {tool.Home(), "relative/dir"});
  EXPECT_EQ(relative.Status, 0);
  EXPECT_EQ(ReadFile(tool.Home() + "/.local/share/zelvorin2/Custom.dic"), "ბბბ\nგგგ\n");
}

TEST(ToolWords, SuggestDescribeSyntaxRoots) {
  ToolSetup tool;
  const ToolRun suggest = tool.Run({"suggest", "სახლსი", "saxlze", "--max=1"});
  EXPECT_EQ(suggest.Status, 0) << suggest.Err;
  EXPECT_EQ(suggest.Out, "სახლსი: სახლის\nsaxlze: სახლი\n");

  const ToolRun describe = tool.Run({"describe", kSaxlis, "ბბბ"});
  EXPECT_EQ(describe.Status, 0) << describe.Err;
  EXPECT_EQ(describe.Out, kSaxlis +
                              ": 1 analysis\n"
                              "  1. noun\n"
                              "     pieces: სახლ-ის\n"
                              "     ფუძე: სახლ\n"
                              "     ბრუნვა: ნათესაობითი\n"
                              "     labels: არსებითი\n"
                              "\n"
                              "ბბბ: no analysis\n");

  const ToolRun verb = tool.Run({"describe", kWers});
  EXPECT_EQ(verb.Out, kWers +
                          ": 1 analysis\n"
                          "  1. verb\n"
                          "     pieces: --წერ-ს\n"
                          "     ფუძე: წერ\n"
                          "     სუფიქსი: ს\n"
                          "     form: მოქმედებითი, ნეიტრალური, აწმყო (ის, მას)\n");

  const ToolRun syntax = tool.Run({"syntax", kKaci + " " + kWers + " " + kWerils + "."});
  EXPECT_EQ(syntax.Status, 0) << syntax.Err;
  EXPECT_EQ(syntax.Out, "შემასმენელი:\t" + kWers + "\nქვემდებარე: \t" + kKaci +
                            "\nპირ_დამატება:\t" + kWerils + "\n");
  EXPECT_EQ(tool.Run({"syntax", kSaxli}).Out, "no predicate found\n");

  const ToolRun roots = tool.Run({"roots", "ars"});
  EXPECT_EQ(roots.Out, "კაც\nსახლ\nწერილ\n");
  EXPECT_EQ(tool.Run({"roots", "adm,zzz"}).Out, "კაც\n");
}

TEST(ToolText, HyphenateKeepsWhatIsNotAWord) {
  ToolSetup tool;
  const std::string shy = "\u00ad";
  const ToolRun run = tool.Run(
      {"hyphenate"}, "ᲒᲐᲛᲐᲠᲯᲝᲑᲐ, gamarjoba\nსა" + shy + "ქართველო\n");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "ᲒᲐ" + shy + "ᲛᲐᲠ" + shy + "ᲯᲝ" + shy +
                         "ᲑᲐ, gamarjoba\nსა" + shy + "ქარ" + shy + "თვე" + shy + "ლო\n");
  EXPECT_EQ(tool.Run({"hyphenate", "--mark=-"}, "გამარჯობა").Out, "გა-მარ-ჯო-ბა");
  // Old marks are replaced, whatever character they were.
  EXPECT_EQ(tool.Run({"hyphenate", "--mark=-"}, "გ\x1fამ" + shy + "არჯობა").Out, "გა-მარ-ჯო-ბა");
  EXPECT_EQ(tool.Run({"--internal", "hyphenate"},
                     "gamarjoba\tgam\x1f"
                     "arjoba")
                .Out,
            "ga\x1fmar\x1fjo\x1f"
            "ba\tga\x1fmar\x1fjo\x1f"
            "ba");
}

TEST(ToolText, ConvertBetweenClassesFontsAndUtf8) {
  ToolSetup tool;
  // In the test font, letter n is byte 191 + n: a (1) is 192, b (2) is 193.
  const std::string legacy = "\xc0\xc1, 1!\n\x80";
  const ToolRun toUtf8 = tool.Run({"convert", "--from-font", "Test Font", "--to", "utf8"}, legacy);
  EXPECT_EQ(toUtf8.Status, 0) << toUtf8.Err;
  // Bytes without a letter stay the characters they are (0x80 is the euro sign of cp1252).
  EXPECT_EQ(toUtf8.Out, "აბ, 1!\n€");
  EXPECT_EQ(tool.Run({"convert", "--from", "utf8", "--to-font", "Test Font"}, "აბ, 1!\n€").Out,
            legacy);
  EXPECT_EQ(tool.Run({"convert", "--from", "3", "--to", "1"}, legacy).Out, "ab, 1!\n\x80");
  // Class 2 holds code points beyond a byte, so its text is UTF-8.
  EXPECT_EQ(tool.Run({"convert", "--from", "1", "--to", "2"}, "abx-z").Out, "აბხ-ზ");

  EXPECT_EQ(tool.Run({"convert", "--from-font", "No Font", "--to", "1"}, "").Status, 2);
  EXPECT_EQ(tool.Run({"convert", "--from", "27", "--to", "1"}, "").Status, 2);
  // A class without codes would copy the text as it is.
  const ToolRun empty = tool.Run({"convert", "--from", "1", "--to", "9"}, "ab");
  EXPECT_EQ(empty.Status, 2);
  EXPECT_EQ(empty.Out, "");
  EXPECT_NE(empty.Err.find("no codes for class 9"), std::string::npos) << empty.Err;
  EXPECT_EQ(tool.Run({"convert", "--to", "1"}, "").Status, 2);
  const ToolRun bad = tool.Run({"convert", "--from", "utf8", "--to", "1"}, "ab\xc3");
  EXPECT_EQ(bad.Status, 2);
  EXPECT_EQ(bad.Err, "zelvorin: <stdin>: invalid UTF-8 at byte 3\n");
}

TEST(ToolPipe, SpeaksTheIspellProtocol) {
  ToolSetup tool;
  const std::string session = kSaxli + " " + kSaxlis +
                              " სახლსი ბბბ\n"  // known, analysed, misspelt twice
                              "\n"
                              "^*" +
                              kSaxli +
                              "\n"      // the escape: the rest is text
                              "^ხხხ\n"  // offsets count the escape
                              "*ბბბ\n"  // to the personal dictionary
                              "ბბბ\n"
                              "@გგგ\n"  // for this session only
                              "გგგ\r\n"
                              "!\n"  // terse: correct words give no answer
                              + kSaxli +
                              " სახლსი\n"
                              "%\n"
                              "ᲡᲐᲮᲚᲘᲡ\n"
                              "+\n-\n#\n"
                              "abc";  // a last line without its line end, with no Georgian word
  const ToolRun run = tool.Run({"-a", "--max", "2"}, session);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "@(#) International Ispell Version 3.2.06 (but really Zelvorin2 2.0.0)\n"
            "*\n+ სახლ\n& სახლსი 2 13: სახლის, სახლი\n# ბბბ 20\n\n"
            "\n"
            "*\n\n"
            "# ხხხ 1\n\n"
            "*\n\n"
            "*\n\n"
            "& სახლსი 2 6: სახლის, სახლი\n\n"
            "+ ᲡᲐᲮᲚ\n\n"
            "\n");
  EXPECT_EQ(ReadFile(tool.DictionaryPath()), "ბბბ\n");

  // A dictionary that cannot be saved is reported, and the session goes on. (Permissions
  // do not stop the superuser.)
  if (geteuid() != 0) {
    const auto directory = std::filesystem::path(tool.DictionaryPath()).parent_path();
    std::filesystem::permissions(
        directory, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const ToolRun unsaved = tool.Run({"-a"}, "*ჯჯჯ\nჯჯჯ\n");
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
    EXPECT_EQ(unsaved.Status, 0);
    EXPECT_TRUE(unsaved.Out.ends_with(")\n*\n\n")) << unsaved.Out;
    EXPECT_TRUE(unsaved.Err.starts_with("zelvorin: input line 1: ")) << unsaved.Err;
  }

  // Editors pass hunspell's options; they change nothing.
  const ToolRun compatible = tool.Run({"-a", "-d", "ka_GE", "-i", "utf-8", "-m"}, kSaxli + "\n");
  EXPECT_EQ(compatible.Status, 0) << compatible.Err;
  EXPECT_TRUE(compatible.Out.ends_with("\n*\n\n"));

  // A line that is not UTF-8 is answered with the blank line alone, and said why.
  const ToolRun bad = tool.Run({"-a"}, "ა\xff\n" + kSaxli + "\n");
  EXPECT_TRUE(bad.Out.ends_with(")\n\n*\n\n")) << bad.Out;
  EXPECT_EQ(bad.Err, "zelvorin: input line 1: invalid UTF-8 at byte 3\n");
}

TEST(ToolHelp, EveryCommandHasCompleteHelp) {
  ToolSetup tool;
  const ToolRun top = tool.Run({"--help"});
  EXPECT_EQ(top.Status, 0);
  for (const char* command :
       {"check", "suggest", "describe", "syntax", "tag", "hyphenate", "roots", "add", "convert",
        "export-hunspell", "-a", "-l", "conjugate", "decline", "lsp"}) {
    EXPECT_NE(top.Out.find(std::string("  ") + command + " "), std::string::npos) << command;
    const ToolRun help = tool.Run({command, "--help"});
    EXPECT_EQ(help.Status, 0) << command;
    EXPECT_TRUE(help.Out.starts_with(std::string("usage: zelvorin ") + command)) << help.Out;
  }
  EXPECT_EQ(tool.Run({"--version"}).Out, "zelvorin (Zelvorin2) 2.0.0\n");
}

}  // namespace
}  // namespace zelvorin::testing
