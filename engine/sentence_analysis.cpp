// The grammatical description of a word and the syntax report of a sentence.
#include <optional>
#include <unordered_map>

#include "engine/georgian.h"

namespace zelvorin {

namespace {

// A word's case letter: the third character of its tags, when they have one.
char CaseLetter(const std::string& tags) { return tags.size() > 2 ? tags[2] : '\0'; }

// Whether a word can stand in the case of a letter: its case letter, or the first letter
// of the case code of one of its nominal analyses (me, Sen are nominative, ergative and
// dative alike).
bool HasCase(const std::string& tags, char letter) {
  if (CaseLetter(tags) == letter) return true;
  for (size_t at = tags.find("n:"); at != std::string::npos; at = tags.find("n:", at + 2)) {
    if (at + 2 < tags.size() && tags[at + 2] == letter) return true;
  }
  return false;
}

}  // namespace

std::string TGeorgian::DescribeWord(std::string_view word) {
  Results.Clear();
  Analyse(word, 1);
  std::string text;
  for (const std::string& line : Results.Items) {
    text += line;
    text += ',';
  }
  return text;
}

std::string TGeorgian::SyntaxTags(std::string_view word) {
  Results.Clear();
  Analyse(word, 3);
  std::string text;
  for (const std::string& line : Results.Items) text += line;
  return text.empty() ? std::string("0:") : text;
}

TGeorgian::SentenceRoles TGeorgian::AnalyseSentence(std::string_view sentence) {
  SentenceRoles roles;
  TGeoList& words = roles.Words;
  words.Line = std::string(sentence);
  SplitSentence(words);
  std::vector<std::string>& tags = roles.Tags;
  tags.reserve(words.Items.size());
  // Texts repeat their words, and a word's tags depend on the word alone.
  std::unordered_map<std::string_view, std::string> tagsOfWord;
  for (const std::string& word : words.Items) {
    auto [known, added] = tagsOfWord.try_emplace(word);
    if (added) known->second = SyntaxTags(word);
    tags.push_back(known->second);
  }

  using Role = std::optional<size_t>;
  Role& predicate = roles.Predicate;
  Role& subject = roles.Subject;
  Role& directObject = roles.DirectObject;
  Role& indirectObject = roles.IndirectObject;
  for (size_t w = tags.size(); w-- > 0;) {
    if (tags[w].rfind("v:", 0) == 0) {
      predicate = w;
      break;
    }
  }
  if (predicate) {
    std::string verbTags = tags[*predicate].substr(2);
    for (char& c : verbTags) {
      if (c == ';') c = ',';
    }
    const std::vector<std::string_view> verbTagItems = CommaFields(verbTags);
    const std::string tag = verbTagItems.empty() ? std::string() : std::string(verbTagItems[0]);
    // The first word in sentence order with the case letter that none of the roles holds.
    const auto firstWith = [&](char letter, std::initializer_list<Role> taken) -> Role {
      for (size_t w = 0; w < tags.size(); ++w) {
        if (!HasCase(tags[w], letter)) continue;
        bool free = true;
        for (const Role& role : taken) free = free && role != w;
        if (free) return w;
      }
      return std::nullopt;
    };
    if (!tag.empty()) subject = firstWith(tag[0], {predicate});
    if (tag.size() == 2) {
      const Role object = firstWith(tag[1] == 'd' ? 'a' : 'c', {subject, predicate});
      (tag[1] == 'f' ? indirectObject : directObject) = object;
    }
    if (tag.size() == 3) {
      directObject =
          firstWith(tag[1] == 'd' ? 'a' : 'c', {subject, predicate, directObject, indirectObject});
      indirectObject = firstWith('c', {subject, predicate, directObject, indirectObject});
      if (tag[1] == 'e' && tag[2] == 'f' && directObject && indirectObject) {
        const auto bothDescribedAs = [&](std::string_view label) {
          return DescribeWord(words.Items[*indirectObject]).find(label) != std::string::npos &&
                 DescribeWord(words.Items[*directObject]).find(label) != std::string::npos;
        };
        if (bothDescribedAs("adamianTa")) std::swap(directObject, indirectObject);
        if (bothDescribedAs("sulieri")) std::swap(directObject, indirectObject);
      }
    }
  }
  return roles;
}

std::string TGeorgian::CheckSentence(int32_t kind, std::string_view sentence) {
  const SentenceRoles roles = AnalyseSentence(sentence);
  const TGeoList& words = roles.Words;
  const std::vector<std::string>& tags = roles.Tags;
  const std::optional<size_t>& predicate = roles.Predicate;
  const std::optional<size_t>& subject = roles.Subject;
  const std::optional<size_t>& directObject = roles.DirectObject;
  const std::optional<size_t>& indirectObject = roles.IndirectObject;
  std::string text;
  if (kind == 1) {
    for (const std::string& t : tags) text += t + ",";
  } else if (kind == 2 && predicate) {
    const auto line = [&](const char* label, const std::optional<size_t>& role) {
      if (role) text += std::string(label) + "\t" + words.Items[*role] + ",";
    };
    line("Semasmeneli:", predicate);
    line("qvemdebare: ", subject);
    line("pir_damateba:", directObject);
    line("ir_damateba:", indirectObject);
  }
  return text;
}

}  // namespace zelvorin
