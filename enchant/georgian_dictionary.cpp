// The Georgian dictionary of the spelling service, over the tool's speller and ranking.
#include "enchant/georgian_dictionary.h"

#include <cstdlib>

#include "cli/setup.h"
#include "text/hyphenation.h"

namespace zelvorin::enchant {

GeorgianService::GeorgianService(const std::string& configPath)
    : engine_(cli::OpenEngine(configPath, &dictionary_)),
      codec_(engine_->Config(), /*internal=*/false),
      suggester_(*engine_, RankingSettings{}) {}

std::string GeorgianService::ConfigPath() {
  const char* configured = std::getenv("ZELVORIN2_INI");
  return configured != nullptr && *configured != '\0' ? configured : ZELVORIN2_DEFAULT_INI;
}

GeorgianDictionary::GeorgianDictionary(GeorgianService& service)
    : service_(service), speller_(*service.engine_, /*allowAnalysis=*/true) {
  speller_.SaveAdditionsTo(service.dictionary_.get());
}

std::string GeorgianDictionary::OneWord(std::string_view text, bool* capitals) const {
  const std::vector<Token> tokens = service_.codec_.Tokens(text);
  if (tokens.size() != 1 || tokens[0].Written.size() != text.size()) return {};
  if (capitals != nullptr) *capitals = tokens[0].AllCapitals;
  return RemoveHyphens(tokens[0].Word);
}

bool GeorgianDictionary::Check(std::string_view word) {
  const std::lock_guard lock(service_.mutex_);
  for (const Token& token : service_.codec_.Tokens(word)) {
    if (speller_.Check(token.Word).Kind == cli::Verdict::Misspelt) return false;
  }
  return true;
}

std::vector<std::string> GeorgianDictionary::Suggest(std::string_view text) {
  const std::lock_guard lock(service_.mutex_);
  bool capitals = false;
  const std::string word = OneWord(text, &capitals);
  if (word.empty()) return {};
  std::vector<std::string> suggestions = service_.suggester_.Suggestions(word);
  for (std::string& suggestion : suggestions) {
    suggestion = service_.codec_.Output(suggestion, capitals);
  }
  return suggestions;
}

void GeorgianDictionary::AddToPersonal(std::string_view text) {
  const std::lock_guard lock(service_.mutex_);
  if (const std::string word = OneWord(text); !word.empty()) speller_.AddToDictionary(word);
}

void GeorgianDictionary::AddToSession(std::string_view text) {
  const std::lock_guard lock(service_.mutex_);
  if (const std::string word = OneWord(text); !word.empty()) speller_.AcceptForSession(word);
}

}  // namespace zelvorin::enchant
