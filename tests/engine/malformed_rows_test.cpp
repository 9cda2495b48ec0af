// Lexicon rows in none of the formats the lookups read: each gets a defined answer, and
// no operation fails or reads past the fields and rows that exist.
#include <gtest/gtest.h>

#include <functional>

#include "engine/georgian.h"
#include "fixture.h"

namespace zelvorin {
namespace {

using testing::Installation;

// A small lexicon that analyses "saxlis" as a noun and "wers" as a verb, to which each
// case adds its malformed rows.
LexiconSections Base() {
  // Only stems, verb roots and conjugations are replaced here; the endings, cases and words the
  // cases rely on come from MinimalLexicon.
  LexiconSections s = testing::MinimalLexicon();
  s.Stems = {"n1,4,saxl,ars", "n1,4,deda,ars,sul"};
  s.VerbRoots = {"wer,,c1,,"};
  s.Conjugations = {"c1,_s,1101130,"};
  return s;
}

// One malformed lexicon and the answer it must give. The change edits the sections before they are
// installed, and a probe that calls several operations joins their answers with "|", so each can
// be told apart in the expected text.
struct Case {
  const char* what;
  std::function<void(LexiconSections&)> change;
  std::function<std::string(TGeorgian&)> probe;
  std::string expected;
};

TEST(MalformedRows, EachHasADefinedAnswer) {
  const Case cases[] = {
      // Stem rows.
      {"a stem row of one field", [](auto& s) { s.Stems.push_back("n1"); },
       [](TGeorgian& e) { return e.FilterRoots("n1"); }, ""},
      {"a stem row of class and length", [](auto& s) { s.Stems.push_back("n1,4"); },
       [](TGeorgian& e) { return e.AnalyseNoun("", "", "n1", "is"); }, ""},
      {"a stem row without a comma after the stem", [](auto& s) { s.Stems.push_back("n1,4,kari"); },
       [](TGeorgian& e) { return e.AnalyseNoun("", "", "kari", "is") + "|" + e.FilterRoots("n1"); },
       "|"},
      {"a stem length of letters", [](auto& s) { s.Stems.push_back("n1,ab,kari,ars"); },
       [](TGeorgian& e) {
         // The window of lengths 1 to 10 and a distance of 1 would take in kari itself, so the
         // empty second answer shows that a row with letters for its length is not examined.
         return e.AnalyseNoun("", "", "kari", "is") + "|" + e.NearStems("n1", "kari", 1, 1, 10, 0);
       },
       "|"},
      {"a stem length beyond any integer",
       [](auto& s) { s.Stems.push_back("n1,99999999999999999999999,kari,ars"); },
       [](TGeorgian& e) { return e.NearStems("n1", "kari", 4, 0, INT64_MAX, 0); }, "deda,saxl,"},
      // The root filter takes the stem field of any row that has one, whatever its length.
      {"a stem row with a wrong length", [](auto& s) { s.Stems.push_back("n1,9,kari,ars"); },
       [](TGeorgian& e) {
         // The row claims nine letters for a stem of four, so the analysis misses it, while the
         // filter still lists kari between deda and saxl.
         return e.AnalyseNoun("", "", "kari", "is") + "|" + e.FilterRoots("ars");
       },
       "|deda,kari,saxl,"},
      // Ending rows.
      {"an ending row without a comma", [](auto& s) { s.Endings.push_back("_Si"); },
       [](TGeorgian& e) { return e.FindEnding("_Si") + "|" + e.AnalyseNoun("", "", "saxl", "Si"); },
       "_Si|"},
      {"an ending row of a key and an empty class", [](auto& s) { s.Endings.push_back("_Si,,"); },
       [](TGeorgian& e) { return e.AnalyseNoun("", "", "saxl", "Si"); }, ""},
      // Case rows.
      {"a case row without a comma", [](auto& s) { s.CaseTable.push_back("o"); },
       [](TGeorgian& e) {
         // The -1 stands for no row: without a comma after it, the ending is not found in the
         // table, and the code and features are then empty.
         return std::to_string(e.FindCaseRow("o")) + "|" + e.CaseOfEnding("o") + "|" +
                e.CaseFeatures("o");
       },
       "-1||"},
      {"a case row of the ending alone", [](auto& s) { s.CaseTable.push_back("o,"); },
       [](TGeorgian& e) { return e.CaseOfEnding("o") + "|" + e.CaseFeatures("o"); }, "|"},
      {"a case row of ending and code only", [](auto& s) { s.CaseTable.push_back("o,b,"); },
       [](TGeorgian& e) { return e.CaseOfEnding("o") + "|" + e.CaseFeatures("o"); }, "b|"},
      {"a header of one column before a long ending row",
       [](auto& s) {
         // This replaces the whole table, unlike the cases that append a row. The header names no
         // column for the two labels, so each is written with nothing after its equals sign.
         s.CaseTable = {"_bruna", "is,c,,mxoloobiTi,naTesaobiTi,"};
       },
       [](TGeorgian& e) {
         return e.CaseFeatures("is") + "|" + e.DescribeNoun("", "", "saxl", "is");
       },
       "mxoloobiTi=,naTesaobiTi=,|saxl-is,saxl=fuZe,mxoloobiTi=,naTesaobiTi=,,arsebiTi,"},
      {"a case table of the header alone", [](auto& s) { s.CaseTable = {"_bruna,kodi"}; },
       [](TGeorgian& e) { return e.CaseOfEnding("is") + "|" + e.CaseFeatures("is"); }, "|"},
      // Conjugation rows: the last eight characters are the form code and its comma.
      {"a form code with a letter among voice, version and screeve",
       [](auto& s) { s.Conjugations = {"c1,_s,11a1130,"}; },
       [](TGeorgian& e) {
         // The letter stands in the third of the four places that must be digits, so the row is
         // passed over and the word has no description either.
         return e.AnalyseVerb("", "", "wer", "s") + "|" + e.DescribeWord("wers");
       },
       "|"},
      {"a form code with letters for the persons",
       [](auto& s) { s.Conjugations = {"c1,_s,1101xy0,"}; },
       [](TGeorgian& e) {
         // The first four places are digits, so the row is accepted and its code is returned as
         // stored. The persons cannot be read from x and y, and the description leaves them blank
         // in "(;)"; the last answer, "ae,", is not affected.
         return e.AnalyseVerb("", "", "wer", "s") + "|" + e.DescribeVerb("", "", "wer", "s", 1) +
                "|" + e.DescribeVerb("", "", "wer", "s", 2);
       },
       "1101xy0,|zmna --wer-s,wer=fuZe,s=sufiqsi,moqmedebiTi;neitraluri;awmyo;(;);,|ae,"},
      {"a conjugation row shorter than a form code", [](auto& s) { s.Conjugations = {"c1,_s,"}; },
       [](TGeorgian& e) { return e.AnalyseVerb("", "", "wer", "s"); }, ""},
      {"no conjugation rows", [](auto& s) { s.Conjugations.clear(); },
       [](TGeorgian& e) {
         return e.AnalyseVerb("", "", "wer", "s") + "|" + e.DescribeWord("wers");
       },
       "|"},
      // Verb root rows.
      {"a verb root row without a comma", [](auto& s) { s.VerbRoots = {"wer"}; },
       [](TGeorgian& e) { return e.AnalyseVerb("", "", "wer", "s") + "|" + e.FilterRoots("zmn"); },
       "|"},
      {"a verb root row without a root",
       [](auto& s) {
         // The row with an empty root must neither hide the good row from the analysis nor add an
         // empty item to the list of roots.
         s.VerbRoots = {",,c1,,", "wer,,c1,,"};
       },
       [](TGeorgian& e) { return e.AnalyseVerb("", "", "wer", "s") + "|" + e.FilterRoots("zmn"); },
       "1101130,|wer,"},
      {"a verb root row of the root alone", [](auto& s) { s.VerbRoots = {"wer,"}; },
       [](TGeorgian& e) { return e.AnalyseVerb("", "", "wer", "s") + "|" + e.FilterRoots("zmn"); },
       "|wer,"},
      {"a verb root row without letters", [](auto& s) { s.VerbRoots = {"wer,,c1"}; },
       [](TGeorgian& e) { return e.AnalyseVerb("", "", "wer", "s"); }, ""},
      {"no verb root rows", [](auto& s) { s.VerbRoots.clear(); },
       [](TGeorgian& e) { return e.AnalyseVerb("", "", "wer", "s") + "|" + e.FilterRoots("zmn"); },
       "|"},
  };
  for (const Case& c : cases) {
    for (const bool sort : {true, false}) {
      // Each case and order starts from a fresh lexicon, so no malformed row carries over to the
      // next.
      LexiconSections s = Base();
      c.change(s);
      const Installation inst(s, {.Sort = sort});
      const auto engine = inst.Engine();
      // The expected texts hold for sorted lists only. As stored, a halving search may miss a row
      // that is there, so the answer can differ.
      if (sort) {
        EXPECT_EQ(c.probe(*engine), c.expected) << c.what;
      }
      // However the rows stand, every operation answers.
      EXPECT_NO_THROW(c.probe(*engine)) << c.what;
    }
  }
}

// Every malformed row at once, sorted and as written: the operations over the whole
// lexicon answer, with the widest suggestion settings too.
TEST(MalformedRows, NoOperationFails) {
  LexiconSections s = Base();
  // The malformed rows are added to the good ones, so the searches meet both side by side. They
  // include rows of commas alone and a length too large for any integer type.
  s.Stems.insert(s.Stems.end(), {"n1", "n1,4", "n1,4,kari", "n1,ab,kari,ars", "n1,9,kari,ars",
                                 "n1,99999999999999999999999,kari,ars", ",,,", "n1,,,"});
  s.Endings.insert(s.Endings.end(), {"_Si", "_Si,,", "_", "_o,n1,,n1"});
  // In "c1,_o,2101130" the closing comma is missing, so its last eight characters begin with a
  // comma where the voice digit should stand.
  s.Conjugations.insert(s.Conjugations.end(),
                        {"c1,_s,11a1130,", "c1,_s,1101xy0,", "c1,_s,", "c1,_o,2101130", ",", "c1"});
  s.VerbRoots.insert(s.VerbRoots.end(), {"wer", ",,c1,,", "wer,", "wer,,c1", "wer,,c1,ab"});
  // Rows with too few columns stand beside one with eight, so both ends of the column count are
  // met in one table.
  s.CaseTable.insert(s.CaseTable.end(), {"o", "o,", "i,b,", "a,b,c,d,e,f,g,h,"});
  s.Words.push_back("5");
  for (const bool sort : {true, false}) {
    const Installation inst(s, {.Sort = sort});
    const auto engine = inst.Engine();
    // Besides the two words that can be analysed, the list has forms of the malformed stem kari,
    // bare endings, a single letter and the empty text.
    for (const char* word : {"saxlis", "wers", "karis", "kari", "Si", "o", "", "a", "werab"}) {
      for (const int32_t head : {0, 1}) EXPECT_NO_THROW(engine->CheckWord(word, head, 1)) << word;
      EXPECT_NO_THROW(engine->DescribeWord(word)) << word;
      EXPECT_NO_THROW(engine->SyntaxTags(word)) << word;
      // The extremes test the arithmetic: a word length plus INT32_MAX, or minus INT32_MIN, does
      // not fit in 32 bits, so a length window reckoned in that width would overflow. Each word is
      // tried with all 24 pairs of distance and prefix.
      for (const int32_t distance : {-1, 0, 2, 1000, INT32_MAX, INT32_MIN}) {
        for (const int32_t prefix : {0, 2, INT32_MAX, INT32_MIN}) {
          EXPECT_NO_THROW(engine->Suggest(word, 1, prefix, distance, 1)) << word;
        }
      }
    }
    EXPECT_NO_THROW(engine->CheckSentence(1, "deda wers saxlis karis o"));
    EXPECT_NO_THROW(engine->CheckSentence(2, "deda wers saxlis karis o"));
    // The request "zmn" lists verb roots, as in the table of cases above; the empty text and the
    // lone comma ask for nothing that a good row is sure to have.
    for (const char* request : {"zmn", "", ",", "ars", "n1", "ab"}) {
      EXPECT_NO_THROW(engine->FilterRoots(request)) << request;
    }
  }
}

}  // namespace
}  // namespace zelvorin
