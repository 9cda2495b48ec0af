// The subcommands of zelvorin, their option parsing and their help texts.
#include "cli/app.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "cli/check.h"
#include "cli/convert.h"
#include "cli/describe.h"
#include "cli/dictionary_name.h"
#include "cli/hunspell_command.h"
#include "cli/input.h"
#include "cli/ispell_pipe.h"
#include "cli/json_reports.h"
#include "cli/paradigm_tables.h"
#include "cli/personal_dictionary.h"
#include "cli/progress.h"
#include "cli/setup.h"
#include "cli/speller.h"
#include "cli/spool.h"
#include "cli/tag.h"
#include "engine/georgian.h"
#include "engine/ranking.h"
#include "engine/word_analysis.h"
#include "lsp/server.h"
#include "text/coded_hyphenation.h"
#include "text/hyphenation.h"
#include "text/json.h"
#include "text/typesetting_hyphenation.h"
#include "text/utf8.h"

namespace zelvorin::cli {

namespace {

// --- Help ---------------------------------------------------------------------------

constexpr std::string_view kToolHelp =
    R"(usage: zelvorin [--config FILE] [--internal] COMMAND [OPTIONS] [ARGUMENTS]
       zelvorin -a | -l [OPTIONS]

Georgian spelling, analysis, hyphenation and font conversion. Text is read and
written as UTF-8; Georgian letters are the Mkhedruli letters U+10D0 to U+10F0, and
Mtavruli capitals (U+1C90 to U+1CB0) are checked as their Mkhedruli letters.

Commands:
  check [FILE...]         report misspelt words with suggestions
  suggest WORD...         suggest corrections for words
  describe WORD...        the grammatical analyses of words
  syntax SENTENCE...      predicate, subject and objects of a sentence
  tag [FILE...]           annotate running text in CoNLL-U
  hyphenate [FILE]        insert soft hyphens at syllable breaks
  roots CODE[,CODE...]    the stems that carry qualification codes
  add WORD...             add words to the personal dictionary
  convert [FILE]          convert text between font codings and UTF-8
  conjugate VERB...       the paradigm tables of verbs
  decline NOUN...         the paradigm tables of nouns
  lsp                     the language server protocol, for editors
  export-hunspell DIR     write the Hunspell dictionary ka_GE.aff and ka_GE.dic
  -a                      the ispell pipe protocol, for editors
  -l                      list the misspelt words of standard input, one a line
  -v, -vv                 the banner of the ispell pipe, with its version

Options for every command:
  --config FILE   read this Geo.ini instead of the bundled one
  --internal      read and write the internal coding instead of UTF-8
  --help          show the help of the tool or of a command
  --version       show the version

A WORD on the command line may be written in Georgian letters or in the internal
transliteration (a b g d e v z T i k l m n o p J r s t u f q R y S C c Z w W x j h);
add takes the transliteration only with --internal.

Files: the configuration is share/zelvorin2/Geo.ini beside the directory of the
executable; the personal dictionary is $XDG_DATA_HOME/zelvorin2/Custom.dic, or
~/.local/share/zelvorin2/Custom.dic when XDG_DATA_HOME is not set, created empty on
first use: one Georgian word a line, in UTF-8.

Exit status: 0 success, 1 misspelt words found (check), 2 errors.
)";

constexpr std::string_view kSuggestionOptionsHelp =
    R"(  --max N             show at most N suggestions (default 10)
  --prefix-length N   candidates share the first N letters with the word (default 0)
  --max-distance N    the largest word distance of a candidate (default 2); both
                      bound the words one edit away as well
)";

constexpr std::string_view kPipeOptionsHelp =
    R"(  -d NAME             the dictionary: ka (also ka_GE, ka_GE.UTF-8, georgian);
                      others are refused
  -p FILE             the personal dictionary to read and add words to, instead of
                      the tool's own (created empty when missing)
  -i ENCODING         the encoding of the text: UTF-8 is the only one spoken
  -t, -Ttex           start in TeX mode; -n, and -T with another kind, start without
  -W N                words of at most N letters are correct
  -B, -C, -m, -S, -P, -x, -w CHARS, -L N and the other options of ispell and
  hunspell that editors pass are accepted and change nothing
)";

constexpr std::string_view kVersionHelp = R"(usage: zelvorin -v | -vv

Writes the banner line of the ispell pipe, by which editors learn the version of the
checker, and exits.
)";

