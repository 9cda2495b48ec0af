// The grammatical description of a word and the syntax report of a sentence.
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/closed_words.h"
#include "engine/georgian.h"

namespace zelvorin {

namespace {

// A word's case letter: the third character of its tags, when they have one.
char CaseLetter(const std::string& tags) { return tags.size() > 2 ? tags[2] : '\0'; }

// The case letters in which a word can fill a role of the predicate: those of its
// nominal analyses (a verb form is no subject or object). A pronoun of the closed-class
// table takes its own case, the personal pronouns me, Sen, Cven, Tqven all three; its
// other words (conjunctions, particles, adverbs ...) fill no role. A word without any
// analysis is read by its ending: -ma or -m after a vowel ergative, -s dative, else
// nominative.
std::string RoleCases(std::string_view word, const std::string& tags) {
  const std::span<const ClosedWord> closed = ClosedWordReadings(word);
  if (!closed.empty()) {
    const ClosedWord& first = closed.front();
    if (first.Upos != "PRON" && first.Upos != "NUM" && first.Upos != "NOUN") return "";
    if (first.Feats.find("Case=Nom") != std::string_view::npos) return "a";
    if (first.Feats.find("Case=Erg") != std::string_view::npos) return "b";
    if (first.Feats.find("Case=Dat") != std::string_view::npos) return "c";
    if (first.Feats.find("Person=") != std::string_view::npos &&
        first.Feats.find("Case=") == std::string_view::npos)
      return "abc";
  }
  if (tags == "0:") {
    const auto vowel = [](char c) {
      return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
    };
    const size_t n = word.size();
    if (n > 3 && (word.ends_with("ma") || (word.back() == 'm' && vowel(word[n - 2])))) return "b";
    if (n > 2 && word.back() == 's') return "c";
    return n > 1 ? "a" : "";
  }
  std::string cases;
  if (tags.rfind("v:", 0) != 0 && CaseLetter(tags) != '\0') cases += CaseLetter(tags);
  for (size_t at = tags.find("n:"); at != std::string::npos; at = tags.find("n:", at + 2)) {
    if (at + 2 < tags.size()) cases += tags[at + 2];
  }
  return cases;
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
  // The predicate: the last verb that ends no subordinate clause. A subordinator (rom,
  // radgan, roca ...) or a relative word (romelic, vinc, sadac) opens a clause that its
  // first verb after it closes (vici, rom movida; roca movida, gavixare); when every verb
  // closes one, the last verb.
  bool inClause = false;
  Role lastVerb;
  for (size_t w = 0; w < tags.size(); ++w) {
    const std::span<const ClosedWord> closed = ClosedWordReadings(words.Items[w]);
    if (!closed.empty() && (closed.front().Upos == "SCONJ" ||
                            closed.front().Feats.find("PronType=Rel") != std::string_view::npos)) {
      inClause = true;
    } else if (tags[w].rfind("v:", 0) == 0) {
      if (!inClause) predicate = w;
      lastVerb = w;
      inClause = false;
    }
  }
  if (!predicate) predicate = lastVerb;
  if (predicate) {
    std::string verbTags = tags[*predicate].substr(2);
    for (char& c : verbTags) {
      if (c == ';') c = ',';
    }
    const std::vector<std::string_view> verbTagItems = CommaFields(verbTags);
    const std::string tag = verbTagItems.empty() ? std::string() : std::string(verbTagItems[0]);
    std::vector<std::string> cases;
    cases.reserve(tags.size());
    for (size_t w = 0; w < tags.size(); ++w) cases.push_back(RoleCases(words.Items[w], tags[w]));
    // The first word in sentence order with the case letter that none of the roles holds.
    const auto firstWith = [&](char letter, std::initializer_list<Role> taken) -> Role {
      for (size_t w = 0; w < tags.size(); ++w) {
        if (cases[w].find(letter) == std::string::npos) continue;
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
