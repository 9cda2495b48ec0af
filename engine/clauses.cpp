// The clauses of a sentence for the syntax report.
#include "engine/clauses.h"

#include <algorithm>
#include <cctype>

#include "text/geo_list.h"

namespace zelvorin {

bool IsPunctuationWord(std::string_view word) {
  return std::none_of(word.begin(), word.end(),
                      [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::vector<char> MarksBeforeWords(std::string_view sentence) {
  std::vector<char> marks;
  char mark = '\0';               // the mark among the separators since the last word
  bool blank = false;             // ... a blank
  bool joining = false;           // ... a hyphen, slash or underscore
  bool dash = false;              // ... a dash after another mark: a speech ends
  bool afterPunctuation = false;  // the last word was punctuation alone
  for (size_t at = 0; at < sentence.size();) {
    const unsigned char c = static_cast<unsigned char>(sentence[at]);
    if (IsSeparator(c)) {
      blank = blank || c == ' ';
      joining = joining || c == '-' || c == '/' || c == '_';
      dash = dash || (c == '-' && mark != '\0' && mark != ':');
      if (c == ':') {
        mark = ':';
      } else if (c != ' ' && c != '-' && c != '/' && c != '_' && mark == '\0') {
        mark = ',';
      }
      ++at;
      continue;
    }
    size_t end = at;
    while (end < sentence.size() && !IsSeparator(static_cast<unsigned char>(sentence[end]))) ++end;
    const bool punctuation = IsPunctuationWord(sentence.substr(at, end - at));
    // A dash of a coding that the separators do not name, after a mark: "?", then "-".
    if (punctuation && mark != '\0' && mark != ':' && !marks.empty()) dash = true;
    // A dash or quotation mark after a colon leaves the colon in force.
    if (afterPunctuation && mark == '\0') mark = marks.back();
    if (mark == '\0' && ((joining && blank) || punctuation)) mark = ',';
    if (dash && !punctuation && blank && mark != ':') mark = '-';
    if (mark == '\0' && joining && !blank && !punctuation && !afterPunctuation) mark = '=';
    marks.push_back(marks.empty() ? '\0' : mark);
    afterPunctuation = punctuation;
    if (!punctuation) dash = false;
    mark = punctuation && dash ? ',' : '\0';
    blank = joining = false;
    at = end;
  }
  return marks;
}

namespace {

bool Verbal(const ClauseWord& word) { return word.Verb || word.GuessedVerb; }

}  // namespace

std::vector<Clause> CutClauses(const std::vector<ClauseWord>& words) {
  // How many verbs stand from each word to the end of its piece.
  std::vector<size_t> verbsFrom(words.size() + 1, 0);
  for (size_t w = words.size(); w-- > 0;) {
    const bool pieceEnds = w + 1 == words.size() || words[w + 1].MarkBefore;
    verbsFrom[w] = (pieceEnds ? 0 : verbsFrom[w + 1]) + (Verbal(words[w]) ? 1 : 0);
  }
  std::vector<Clause> clauses;
  std::vector<bool> apart;    // a piece without a verb that joins no clause
  std::vector<bool> verbal;   // a clause with a verb, analysed or guessed
  std::vector<bool> waiting;  // a piece without a verb of a subordinate clause
  bool carried = false;       // the piece before waits for its verb
  size_t pieceEnd = 0;
  for (size_t begin = 0; begin < words.size(); begin = pieceEnd) {
    pieceEnd = begin + 1;
    while (pieceEnd < words.size() && !words[pieceEnd].MarkBefore) ++pieceEnd;
    Clause clause;
    clause.Subordinate = carried && !words[begin].ColonBefore;
    bool hasVerb = false;
    bool opens = false;  // a subordinator that some word of the piece follows
    for (size_t w = begin; w < pieceEnd; ++w) {
      const ClauseWord& word = words[w];
      const bool verbAfter = verbsFrom[w] > (Verbal(word) ? 1u : 0u);
      if (hasVerb && ((word.Coordinator && verbAfter) || word.Subordinator ||
                      (clause.Subordinate && !Verbal(word) && verbAfter))) {
        const bool coordinated =
            clause.Subordinate && word.Coordinator && verbAfter && !word.Subordinator;
        clauses.push_back(std::move(clause));
        apart.push_back(false);
        verbal.push_back(true);
        waiting.push_back(false);
        clause = Clause();
        clause.Subordinate = coordinated;
        hasVerb = false;
      }
      clause.Words.push_back(w);
      const bool taken =
          word.Subjunctive || (word.Pluperfect && clause.Verb && words[*clause.Verb].Past &&
                               !words[*clause.Verb].Pluperfect);
      const bool takenBy = word.Verb && taken && !word.AlsoNominal && clause.Verb &&
                           !words[*clause.Verb].Modal && !words[*clause.Verb].Can &&
                           !words[*clause.Verb].Subjunctive && !words[*clause.Verb].AlsoNominal;
      if (takenBy) {
        // The words after the verb that takes the subjunctive are the subjunctive's
        // (cdilobs Tavi daaRwios marwuxebs: Tavi and marwuxebs are daaRwios's).
        Clause complement;
        complement.Subordinate = true;
        complement.Verb = w;
        const auto from = std::find_if(clause.Words.begin(), clause.Words.end(),
                                       [&](size_t at) { return at > *clause.Verb; });
        complement.Words.assign(from, clause.Words.end());
        clause.Words.erase(from, clause.Words.end());
        clauses.push_back(std::move(clause));
        apart.push_back(false);
        verbal.push_back(true);
        waiting.push_back(false);
        clause = std::move(complement);
      } else if (word.Verb &&
                 (!word.AlsoNominal || !clause.Verb || words[*clause.Verb].AlsoNominal)) {
        clause.Verb = w;
      }
      hasVerb = hasVerb || Verbal(word);
      clause.Subordinate = clause.Subordinate || word.Subordinator;
      opens = opens || (word.Subordinator && !word.Compares && w + 1 < pieceEnd);
    }
    // A piece after a colon without a verb is a quotation or a list; one that a
    // subordinator of a comparison opens (rogorc TabaSiri, "like plaster") a comparison
    // or an adjunct.
    const bool waits = !hasVerb && !words[begin].ColonBefore && (opens || carried);
    apart.push_back(!hasVerb && !waits && (words[begin].ColonBefore || clause.Subordinate));
    verbal.push_back(hasVerb);
    waiting.push_back(waits);
    carried = waits;
    clauses.push_back(std::move(clause));
  }
  // A piece without a verb joins a clause with one, unless it stands apart: the next
  // main clause, else the next clause, else the one before.
  const size_t none = clauses.size();
  std::vector<size_t> nextMain(clauses.size() + 1, none), next(clauses.size() + 1, none);
  for (size_t c = clauses.size(); c-- > 0;) {
    const bool verb = clauses[c].Verb.has_value();
    nextMain[c] = verb && !clauses[c].Subordinate ? c : nextMain[c + 1];
    next[c] = verb ? c : next[c + 1];
  }
  size_t before = none;
  std::vector<Clause> withVerbs;
  std::vector<size_t> placeOf(clauses.size(), none);  // of a clause with a verb in withVerbs
  for (size_t c = 0; c < clauses.size(); ++c) {
    if (!clauses[c].Verb) continue;
    placeOf[c] = withVerbs.size();
    withVerbs.push_back(clauses[c]);
  }
  for (size_t c = 0; c < clauses.size(); ++c) {
    if (clauses[c].Verb) {
      before = c;
      continue;
    }
    if (apart[c] || verbal[c]) continue;
    // A subordinate clause that no verb follows has lost it (the verb is one the analysis
    // does not know): its words are none of another clause's.
    if (waiting[c] && next[c + 1] == none) continue;
    const size_t to = waiting[c]                ? next[c + 1]
                      : nextMain[c + 1] != none ? nextMain[c + 1]
                      : next[c + 1] != none     ? next[c + 1]
                                                : before;
    if (to == none) continue;
    std::vector<size_t>& into = withVerbs[placeOf[to]].Words;
    into.insert(into.end(), clauses[c].Words.begin(), clauses[c].Words.end());
  }
  for (Clause& clause : withVerbs) std::sort(clause.Words.begin(), clause.Words.end());
  return withVerbs;
}

std::optional<size_t> MainClause(const std::vector<ClauseWord>& words,
                                 const std::vector<Clause>& clauses) {
  // The author's words after a speech (- kargad geZinaT? - mkiTxa man.): their verb is
  // the sentence's, the speech is what it reports.
  for (size_t c = 0; c < clauses.size(); ++c) {
    if (clauses[c].Subordinate || words[*clauses[c].Verb].Modal) continue;
    if (std::any_of(clauses[c].Words.begin(), clauses[c].Words.end(),
                    [&](size_t w) { return words[w].SpeechBefore; }))
      return c;
  }
  // The first main clause whose verb is no modal and reports no speech (diax rCebao,
  // fiqroben filosofosebi: the verb with the quotative -o is the speech's).
  std::optional<size_t> main, quoted;
  for (size_t c = 0; c < clauses.size(); ++c) {
    if (clauses[c].Subordinate) continue;
    const ClauseWord& verb = words[*clauses[c].Verb];
    if (!verb.Modal && !verb.Quoted) return c;
    if (verb.Modal && !main) main = c;
    if (!verb.Modal && !quoted) quoted = c;
  }
  if (quoted) return quoted;
  if (main || clauses.empty()) return main;
  return clauses.size() - 1;
}

}  // namespace zelvorin
