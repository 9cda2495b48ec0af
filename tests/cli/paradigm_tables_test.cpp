// zelvorin conjugate and decline on the tool's test lexicon: the tables, their JSON, and
// the words they refuse.
#include <gtest/gtest.h>

#include "cli/run_tool.h"
#include "lsp/json.h"

namespace zelvorin::testing {
namespace {

// Runs decline and conjugate on the small lexicon of ToolLexicon and compares the answers with
// what its rows must yield. The first test pins the text tables in full and then picks fields out
// of the JSON; the second gives words and options that must be refused, and checks the status and
// the message.
TEST(ToolParadigms, TablesAndJson) {
  ToolSetup tool;
  // From any form of the noun; a case row without a case name shows its code.
  const ToolRun decline = tool.Run({"decline", "სახლის"});
  EXPECT_EQ(decline.Status, 0) << decline.Err;
  // The case row "ze,c,,," of the lexicon has an empty name, so its code c stands in the name
  // column as the letter ც.
  EXPECT_EQ(decline.Out,
            "სახლი: noun, stem სახლ (არსებითი)\n"
            "  სახელობითი   სახლ, სახლი\n"
            "  ც            სახლზე\n"
            "  ნათესაობითი  სახლის\n");
  const ToolRun conjugate = tool.Run({"conjugate", "წერს"});
  EXPECT_EQ(conjugate.Status, 0) << conjugate.Err;
  // The lexicon has a single conjugation row, so one cell is filled and the other persons show a
  // dash.
  EXPECT_EQ(conjugate.Out,
            "წერს: verb, root წერ, without preverb\n"
            "  მოქმედებითი, ნეიტრალური\n"
            "           მე  შენ  ის    ჩვენ  თქვენ  ისინი\n"
            "    აწმყო  -   -    წერს  -     -      -\n");
  // Every object on request, the root in the transliteration too.
  EXPECT_NE(tool.Run({"conjugate", "--objects", "wers"}).Out.find("\n    აწმყო (მას)  -"),
            std::string::npos);

  const ToolRun json = tool.Run({"decline", "--json", "კაცი"});
  const lsp::Json noun = lsp::Json::Parse(json.Out);
  EXPECT_EQ(noun.Find("word")->AsString(), "კაცი");
  // This refers into noun, which must outlive it.
  const lsp::Json& paradigm = noun.Find("paradigms")->AsArray().at(0);
  EXPECT_EQ(paradigm.Find("lemma")->AsString(), "კაცი");
  const lsp::Json::Array& labels = paradigm.Find("labels")->AsArray();
  // The stem row of kac carries two labels, ars and adm, where saxl has only ars. The assertion
  // guards the indexing below.
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].AsString(), "არსებითი");
  EXPECT_EQ(labels[1].AsString(), "ადამიანთა");
  // One form for each of the four endings of class n1: none, i, is and ze.
  EXPECT_EQ(paradigm.Find("forms")->AsArray().size(), 4u);
  // The element is copied into verb, because the parsed document is a temporary that ends with
  // this statement.
  const lsp::Json verb = lsp::Json::Parse(tool.Run({"conjugate", "--json", "წერს"}).Out)
                             .Find("paradigms")
                             ->AsArray()
                             .at(0);
  const lsp::Json& form = verb.Find("forms")->AsArray().at(0);
  EXPECT_EQ(form.Find("form")->AsString(), "წერს");
  EXPECT_EQ(form.Find("code")->AsString(), "1101330");
  EXPECT_EQ(form.Find("screeve")->AsNumber(), 1);
  EXPECT_EQ(form.Find("subject")->AsNumber(), 3);
}

TEST(ToolParadigms, WordsThatHaveNoTable) {
  ToolSetup tool;
  // Each word is answered; a bad one makes the status 2.
  const ToolRun mixed = tool.Run({"decline", "გამარჯობა", "სახლი", "abc!"});
  EXPECT_EQ(mixed.Status, 2);
  EXPECT_NE(mixed.Out.find("სახლი: noun"), std::string::npos);
  EXPECT_NE(mixed.Err.find("გამარჯობა: not a form of a noun of the lexicon"), std::string::npos)
      << mixed.Err;
  EXPECT_NE(mixed.Err.find("\"abc!\" is not a Georgian word"), std::string::npos) << mixed.Err;
  const ToolRun noVerb = tool.Run({"conjugate", "სახლი"});
  EXPECT_EQ(noVerb.Status, 2);
  EXPECT_EQ(noVerb.Err, "zelvorin: სახლი: not a form of a verb of the lexicon\n");
  const ToolRun preverb = tool.Run({"conjugate", "--preverb=და", "წერს"});
  EXPECT_EQ(preverb.Status, 2);
  EXPECT_EQ(preverb.Err, "zelvorin: წერს: the root წერ takes no preverb და\n");
  EXPECT_EQ(tool.Run({"decline"}).Status, 2);
  // The word itself can be declined; the option is what is refused, as it belongs to conjugate.
  EXPECT_EQ(tool.Run({"decline", "--objects", "სახლი"}).Status, 2);
}

}  // namespace
}  // namespace zelvorin::testing
