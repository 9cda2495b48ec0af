// The clauses of a sentence: which words belong to which verb, and which clause is the
// main one, for the syntax report.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace zelvorin {

// What the cut into clauses needs to know of one word of a sentence.
struct ClauseWord {
  bool Verb = false;          // the word has a verbal analysis
  bool GuessedVerb = false;   // no analysis, but the shape of a verb form
  bool AlsoNominal = false;   // a verb that has nominal analyses too (axsnas, gaxdes)
  bool Modal = false;         // a modal (unda, SeiZleba): "it may be", "one must"
  bool Subjunctive = false;   // a verb of a subjunctive screeve only (wavides, gaxdes)
  bool Can = false;           // SeuZlia "can": a subjunctive after it is the clause's verb
  bool Pluperfect = false;    // a verb with a reading of the pluperfect (wasuliyo, daemala)
  bool Past = false;          // a verb with a reading of the imperfect or the aorist
  bool Quoted = false;        // a verb with the quotative -o: the verb of a reported speech
  bool Coordinator = false;   // da, magram, an ...: joins two clauses
  bool Subordinator = false;  // rom, roca, romelic ...: opens a subordinate clause
  bool Compares = false;      // vidre, TiTqos ...: may open a comparison without a verb
  bool MarkBefore = false;    // a punctuation mark stands between it and the word before
  bool ColonBefore = false;   // ... and the mark is a colon
  bool SpeechBefore = false;  // ... and a dash after it: the author's words after a speech
};

struct Clause {
  std::vector<size_t> Words;  // the positions of its words, in order
  std::optional<size_t> Verb;
  bool Subordinate = false;
};

// The punctuation mark before each word of the sentence, the words as SplitSentence cuts
// them: ':' for a colon, '-' for a dash after another mark (the end of a speech: "?
// - mkiTxa", ", - eubneba"), ',' for any other mark, '=' for a hyphen, slash or
// underscore that joins the word to the one before (miixed-moixeda, me-15, el-fosta: the
// halves of one word), '\0' for none. A mark is a separator
// other than a blank, or a hyphen or slash with a blank beside it (a hyphen inside a
// word joins its halves), or a word of punctuation alone.
std::vector<char> MarksBeforeWords(std::string_view sentence);

// Whether a word holds no letter or digit (a dash or quotation mark of a coding that the
// separators do not name).
bool IsPunctuationWord(std::string_view word);

// The clauses of a sentence. Punctuation marks cut it into pieces; a coordinator between
// two verbs of one piece, a subordinator after a verb, and the end of a subordinate
// clause's verb before another verb cut a piece further. A clause is subordinate when it
// holds a subordinator, or follows a coordinator in the piece of a subordinate clause
// (roca isxdnen da saubrobdnen: both under roca). A piece without a verb (a vocative, an
// apposition, a word set off by commas) belongs to the next main clause, else to the
// next clause, else to the one before; one after a colon (a quotation, a list) belongs to
// none. A piece without a verb that a subordinator opens and that goes on after it
// (romelsac yoveldRe, dilis rva saaTze, sauzme mohqonda: a relative clause that commas
// interrupt) waits for its verb: it and the pieces up to the next with a verb are one
// subordinate clause. One of a comparison (rogorc wesi, vidre me) stands apart. A word without
// analysis that has the shape of a verb form makes a clause of its own, which keeps its
// words but has no verb and so is left out. The verb of a clause is its last verb
// without nominal analyses, else its last verb (a modal comes before the verb it takes:
// unda wavides), but a subjunctive after another verb is what that verb takes (apirebs
// gaxdes, cdilobs gaigos), as is a pluperfect after a verb of the past (undoda
// wasuliyo, cdilobda daemala): the verb before it is the clause's, unless that is
// SeuZlia (SegviZlia aviRoT), which the treebanks read as a modal.
std::vector<Clause> CutClauses(const std::vector<ClauseWord>& words);

// The clause whose verb is the predicate of the sentence: the first main clause of the
// author's words after a speech, else the first main clause whose verb is no modal set
// off by itself (SeiZleba, ...), else the first main clause, else the last clause; none
// when no word is a verb.
std::optional<size_t> MainClause(const std::vector<ClauseWord>& words,
                                 const std::vector<Clause>& clauses);

}  // namespace zelvorin
