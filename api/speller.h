// zelvorin::Speller, the library for today's programs: one lexicon loaded once, and
// queries on UTF-8 text that return values and may run on any number of threads at once.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/convert.h"
#include "engine/word_analysis.h"

namespace zelvorin {

class TLexicon;
class TextCodec;

// The codings Convert reads and writes: UTF-8 or a code class of the configuration.
using Coding = cli::Coding;

struct SpellerOptions {
  // The configuration file (Geo.ini); empty: the installed data (InstalledConfigPath).
  std::string ConfigPath;
  // The personal dictionary (a UTF-8 file of one word a line, as the zelvorin command
  // keeps it), created empty when missing; by default the user's, the command's own. When
  // it cannot be created or read the speller works without it, and AddWord says why.
  std::optional<std::string> PersonalDictionary;
};

// The roles of a sentence's syntax report; each is a word of the sentence or none.
struct SyntaxReport {
  std::optional<std::string> Predicate;
  std::optional<std::string> Subject;
  std::optional<std::string> DirectObject;
  std::optional<std::string> IndirectObject;
};

// Texts in and out are UTF-8, Mtavruli capitals read as their Mkhedruli letters. A "word"
// is one run of Georgian letters (soft hyphens inside it are ignored); any other text is
// no word: Check says false, Suggest and Analyse give nothing. Bad UTF-8 throws Utf8Error.
//
// Every const member may be called from any number of threads at once; AddWord may run
// beside them (a query that runs meanwhile sees the word or not yet).
class Speller {
 public:
  // Loads the configuration, the personal dictionary and the lexicon. Throws
  // std::runtime_error (or a ListError of a damaged lexicon) with the reason.
  explicit Speller(const SpellerOptions& options = {});
  ~Speller();
  Speller(const Speller&) = delete;
  Speller& operator=(const Speller&) = delete;

  // Whether the word is spelt right: a word of the lexicon or the personal dictionary,
  // or a form the analysis accepts (the verdict of `zelvorin check`).
  bool Check(std::string_view word) const;
  // At most max corrections, likeliest first (as `zelvorin suggest` ranks them), in
  // capitals when the word is written in capitals.
  std::vector<std::string> Suggest(std::string_view word, size_t max = 10) const;
  // Every reading of the word, likeliest first; the texts in UTF-8.
  std::vector<WordAnalysis> Analyse(std::string_view word) const;
  // The word's readings as one JSON object (`zelvorin describe --json`).
  std::string AnalysisJson(std::string_view word) const;
  // The text with mark (by default the soft hyphen) wherever its words may break, as
  // `zelvorin hyphenate` breaks them (the rule of Georgian typesetting).
  std::string Hyphenate(std::string_view text, std::string_view mark = "\u00AD") const;
  // The syntax report of a sentence: its Georgian words, in order, take the roles.
  SyntaxReport Syntax(std::string_view sentence) const;
  // The text from one coding into another (`zelvorin convert`).
  std::string Convert(std::string_view text, Coding from, Coding to) const;

  // Adds the word to the personal dictionary and saves it, with the words that other
  // programs saved meanwhile. Throws std::invalid_argument for a text that is no word,
  // std::runtime_error when the save fails (the word is then known until the speller is
  // closed, and saved with the next word added).
  void AddWord(std::string_view word);

  const TLexicon& Lexicon() const { return *lexicon_; }

 private:
  struct Context;
  class Contexts;
  // Runs f with an engine context of this thread's own for the call.
  template <class F>
  auto WithContext(F&& f) const;

  std::shared_ptr<const TLexicon> lexicon_;
  std::unique_ptr<TextCodec> codec_;  // UTF-8, over the lexicon's configuration
  std::unique_ptr<Contexts> contexts_;
};

// <directory of the library or program that holds this code>/../share/zelvorin2/Geo.ini
// (or the same from the installed library directory): the data beside the installation,
// as the zelvorin command finds it beside itself.
std::string InstalledConfigPath();

}  // namespace zelvorin
