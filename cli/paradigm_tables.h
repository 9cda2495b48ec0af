// zelvorin conjugate and decline: paradigm tables as text and as JSON.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace zelvorin {
class TGeorgian;
class TextCodec;
}  // namespace zelvorin

namespace zelvorin::cli {

struct ParadigmOptions {
  bool Json = false;
  bool Objects = false;                // conjugate: every object person, not the third alone
  bool Postpositions = false;          // decline: the forms with postpositions too
  bool Particles = false;              // decline: the forms with particles too
  std::optional<std::string> Preverb;  // conjugate: internal coding
};

// The tables of one word (internal coding; written is the word as given), appended to
// out. False when the word is no noun (no verb) of the lexicon, or, for conjugate, the
// root does not take the preverb asked for; err then says so.
bool WriteDeclension(TGeorgian& engine, const TextCodec& codec, const std::string& written,
                     const std::string& word, const ParadigmOptions& options, std::ostream& out,
                     std::ostream& err);
bool WriteConjugation(TGeorgian& engine, const TextCodec& codec, const std::string& written,
                      const std::string& word, const ParadigmOptions& options, std::ostream& out,
                      std::ostream& err);

}  // namespace zelvorin::cli