const std::map<std::string, std::string, std::less<>>& CommandHelp() {
  static const std::map<std::string, std::string, std::less<>> help = {
      {"check", std::string(R"(usage: zelvorin check [OPTIONS] [FILE...]

Checks the spelling of every Georgian word of the files (standard input when no file
is named, or for "-") and reports each misspelt word as
  FILE:LINE:COLUMN: WORD: SUGGESTION, SUGGESTION, ...
with lines and columns counted from 1, columns in characters (a byte-order mark at
the start takes none). A word is a run of Georgian letters and soft hyphens; other
text is not checked. Suggestions are the engine's candidates together with the words
one edit away that the analysis accepts, ranked likeliest first: by the edit distance
with swaps of neighbours, then by the slip and the ending together (a swap or a missing
letter, then a wrong letter of a neighbouring key, then a wrong or an extra letter; a
form of an ending the dictionary seldom lists counts as a less likely slip, one of the
few hundred commonest words of Georgian texts as a likelier one), a listed
word before an analysed one, a plain form before one with a particle or the copula,
the longer ending shared with the word, and alphabet order. A word
with a capital first letter or all capitals gets its suggestions written so.

Options:
  --json              one JSON report on standard output instead of lines
  --no-suggest        report the misspelt words without suggestions
  --no-analysis       accept only words of the lexicon and the personal dictionary,
                      without the morphological analysis
  -j N, --jobs N      check with N threads side by side (default 1); the report is
                      the same, in input order
)") + std::string(kSuggestionOptionsHelp) +
                    R"(
The input is read as a stream, so memory does not grow with its size. A run of more
than 200 letters is no word: it is reported misspelt, without suggestions. A progress
bar is shown on standard error for files of 4 MiB or more when standard error is a
terminal.

Exit status: 0 when every word is correct, 1 when a word is misspelt, 2 on errors
(an unreadable file, invalid UTF-8: reported with the byte offset).
)"},
      {"suggest", std::string(R"(usage: zelvorin suggest [OPTIONS] WORD...

Suggests corrections for each word, likeliest first (ranked as for check), as
  WORD: SUGGESTION, SUGGESTION, ...

Options:
)") + std::string(kSuggestionOptionsHelp)},
      {"describe", R"(usage: zelvorin describe [--raw | --json] WORD...

Shows every grammatical analysis of each word as a block: the pieces of the word, its
stem and the other parts, the case features of a noun or the voice, version, screeve
and pronouns of a verb, and the category labels of the stem. A word of the word list
or the personal dictionary that no analysis covers is "a listed word, correct without
an analysis"; any other word without one has "no analysis". A word written with
hyphens (ნელ-ნელა, შაბათ-კვირის) is described part by part, as the check reads it.

Options:
  --raw   print the description lines as the engine gives them, one a line
  --json  one JSON object a word, one a line: {"word": ..., "correct": true|false,
          "analyses": [{"upos": ..., "lemma": ..., "stem": ..., "pieces": [...],
          "labels": [...], "feats": {...}}, ...]}, likeliest first, with the parts of
          speech and features of Universal Dependencies
)"},
      {"syntax", R"(usage: zelvorin syntax [--json] SENTENCE...

Reports the predicate, the subject and the objects of a sentence, one role a line:
the label of the role, a tab and the word. The arguments are joined by blanks into one
sentence. The predicate is the verb of the first main clause (not one of a clause that
რომ, როცა, რომელიც… open), and its roles are words of its own clause, in the cases
the verb asks for. A noun or adjective with the enclitic copula (ექიმია "is a doctor",
სახლშია) is a predicate too, with its subject in the nominative; a verb with the
quotative -ო is that of a reported speech, and the author's verb is the predicate. A
subjunctive right after another verb is what that verb takes (აპირებს გახდეს
"intends to become"), as is a pluperfect after a verb of the past (უნდოდა
წასულიყო): the verb before it is the predicate, unless that is a modal (უნდა,
შეიძლება, შეუძლია). A word written with a hyphen fills a role whole, and a
case ending after the hyphen (ნატო-ს, კ-მ) gives it its case. A sentence without a
verb or a copula has no predicate and gives the line "no predicate found".

Options:
  --json  one JSON object instead: {"sentence": ..., "predicate": ..., "subject": ...,
          "direct_object": ..., "indirect_object": ...}, null where there is none
)"},
      {"tag", R"(usage: zelvorin tag [-j N] [FILE...]

Annotates the text of the files (standard input when none, or for "-") in CoNLL-U:
for every sentence a "# sent_id" and a "# text" line, then one token a line with ten
tab-separated columns: the number of the token in the sentence, the form, the lemma,
the part of speech (UPOS), the screeve of a verb form or "_", the features, "_" in
the next three, and "SpaceAfter=No" where the next token follows without a space ("_"
elsewhere). A sentence ends after ".", "!", "?" or "..." and at an empty line. Of
the analyses of a word the likeliest in its place is given; a word without analysis
gets a guess from its ending (a noun's case, number and lemma from its case ending).
An attribute takes the case of the noun after it where its form allows (ამ კაცს,
დიდი სახლის), and a personal pronoun of the first or second person the case that the
verb of its clause gives its argument (მე დავწერე: ergative). Words joined by hyphens
are one token, read as their last part with the parts before in the lemma
(შაბათ-კვირის: შაბათ-კვირა), a number joined to letters is one token (მე-20 the
ordinal, 10-ზე with the case of its ending), and a particle of reported speech after a
hyphen is a token of its own (-მეთქი, PART). Punctuation marks are tokens of their own (PUNCT), as
are numbers (NUM) and other text (X).

Options:
  -j N    annotate with N threads (default 1); the output is the same
)"},
      {"hyphenate", R"(usage: zelvorin hyphenate [--mark=TEXT] [--rule=RULE] [--min-before=N]
                          [--min-after=N] [FILE]

Copies the file (standard input when none) with a hyphenation mark inserted at every
syllable break of every Georgian word. Marks already in a word are replaced.

The orthography rule (the default) breaks as Georgian typesetting does: two vowels
side by side are broken between them, a single consonant between vowels begins the
next syllable (უ-ნი-ვერ-სი-ტე-ტი, ა-და-მი-ა-ნი), two consonants are divided, and three
or more are divided where their sonority falls. No break leaves fewer than the minimum
letters before the first mark or after the last.

Options:
  --mark=TEXT       the mark to insert (default the soft hyphen U+00AD; --mark=- for
                    a visible one)
  --rule=RULE       orthography (default) or design, the rule of the library's exports
  --min-before=N    the fewest letters before the first mark (default 2)
  --min-after=N     the fewest letters after the last mark (default 2)
)"},
      {"roots", R"(usage: zelvorin roots CODE[,CODE...]

Lists, one a line, the stems of the lexicon whose qualification holds one of the
codes, such as ars or zmn; for zmn alone also the verb roots. Codes are written in the
internal transliteration or in Georgian letters. The list holds at most the first 101
stems found and the roots of the first 1001 verb rows; when these limits leave any out,
a line on standard error says so.
)"},
      {"add", R"(usage: zelvorin add WORD...

Adds the words to the personal dictionary, all in one save; they are correct from then
on. Words are written in Georgian letters: one in the internal transliteration is
taken only with --internal, so that Latin text is not added by mistake.
)"},
      {"convert", R"(usage: zelvorin convert (--from CODING | --from-font NAME)
                        (--to CODING | --to-font NAME) [FILE]

Converts the whole file (standard input when none) from one coding to another and
writes it to standard output. A CODING is a code class number of the configuration
(1 the internal coding, for instance) or utf8; a font NAME is looked up in the fonts
that the configuration lists for each class. Characters without a letter number pass
through unchanged; bytes above 127 of an 8-bit coding that are no letters are read as
in Windows code page 1252.

Options:
  --from CODING, --to CODING      the codings by class number or utf8
  --from-font NAME, --to-font NAME  the coding of a font
)"},
      {"conjugate", R"(usage: zelvorin conjugate [--json] [--objects] [--preverb=PREVERB] VERB...

Shows the forms of each verb, generated from the lexicon's rows: for every voice and
version a table of the screeves by the person of the subject. VERB is any form of the
verb, its root or its verbal noun. The verb keeps the preverb of the form given; the
screeves of the present series, which take none, come from the forms without it.

Options:
  --json               one JSON object a verb, with every form, its pieces and codes
  --objects            a row for every person of the object, not the third alone
  --preverb=PREVERB    the forms with this preverb (--preverb= for those without)
)"},
      {"decline", R"(usage: zelvorin decline [--json] [--postpositions] [--particles] NOUN...

Shows the forms of each noun, generated from the lexicon's rows: every case in both
numbers. NOUN is any form of the noun; the stems of its other shapes (a syncopated or
truncated stem) are part of its table.

Options:
  --json            one JSON object a noun, with every form and its features
  --postpositions   also the forms with postpositions
  --particles       also the forms with particles
)"},
      {"lsp", R"(usage: zelvorin lsp [--stdio]

Serves the Language Server Protocol on standard input and output, for editors:
diagnostics for the misspelt Georgian words of plain text, Markdown, LaTeX and of the
comments and strings of source code, code actions that replace a word with a
suggestion or add it to the personal dictionary, and the analysis of a word on hover.
The settings maxSuggestions (default 5) and maxDiagnostics (default 10000) are read
from the initialization options and the configuration the editor sends.
)"},
      {"-a", std::string(R"(usage: zelvorin -a [OPTIONS]

Speaks the ispell pipe protocol on standard input and output, so that editors which
drive ispell or hunspell through a pipe can use the tool. It writes a banner line, then
for every input line one answer per Georgian word and a blank line:
  *                        the word is correct
  + ROOT                   correct by analysis, as a form of the stem ROOT
  & WORD COUNT OFFSET: S1, S2, ...   misspelt, with suggestions
  # WORD OFFSET            misspelt, nothing to suggest
OFFSET counts characters from the start of the line, from 0. Lines that begin with one
of these characters are commands:
  ^TEXT    check TEXT, whatever it begins with
  *WORD    add WORD to the personal dictionary
  @WORD    accept WORD for this session
  #        save the personal dictionary (every addition is saved at once)
  !        terse mode: no answers for correct words
  %        leave terse mode
  &WORD    add WORD to the personal dictionary (Georgian has one letter case)
  + -      TeX mode on and off: in TeX mode command names and the arguments of
           commands that name things (\ref, \cite, \label, \begin...) are skipped
  ~KIND    the kind of the text that follows: ~tex and ~plaintex turn TeX mode on,
           ~nroff and ~plain turn it off, other kinds change nothing; no answer

Options:
)") + std::string(kSuggestionOptionsHelp) +
                 std::string(kPipeOptionsHelp)},
      {"export-hunspell", R"(usage: zelvorin export-hunspell DIR

Writes DIR/ka_GE.aff and DIR/ka_GE.dic (UTF-8), a Hunspell dictionary that accepts the
forms the check accepts: the plain words, the nominal stems with the endings of their
classes and the verb stems with the endings of their conjugations, each set of endings
a suffix class. The personal dictionary is not included. DIR is created when missing.
)"},
      {"-l", std::string(R"(usage: zelvorin -l [OPTIONS]

Writes every misspelt Georgian word of standard input as written, one a line, and
exits with status 0, as ispell -l does for editors that check a large region at once.

Options:
)") + std::string(kPipeOptionsHelp)},
      {"-v", std::string(kVersionHelp)},
      {"-vv", std::string(kVersionHelp)},
  };
  return help;
}

// --- Options ------------------------------------------------------------------------

struct Settings {
  std::string Config;
  bool Internal = false;
  RankingSettings Ranking;
  std::string PersonalDictionary;  // empty: the tool's own
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The parsed arguments of one command: flags, options with values, and operands.
struct Parsed {
  std::set<std::string, std::less<>> Flags;
  std::map<std::string, std::string, std::less<>> Values;
  std::vector<std::string> Operands;

  bool Has(std::string_view flag) const { return Flags.contains(flag); }
  std::optional<std::string> Value(std::string_view name) const {
    if (auto found = Values.find(name); found != Values.end()) return found->second;
    return std::nullopt;
  }
};

const std::set<std::string, std::less<>> kCommonFlags = {"--internal", "--help", "--version"};
const std::set<std::string, std::less<>> kCommonValues = {"--config"};
const std::set<std::string, std::less<>> kSuggestionValues = {"--max", "--prefix-length",
                                                              "--max-distance"};

// Reads "--name", "--name=value" and "--name value"; "--" ends the options. Single-dash
// words other than "-" are options too (the pipe's compatibility flags).
Parsed ParseArguments(const std::vector<std::string>& args, size_t first,
                      const std::set<std::string, std::less<>>& flags,
                      const std::set<std::string, std::less<>>& values) {
  Parsed parsed;
  bool options = true;
  for (size_t i = first; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!options || arg == "-" || arg.empty() || arg[0] != '-') {
      parsed.Operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options = false;
      continue;
    }
    // Single-letter options of the pipe may carry their value in the same word (-Ttex).
    if (arg.size() > 2 && arg[1] != '-' && values.contains(arg.substr(0, 2))) {
      parsed.Values[arg.substr(0, 2)] = arg.substr(2);
      continue;
    }
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (flags.contains(name) || kCommonFlags.contains(name)) {
      if (equals != std::string::npos) throw UsageError("option " + name + " takes no value");
      parsed.Flags.insert(name);
    } else if (values.contains(name) || kCommonValues.contains(name)) {
      if (equals != std::string::npos) {
        parsed.Values[name] = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        parsed.Values[name] = args[++i];
      } else {
        throw UsageError("option " + name + " needs a value");
      }
    } else {
      throw UsageError("unknown option " + name);
    }
  }
  return parsed;
}

int ParseCount(std::string_view name, std::string_view text, int minimum) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || n < minimum) {
    throw UsageError("option " + std::string(name) + " needs a whole number of at least " +
                     std::to_string(minimum) + ", not \"" + std::string(text) + "\"");
  }
  return n;
}

void ApplyCommon(const Parsed& parsed, Settings& settings) {
  if (auto config = parsed.Value("--config")) settings.Config = *config;
  if (parsed.Has("--internal")) settings.Internal = true;
  if (auto max = parsed.Value("--max")) settings.Ranking.Max = ParseCount("--max", *max, 0);
  if (auto p = parsed.Value("--prefix-length")) {
    settings.Ranking.PrefixLength = ParseCount("--prefix-length", *p, 0);
  }
  if (auto d = parsed.Value("--max-distance")) {
    settings.Ranking.MaxDistance = ParseCount("--max-distance", *d, 0);
  }
}

std::string ConfigPath(const Settings& settings) {
  return settings.Config.empty() ? BundledConfigPath() : settings.Config;
}

// --- Input ---------------------------------------------------------------------------

// A word given on the command line, in the internal coding without hyphenation marks.
// Throws std::invalid_argument when it is not one Georgian word.
std::string CommandLineWord(const TextCodec& codec, const TGeorgian& engine,
                            const std::string& arg) {
  std::string word;
  try {
    word = RemoveHyphens(codec.Input(arg));
  } catch (const Utf8Error& error) {
    throw std::invalid_argument("\"" + arg + "\": " + error.what());
  }
  if (word.empty() || engine.Alphabet().CleanWord(word) != word) {
    throw std::invalid_argument("\"" + arg + "\" is not a Georgian word");
  }
  return word;
}

// --- Commands -----------------------------------------------------------------------

struct Io {
  std::istream& In;
  std::ostream& Out;
  std::ostream& Err;
};

int Check(const Parsed& parsed, const Settings& settings, Io io) {
  CheckOptions options;
  options.ConfigPath = ConfigPath(settings);
  options.Internal = settings.Internal;
  options.Ranking = settings.Ranking;
  options.AllowAnalysis = !parsed.Has("--no-analysis");
  options.Suggest = !parsed.Has("--no-suggest");
  options.Json = parsed.Has("--json");
  for (const char* jobs : {"-j", "--jobs"}) {
    if (auto n = parsed.Value(jobs)) options.Jobs = static_cast<size_t>(ParseCount(jobs, *n, 1));
  }
  std::vector<std::string> files = parsed.Operands;
  if (files.empty()) files.push_back("-");
  return CheckFiles(options, files, io.In, io.Out, io.Err);
}

// Runs fn for every word operand; a bad word is reported and the others still run.
template <typename WordFn>
int ForEachWord(const Parsed& parsed, const TextCodec& codec, const TGeorgian& engine, Io io,
                WordFn wordFn) {
  if (parsed.Operands.empty()) throw UsageError("no word given");
  int status = kExitOk;
  for (const std::string& arg : parsed.Operands) {
    try {
      wordFn(arg, CommandLineWord(codec, engine, arg));
    } catch (const std::invalid_argument& error) {
      io.Err << "zelvorin: " << error.what() << '\n';
      status = kExitError;
    }
  }
  return status;
}

int Suggest(const Parsed& parsed, const Settings& settings, Io io) {
  std::unique_ptr<TGeorgian> engine = OpenEngine(ConfigPath(settings));
  const TextCodec codec(engine->Config(), settings.Internal);
  Suggester suggester(*engine, settings.Ranking);
  return ForEachWord(parsed, codec, *engine, io, [&](const std::string& arg, std::string word) {
    const std::vector<Token> tokens = codec.Tokens(arg);
    const Token writtenAs = tokens.size() == 1 ? tokens[0] : Token{};
    io.Out << arg << ':';
    const std::vector<std::string> suggestions = suggester.Suggestions(word);
    for (size_t s = 0; s < suggestions.size(); ++s) {
      io.Out << (s == 0 ? " " : ", ") << codec.Output(suggestions[s], writtenAs);
    }
    io.Out << '\n';
  });
}

// The words of a word written with hyphens (ნელ-ნელა, შაბათ-კვირის), each described on
// its own as the check takes them; a hyphen at either end belongs to the word.
std::vector<std::string> HyphenParts(const std::string& arg) {
  std::vector<std::string> parts;
  size_t begin = 0;
  for (size_t at = arg.find('-', 1); at != std::string::npos && at + 1 < arg.size();
       at = arg.find('-', begin)) {
    if (at > begin) parts.push_back(arg.substr(begin, at - begin));
    begin = at + 1;
  }
  parts.push_back(arg.substr(begin));
  return parts;
}

int Describe(const Parsed& given, const Settings& settings, Io io) {
  Parsed parsed = given;
  parsed.Operands.clear();
  for (const std::string& arg : given.Operands) {
    for (std::string& part : HyphenParts(arg)) parsed.Operands.push_back(std::move(part));
  }
  std::unique_ptr<TGeorgian> engine = OpenEngine(ConfigPath(settings));
  const TextCodec codec(engine->Config(), settings.Internal);
  if (parsed.Has("--raw") && parsed.Has("--json"))
    throw UsageError("give --raw or --json, not both");
  if (parsed.Has("--json")) {
    Speller speller(*engine, /*allowAnalysis=*/true);
    return ForEachWord(parsed, codec, *engine, io, [&](const std::string& arg, std::string word) {
      io.Out << DescribeJson(speller, codec, arg, word) << '\n';
    });
  }
  bool first = true;
  return ForEachWord(parsed, codec, *engine, io, [&](const std::string& arg, std::string word) {
    const std::string description = engine->DescribeWord(word);
    if (!first) io.Out << '\n';
    first = false;
    if (parsed.Has("--raw")) {
      for (std::string_view line : CommaFields(description)) io.Out << codec.Output(line) << '\n';
    } else if (description.empty() && engine->IsKnownWord(word)) {
      // The readings that --json gives (a closed-class word of the word list), else
      // correct all the same: not to be taken for an unknown word.
      const std::vector<WordAnalysis> readings = AnalyseWordValues(*engine, word);
      if (!readings.empty()) {
        io.Out << FormatReadings(arg, readings, codec);
      } else {
        io.Out << arg << ": a listed word, correct without an analysis\n";
      }
    } else {
      io.Out << FormatDescription(arg, description, codec, engine.get());
    }
  });
}

int Syntax(const Parsed& parsed, const Settings& settings, Io io) {
  if (parsed.Operands.empty()) throw UsageError("no sentence given");
  std::unique_ptr<TGeorgian> engine = OpenEngine(ConfigPath(settings));
  const TextCodec codec(engine->Config(), settings.Internal);
  std::string given;
  for (const std::string& arg : parsed.Operands) given += (given.empty() ? "" : " ") + arg;
  std::string sentence;
  std::vector<Token> tokens;
  if (settings.Internal) {
    sentence = given;
  } else {
    // Only Georgian words can take a role; the marks between them cut the clauses.
    tokens = codec.Tokens(given);
    sentence = codec.SentenceText(given);
  }
  // The roles are named as the sentence wrote them, capitals and all.
  if (parsed.Has("--json")) {
    io.Out << SyntaxJson(*engine, codec, given, sentence, tokens) << '\n';
    return kExitOk;
  }
  const std::string report = engine->CheckSentence(2, sentence);
  io.Out << (report.empty() ? std::string("no predicate found\n")
                            : FormatSyntaxReport(report, codec, tokens));
  return kExitOk;
}

int Hyphenate(const Parsed& parsed, const Settings& settings, Io io) {
  if (parsed.Operands.size() > 1) throw UsageError("hyphenate takes one file");
  const TGeoConfig config = LoadConfig(ConfigPath(settings));
  const TextCodec codec(config, settings.Internal);
  std::string mark;
  if (auto given = parsed.Value("--mark")) {
    mark = *given;
  } else if (settings.Internal) {
    mark = std::string(1, kHyphenationMark);
  } else {
    AppendUtf8(mark, kSoftHyphen);
  }
  const std::string rule = parsed.Value("--rule").value_or("orthography");
  if (rule != "orthography" && rule != "design") {
    throw UsageError("--rule is orthography or design, not \"" + rule + "\"");
  }
  TypesettingRule typesetting;
  const auto minBefore = parsed.Value("--min-before");
  const auto minAfter = parsed.Value("--min-after");
  if (rule == "design" && (minBefore || minAfter)) {
    throw UsageError("--min-before and --min-after belong to the orthography rule");
  }
  if (minBefore) typesetting.MinBefore = ParseCount("--min-before", *minBefore, 1);
  if (minAfter) typesetting.MinAfter = ParseCount("--min-after", *minAfter, 1);
  const auto hyphenate = [&](std::string_view word) {
    return rule == "design" ? HyphenateWord(word) : HyphenateForTypesetting(word, typesetting);
  };
  const std::string file = parsed.Operands.empty() ? "-" : parsed.Operands[0];
  // Read in blocks of whole lines, as no word goes on over a line end. A file known to be
  // UTF-8 is written as it is hyphenated; other input is held back until its end, so
  // that a bad byte anywhere gives the error alone.
  Input input = OpenInput(file, io.In);
  Spool held;
  try {
    const bool direct = settings.Internal || ValidateFile(input, file);
    std::string buffer;
    size_t offset = 0;
    for (bool end = false; !end;) {
      constexpr size_t kBlock = size_t{1} << 20;
      end = !FillBuffer(input, file, buffer, buffer.size() + kBlock);
      const size_t cut = end ? buffer.size() : buffer.rfind('\n') + 1;  // npos + 1 is 0
      if (cut == 0) continue;
      const std::string_view text = std::string_view(buffer).substr(0, cut);
      if (!direct) ValidateUtf8(text, offset);
      const std::string hyphenated = HyphenateCodedText(codec, text, mark, hyphenate);
      if (direct) {
        io.Out << hyphenated;
      } else {
        held.Append(hyphenated);
      }
      offset += cut;
      buffer.erase(0, cut);
    }
  } catch (const Utf8Error& error) {
    throw std::runtime_error(DisplayName(file) + ": " + error.what());
  }
  held.CopyTo(io.Out);
  return kExitOk;
}

int Roots(const Parsed& parsed, const Settings& settings, Io io) {
  if (parsed.Operands.empty()) throw UsageError("no code given");
  std::unique_ptr<TGeorgian> engine = OpenEngine(ConfigPath(settings));
  const TextCodec codec(engine->Config(), settings.Internal);
  std::string request;
  for (const std::string& arg : parsed.Operands) {
    try {
      if (!request.empty()) request += ',';
      request += codec.Input(arg);
    } catch (const std::exception& error) {
      throw UsageError("\"" + arg + "\": " + error.what());
    }
  }
  TGeorgian::RootFilterCuts cuts;
  const std::string stems = engine->FilterRoots(request, cuts);
  for (std::string_view stem : CommaFields(stems)) {
    io.Out << codec.Output(stem) << '\n';
  }
  // The list stays a clean list; what is missing from it is said apart.
  if (cuts.Stems) {
    io.Err << "zelvorin: more stems carry the codes: the list holds the first 101 only\n";
  }
  if (cuts.VerbRoots) {
    io.Err << "zelvorin: the verb roots are those of the first 1001 rows only\n";
  }
  return kExitOk;
}

int Add(const Parsed& parsed, const Settings& settings, Io io) {
  std::unique_ptr<PersonalDictionary> dictionary;
  std::unique_ptr<TGeorgian> engine = OpenEngine(ConfigPath(settings), &dictionary);
  const TextCodec codec(engine->Config(), settings.Internal);
  std::vector<std::string> words;
  const int status =
      ForEachWord(parsed, codec, *engine, io, [&](const std::string& arg, std::string word) {
        // Elsewhere a transliterated word is a convenience; in the dictionary "hello" would
        // stay for good as a Georgian word nobody meant.
        if (!settings.Internal && std::any_of(arg.begin(), arg.end(), [](unsigned char c) {
              return std::isalpha(c) != 0 && c < 0x80;
            })) {
          throw std::invalid_argument("\"" + arg +
                                      "\" is not in Georgian letters (add --internal to add "
                                      "a word written in the internal transliteration)");
        }
        words.push_back(std::move(word));
      });
  if (words.empty()) return status;
  if (!dictionary) throw std::runtime_error("no word was added");
  // All the words in one save: a large dictionary is sorted and written once.
  dictionary->Add(words);
  return status;
}

int Convert(const Parsed& parsed, const Settings& settings, Io io) {
  if (parsed.Operands.size() > 1) throw UsageError("convert takes one file");
  const TGeoConfig config = LoadConfig(ConfigPath(settings));
  const auto coding = [&](const char* byClass, const char* byFont) {
    const auto number = parsed.Value(byClass);
    const auto font = parsed.Value(byFont);
    if (number && font) {
      throw UsageError(std::string("give ") + byClass + " or " + byFont + ", not both");
    }
    if (!number && !font) throw UsageError(std::string("give ") + byClass + " or " + byFont);
    try {
      return number ? ParseCoding(config, *number) : FontCoding(config, *font);
    } catch (const std::invalid_argument& error) {
      throw UsageError(error.what());
    }
  };
  const Coding from = coding("--from", "--from-font");
  const Coding to = coding("--to", "--to-font");
  const std::string file = parsed.Operands.empty() ? "-" : parsed.Operands[0];
  const std::string text = ReadInput(file, io.In);
  try {
    io.Out << ConvertText(config, text, from, to);
  } catch (const Utf8Error& error) {
    throw std::runtime_error(DisplayName(file) + ": " + error.what());
  }
  return kExitOk;
}

int TagText(const Parsed& parsed, const Settings& settings, Io io) {
  TagSettings tag{ConfigPath(settings), settings.Internal, 1};
  if (auto jobs = parsed.Value("-j")) tag.Jobs = ParseCount("-j", *jobs, 1);
  std::vector<std::string> files = parsed.Operands;
  if (files.empty()) files.push_back("-");
  return Tag(files, tag, io.In, io.Out, io.Err);
}

// The settings of the pipe's ispell and hunspell options.
PipeOptions ApplyPipeOptions(const Parsed& parsed, Settings& settings) {
  if (auto name = parsed.Value("-d"); name && !IsGeorgianDictionaryName(*name)) {
    throw UsageError(UnknownDictionaryMessage(*name));
  }
  if (auto encoding = parsed.Value("-i"); encoding && !IsUtf8EncodingName(*encoding)) {
    throw UsageError("-i " + *encoding + ": the only encoding spoken is UTF-8");
  }
  if (auto file = parsed.Value("-p")) settings.PersonalDictionary = ExpandHome(*file);
  PipeOptions options;
  options.Tex = parsed.Has("-t");
  if (auto kind = parsed.Value("-T")) options.Tex = *kind == "tex" || *kind == "latex";
  if (parsed.Has("-n")) options.Tex = false;
  if (auto letters = parsed.Value("-W")) {
    options.AlwaysCorrect = static_cast<size_t>(ParseCount("-W", *letters, 0));
  }
  return options;
}

// The pipe (-a) or the list of misspelt words (-l), which share their options.
int RunPipe(const Parsed& parsed, const Settings& given, Io io, bool list) {
  Settings settings = given;
  const PipeOptions options = ApplyPipeOptions(parsed, settings);
  std::unique_ptr<PersonalDictionary> dictionary;
  std::unique_ptr<TGeorgian> engine =
      OpenEngine(ConfigPath(settings), &dictionary, settings.PersonalDictionary);
  const TextCodec codec(engine->Config(), settings.Internal);
  Speller speller(*engine, /*allowAnalysis=*/true);
  speller.SaveAdditionsTo(dictionary.get());
  IspellPipe pipe(speller, codec, settings.Ranking, options);
  if (list) {
    pipe.List(io.In, io.Out, io.Err);
  } else {
    pipe.Run(io.In, io.Out);
  }
  return kExitOk;
}

int Paradigms(const Parsed& parsed, const Settings& settings, Io io, bool verbs) {
  std::unique_ptr<TGeorgian> engine = OpenEngine(ConfigPath(settings));
  const TextCodec codec(engine->Config(), settings.Internal);
  ParadigmOptions options{parsed.Has("--json"), parsed.Has("--objects"),
                          parsed.Has("--postpositions"), parsed.Has("--particles"), std::nullopt};
  if (auto preverb = parsed.Value("--preverb")) {
    try {
      options.Preverb = preverb->empty() ? "" : CommandLineWord(codec, *engine, *preverb);
    } catch (const std::invalid_argument& error) {
      throw UsageError(std::string("--preverb: ") + error.what());
    }
  }
  bool failed = false;
  const int status =
      ForEachWord(parsed, codec, *engine, io, [&](const std::string& arg, std::string word) {
        failed |= !(verbs ? WriteConjugation(*engine, codec, arg, word, options, io.Out, io.Err)
                          : WriteDeclension(*engine, codec, arg, word, options, io.Out, io.Err));
      });
  return failed ? kExitError : status;
}
int Conjugate(const Parsed& parsed, const Settings& settings, Io io) {
  return Paradigms(parsed, settings, io, true);
}
int Decline(const Parsed& parsed, const Settings& settings, Io io) {
  return Paradigms(parsed, settings, io, false);
}

int LanguageServer(const Parsed&, const Settings& settings, Io io) {
  std::unique_ptr<PersonalDictionary> dictionary;
  std::unique_ptr<TGeorgian> engine = OpenEngine(ConfigPath(settings), &dictionary);
  const TextCodec codec(engine->Config(), /*internal=*/false);
  return lsp::RunLanguageServer(*engine, codec, dictionary.get(), /*standard input*/ 0, io.Out);
}

int Pipe(const Parsed& parsed, const Settings& settings, Io io) {
  return RunPipe(parsed, settings, io, /*list=*/false);
}

int List(const Parsed& parsed, const Settings& settings, Io io) {
  return RunPipe(parsed, settings, io, /*list=*/true);
}

int ExportHunspell(const Parsed& parsed, const Settings& settings, Io io) {
  if (parsed.Operands.size() != 1) throw UsageError("export-hunspell takes one directory");
  std::unique_ptr<TGeorgian> engine = OpenEngine(ConfigPath(settings));
  WriteHunspellDictionary(*engine, parsed.Operands[0], io.Out);
  return kExitOk;
}

int Version(const Parsed&, const Settings&, Io io) {
  io.Out << IspellBanner() << '\n';
  return kExitOk;
}

// The options of ispell and hunspell that editors pass to the pipe and to -l.
const std::set<std::string, std::less<>> kPipeFlags = {
    "-B", "-C", "-P", "-m", "-S", "-t", "-n", "-x", "-b", "-H", "-o", "-r", "-X", "-G", "-1"};
const std::set<std::string, std::less<>> kPipeValues = {"-d", "-i", "-p", "-w", "-W", "-T", "-L"};

std::set<std::string, std::less<>> PipeValues() {
  auto values = kSuggestionValues;
  values.insert(kPipeValues.begin(), kPipeValues.end());
  return values;
}

struct Command {
  int (*Run)(const Parsed&, const Settings&, Io);
  std::set<std::string, std::less<>> Flags;
  std::set<std::string, std::less<>> Values;
};

const std::map<std::string, Command, std::less<>>& Commands() {
  static const std::map<std::string, Command, std::less<>> commands = {
      {"check",
       {Check,
        {"--json", "--no-suggest", "--no-analysis"},
        [] {
          auto values = kSuggestionValues;
          values.insert({"-j", "--jobs"});
          return values;
        }()}},
      {"suggest", {Suggest, {}, kSuggestionValues}},
      {"describe", {Describe, {"--raw", "--json"}, {}}},
      {"syntax", {Syntax, {"--json"}, {}}},
      {"tag", {TagText, {}, {"-j"}}},
      {"hyphenate", {Hyphenate, {}, {"--mark", "--rule", "--min-before", "--min-after"}}},
      {"roots", {Roots, {}, {}}},
      {"add", {Add, {}, {}}},
      {"convert", {Convert, {}, {"--from", "--to", "--from-font", "--to-font"}}},
      {"lsp", {LanguageServer, {"--stdio"}, {}}},
      {"conjugate", {Conjugate, {"--json", "--objects"}, {"--preverb"}}},
      {"decline", {Decline, {"--json", "--postpositions", "--particles"}, {}}},
      {"export-hunspell", {ExportHunspell, {}, {}}},
      {"-a", {Pipe, kPipeFlags, PipeValues()}},
      {"-l", {List, kPipeFlags, PipeValues()}},
      {"-v", {Version, {}, {}}},
      {"-vv", {Version, {}, {}}},
  };
  return commands;
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err) {
  const Io io{in, out, err};
  std::string commandName = "zelvorin";
  try {
    // Options before the command apply to it as well.
    size_t i = 0;
    std::vector<std::string> leading;
    while (i < args.size() && args[i].starts_with("-") && !Commands().contains(args[i])) {
      leading.push_back(args[i]);
      // Editors may give the pipe's options before -a, as hunspell takes them.
      if ((args[i] == "--config" || kPipeValues.contains(args[i])) && i + 1 < args.size()) {
        leading.push_back(args[++i]);
      }
      ++i;
    }
    const auto command = i < args.size() ? Commands().find(args[i]) : Commands().end();
    if (command == Commands().end()) {
      const Parsed global = ParseArguments(leading, 0, {}, {});
      if (global.Has("--version")) {
        out << "zelvorin (Zelvorin2) 2.0.0\n";
        return kExitOk;
      }
      if (i == args.size()) {
        if (global.Has("--help")) {
          out << kToolHelp;
          return kExitOk;
        }
        throw UsageError("no command given");
      }
      throw UsageError("unknown command \"" + args[i] + "\"");
    }
    commandName = args[i];
    // The options before the command are read as its own.
    leading.insert(leading.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
    const Parsed parsed = ParseArguments(leading, 0, command->second.Flags, command->second.Values);
    if (parsed.Has("--help")) {
      out << CommandHelp().at(commandName);
      return kExitOk;
    }
    if (parsed.Has("--version")) {
      out << "zelvorin (Zelvorin2) 2.0.0\n";
      return kExitOk;
    }
    Settings settings;
    ApplyCommon(parsed, settings);
    return command->second.Run(parsed, settings, io);
  } catch (const UsageError& error) {
    err << "zelvorin: " << error.what() << '\n';
    err << "Try '" << (commandName == "zelvorin" ? "zelvorin" : "zelvorin " + commandName)
        << " --help'.\n";
    return kExitError;
  } catch (const std::exception& error) {
    err << "zelvorin: " << error.what() << '\n';
    return kExitError;
  }
}

}  // namespace zelvorin::cli
