// The ispell pipe protocol, as editors speak it to a spelling checker run with -a.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ranking.h"

namespace zelvorin {
class TextCodec;
}

namespace zelvorin::cli {

class Speller;

// The first line the checker writes; editors read the version from it.
std::string IspellBanner();

class IspellPipe {
 public:
  IspellPipe(Speller& speller, const TextCodec& codec, RankingSettings settings);

  // Writes the banner, then answers every input line until the end of the input.
  void Run(std::istream& in, std::ostream& out);
  // Answers one input line (without its line end).
  void Line(std::string_view line, std::ostream& out);

 private:
  void CheckText(std::string_view text, size_t offset, std::ostream& out);
  // The word of a "*WORD" or "@WORD" command in the internal coding; empty when it holds
  // no Georgian word.
  std::string CommandWord(std::string_view text) const;
  const std::vector<std::string>& SuggestionsFor(const std::string& word);

  Speller& speller_;
  const TextCodec& codec_;
  Suggester suggester_;
  std::unordered_map<std::string, std::vector<std::string>> suggestions_;
  bool terse_ = false;
  size_t lineNumber_ = 0;
};

}  // namespace zelvorin::cli
