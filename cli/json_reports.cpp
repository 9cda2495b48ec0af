// The JSON forms of describe and syntax (see json_reports.h).
#include "cli/json_reports.h"

#include <optional>

#include "cli/describe.h"
#include "cli/speller.h"
#include "engine/georgian.h"
#include "engine/word_analysis.h"
#include "text/json.h"
#include "text/utf8.h"

namespace zelvorin::cli {

std::string DescribeJson(Speller& speller, const TextCodec& codec, std::string_view written,
                         std::string_view word) {
  const bool correct = speller.Check(word).Kind != Verdict::Misspelt;
  return AnalysisJson(codec, written, correct, AnalyseWordValues(speller.Engine(), word));
}

std::string SyntaxJson(TGeorgian& engine, const TextCodec& codec, std::string_view written,
                       std::string_view sentence, const std::vector<Token>& tokens) {
  const TGeorgian::SentenceRoles roles = engine.AnalyseSentence(sentence);
  const auto role = [&](const std::optional<size_t>& index) {
    return index ? JsonString(WrittenWord(roles.RoleWord(*index), tokens, codec))
                 : std::string("null");
  };
  // As the report: no role without a predicate; an object also where the subject is
  // left out.
  const bool any = roles.Predicate.has_value();
  return "{\"sentence\":" + JsonString(written) +
         ",\"predicate\":" + (any ? role(roles.Predicate) : "null") +
         ",\"subject\":" + (any ? role(roles.Subject) : "null") +
         ",\"direct_object\":" + (any ? role(roles.DirectObject) : "null") +
         ",\"indirect_object\":" + (any ? role(roles.IndirectObject) : "null") + "}";
}

}  // namespace zelvorin::cli
