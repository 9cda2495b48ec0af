// zelvorin tag: running text annotated in CoNLL-U, one token a line, with the likeliest
// reading of each word.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/word_analysis.h"

namespace zelvorin {
class TGeorgian;
class TextCodec;
}  // namespace zelvorin

namespace zelvorin::cli {

// The readings of words, remembered, since texts repeat their words.
class WordReadings {
 public:
  explicit WordReadings(TGeorgian& engine) : engine_(engine) {}
  const std::vector<WordAnalysis>& Of(const std::string& word);

 private:
  TGeorgian& engine_;
  std::unordered_map<std::string, std::vector<WordAnalysis>> known_;
};

// The CoNLL-U block of one sentence (as SplitSentences gives it): the "# sent_id" and
// "# text" lines, one line per token (ID, FORM, LEMMA, UPOS, XPOS the screeve or "_",
// FEATS, "_" in HEAD, DEPREL and DEPS, and MISC "SpaceAfter=No" where the next token
// follows without a space, else "_") and the empty line after it. Punctuation marks are
// tokens of their own, numbers NUM, other text X.
std::string TagSentence(WordReadings& readings, const TextCodec& codec, std::string_view sentence,
                        size_t sentenceNumber);

struct TagSettings {
  std::string ConfigPath;
  bool Internal = false;
  int Jobs = 1;  // threads, each with an engine of its own
  // The input is read in parts of about this many bytes for each thread, cut where a
  // sentence ends, so that memory does not grow with the input.
  size_t PartBytes = size_t{1} << 18;
};

// Annotates the files ("-" standard input) in order, as a stream; the output does not
// depend on Jobs or PartBytes. An unreadable file or invalid UTF-8 is reported on err,
// gives no output and no sentence numbers, and the others are still annotated. Returns the exit
// status: 0, or 2 after an error.
int Tag(const std::vector<std::string>& files, const TagSettings& settings, std::istream& in,
        std::ostream& out, std::ostream& err);

}  // namespace zelvorin::cli
