// The JSON forms of describe and syntax: one object a word or a sentence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/utf8.h"

namespace zelvorin {
class TGeorgian;
}  // namespace zelvorin

namespace zelvorin::cli {

class Speller;

// The JSON object of a word (internal coding) as written: whether the check accepts it
// and its analyses as values.
std::string DescribeJson(Speller& speller, const TextCodec& codec, std::string_view written,
                         std::string_view word);

// {"sentence": ..., "predicate": ..., "subject": ..., "direct_object": ...,
// "indirect_object": ...} of a sentence (internal coding, words separated by blanks),
// each role the word as the syntax report names it (with the capitals the tokens of the
// sentence wrote it in), null where it names none.
std::string SyntaxJson(TGeorgian& engine, const TextCodec& codec, std::string_view written,
                       std::string_view sentence, const std::vector<Token>& tokens = {});

}  // namespace zelvorin::cli
