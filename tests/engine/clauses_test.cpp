// The marks between words and the cut of a sentence into clauses.
#include "engine/clauses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvorin {
namespace {

TEST(Clauses, MarksBeforeWords) {
  const std::pair<const char*, std::string> cases[] = {
      {"kaci wers werils", std::string(3, '\0')},
      {"kaci, wers: werils!", std::string("\0,:", 3)},
      // A hyphen inside a word joins its halves; one with a blank beside it is a dash.
      {"miixed-moixeda kaci", std::string("\0=\0", 3)},
      {"me-15 wlisTavs", std::string("\0=\0", 3)},
      {"kaci - wers", std::string("\0,", 2)},
      {"kaci -wers", std::string("\0,", 2)},
      // A word of punctuation alone (a dash of another coding) marks both its sides, and
      // after a colon leaves the colon in force.
      {"kaci \x96 wers", std::string("\0,,", 3)},
      {"kaci: \x96 wers", std::string("\0::", 3)},
      {"(kaci) wers", std::string("\0,", 2)},
      // A dash after another mark ends a speech: the author's words follow.
      {"- kargad geZinaT? - mkiTxa man.", std::string("\0\0-\0", 4)},
      {"sjobs, - eubneba deda", std::string("\0-\0", 3)},
      {"sjobs? \x96 eubneba deda", std::string("\0,-\0", 4)},
      {"kaci: - wers", std::string("\0:", 2)},
      {"", ""},
      {" ., ", ""},
  };
  for (const auto& [sentence, marks] : cases) {
    const std::vector<char> got = MarksBeforeWords(sentence);
    EXPECT_EQ(std::string(got.begin(), got.end()), marks) << sentence;
  }
}

// Words of a sentence written as letters: v a verb, m a modal, h a verb that is a noun
// too, g a word of a verb's shape without analysis, d a coordinator, r a subordinator,
// c a subordinator of a comparison, s a verb of a subjunctive screeve, k SeuZlia "can",
// t a verb of the past, p one of the pluperfect, n any other word; a comma, a colon or a dash (the
// end of a speech) before a letter is a mark before that word.
std::vector<ClauseWord> Words(std::string_view shape) {
  std::vector<ClauseWord> words;
  char mark = '\0';
  for (char c : shape) {
    if (c == ',' || c == ':' || c == '-') {
      mark = c;
      continue;
    }
    ClauseWord w;
    w.Verb = c == 'v' || c == 'm' || c == 's' || c == 'k' || c == 't' || c == 'p';
    w.Past = c == 't';
    w.Pluperfect = c == 'p';
    w.Subjunctive = c == 's';
    w.Can = c == 'k';
    w.GuessedVerb = c == 'g';
    if (c == 'h') w.Verb = w.AlsoNominal = true;
    w.Modal = c == 'm';
    w.Coordinator = c == 'd';
    w.Subordinator = c == 'r' || c == 'c';
    w.Compares = c == 'c';
    w.MarkBefore = mark != '\0';
    w.ColonBefore = mark == ':';
    w.SpeechBefore = mark == '-';
    mark = '\0';
    words.push_back(w);
  }
  return words;
}

// The clauses as text: each clause's word positions, its verb after ':', a '*' for a
// subordinate one; and after '=' the index of the main clause.
std::string Cut(std::string_view shape) {
  const std::vector<ClauseWord> words = Words(shape);
  const std::vector<Clause> clauses = CutClauses(words);
  std::string text;
  for (const Clause& c : clauses) {
    for (size_t w : c.Words) text += std::to_string(w);
    text += ':';
    text += c.Verb ? std::to_string(*c.Verb) : std::string("-");
    if (c.Subordinate) text += "*";
    text += " ";
  }
  const std::optional<size_t> main = MainClause(words, clauses);
  text += '=';
  text += main ? std::to_string(*main) : std::string("-");
  return text;
}

TEST(Clauses, CutAndMainClause) {
  const std::pair<const char*, const char*> cases[] = {
      {"nnv", "012:2 =0"},
      // Two verbs of one piece without a conjunction: one clause, its last verb, unless
      // that is a noun too.
      {"vnv", "012:2 =0"},
      {"vnh", "012:0 =0"},
      {"hnh", "012:2 =0"},
      // A coordinator between two verbs begins a clause; between nouns it does not.
      {"nvdnv", "01:1 234:4 =0"},
      {"ndnv", "0123:3 =0"},
      // A subordinator after a verb begins a subordinate clause; before its verb, the
      // clause is subordinate and ends at its verb when another verb follows.
      {"nvrnv", "01:1 234:4* =0"},
      {"rnvnnv", "012:2* 345:5 =1"},
      {"nrv,v", "012:2* 3:3 =1"},
      // A piece without a verb joins the next main clause, past a subordinate one.
      {"n,rnv,nv", "123:3* 045:5 =1"},
      {"nn,v", "012:2 =0"},
      {"nv,nn", "0123:1 =0"},
      // A piece that a subordinator opens without a verb belongs to no clause, nor does
      // one after a colon; one after a colon with a verb is a clause of its own.
      {"nv,rn", "01:1 =0"},
      {"nv:nn", "01:1 =0"},
      {"nnv:nv", "012:2 34:4 =0"},
      // A coordinator in the piece of a subordinate clause joins two subordinate clauses
      // (roca isxdnen da saubrobdnen, ...).
      {"rvdv,nv", "01:1* 23:3* 45:5 =2"},
      // A piece that a subordinator opens and that commas interrupt before its verb
      // waits for it: up to that verb it is one subordinate clause (romelsac dilas,
      // saaTze, sauzme mohqonda, ...), and the pieces before it join the main clause.
      {"n,rn,n,nv,nv", "12345:5* 067:7 =1"},
      // ... but not one of a comparison (rogorc wesi, ...), nor a subordinator that ends
      // its piece (ase rom, ...), nor one that no verb follows.
      {"n,cn,nv", "034:4 =0"},
      {"nr,nv", "23:3 =0"},
      {"nv,rn,n", "01:1 =0"},
      // A subjunctive after another verb is what that verb takes (apirebs gaxdes eqimi):
      // the verb before it is the clause's, the words after that verb the subjunctive's;
      // after a modal or SeuZlia the subjunctive is the clause's verb.
      {"nvnsn", "01:1 234:3* =0"},
      {"nms", "012:2 =0"},
      {"nksn", "0123:2 =0"},
      {"nvs,nv", "01:1 2:2* 34:4 =0"},
      // So is a pluperfect after a verb of the past (undoda wasuliyo), not after another.
      {"ntp", "01:1 2:2* =0"},
      {"nvp", "012:2 =0"},
      // Every clause subordinate: the last one.
      {"rv,rv", "01:1* 23:3* =1"},
      // A word of a verb's shape without analysis makes a clause of its own, which no
      // piece joins and which has no predicate.
      {"nv,ng", "01:1 =0"},
      {"nvdgn", "01:1 =0"},
      {"g,nv", "12:2 =0"},
      // A modal set off by itself gives way to the clause after it, but not to a
      // subordinate one.
      {"m,nv", "0:0 12:2 =1"},
      {"m,rnv", "0:0 123:3* =0"},
      {"mv", "01:1 =0"},
      // The author's words after a speech hold the predicate (- kargad geZinaT? - mkiTxa
      // man), unless they are subordinate.
      {"nv-vn", "01:1 23:2 =1"},
      {"nv-rvn", "01:1 234:3* =0"},
      {"nn", "=-"},
      {"", "=-"},
  };
  for (const auto& [shape, cut] : cases) {
    EXPECT_EQ(Cut(shape), cut) << shape;
  }
}

}  // namespace
}  // namespace zelvorin
