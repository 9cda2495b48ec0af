// The ispell pipe protocol, as editors speak it to a spelling checker run with -a.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ranking.h"
#include "text/utf8.h"

namespace zelvorin::cli {

class Speller;

// The first line the checker writes; editors read the version from it.
std::string IspellBanner();

// What the command line sets for a session.
struct PipeOptions {
  bool Tex = false;          // start in TeX mode (-t, -Ttex)
  size_t AlwaysCorrect = 1;  // words of at most this many letters are correct (-W N)
};

class IspellPipe {
 public:
  IspellPipe(Speller& speller, const TextCodec& codec, RankingSettings settings,
             PipeOptions options = {});

  // Writes the banner, then answers every input line until the end of the input.
  void Run(std::istream& in, std::ostream& out);
  // Answers one input line (without its line end).
  void Line(std::string_view line, std::ostream& out);
  // The list mode (-l): writes each misspelt word of the input as written, one a line,
  // with no banner and no commands. A line that is not UTF-8 is reported on err.
  void List(std::istream& in, std::ostream& out, std::ostream& err);

 private:
  void CheckText(std::string_view text, size_t offset, std::ostream& out);
  // The words of a line of text, with TeX markup blanked out in TeX mode.
  std::vector<Token> TextTokens(std::string_view text, size_t offset) const;
  bool IsShort(const Token& token) const;
  bool IsMisspelt(const Token& token);
  // The ~ commands name the kind of the text that follows.
  void SetTextKind(std::string_view kind);
  // The word of a "*WORD" or "@WORD" command in the internal coding; empty when it holds
  // no Georgian word.
  std::string CommandWord(std::string_view text) const;
  const std::vector<std::string>& SuggestionsFor(const std::string& word);

  Speller& speller_;
  const TextCodec& codec_;
  Suggester suggester_;
  PipeOptions options_;
  std::unordered_map<std::string, std::vector<std::string>> suggestions_;
  bool terse_ = false;
  size_t lineNumber_ = 0;
};

}  // namespace zelvorin::cli
