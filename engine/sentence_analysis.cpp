// The grammatical description of a word and the syntax report of a sentence.
#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/closed_words.h"
#include "engine/georgian.h"
#include "engine/tagging.h"
#include "engine/word_analysis.h"

namespace zelvorin {

namespace {

// The longest word whose readings as values the roles consult; no Georgian word is
// longer, and the readings of a longer run of letters are not worth their time.
constexpr size_t kLongestWord = 64;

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
  // A noun with a postposition (saxl-Si, Cven-Tvis, qalaq-idan) or in the instrumental or
  // adverbial case is no argument of the verb.
  static constexpr std::string_view kPostpositions[] = {"Si",  "ze",  "Tan", "Tvis", "dan",
                                                        "gan", "ken", "mde", "iT",   "ad"};
  for (std::string_view p : kPostpositions) {
    if (word.size() > p.size() + 2 && word.ends_with(p)) return "";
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
    // A modifier before a word that can fill a role belongs to that word's phrase (Cemi
    // megobari, did saxls): every reading of it is attributive or possessive, or, without
    // analyses, its shape is an adjective's.
    std::unordered_map<std::string_view, bool> modifierOfWord;
    const auto modifier = [&](std::string_view word) {
      auto [known, added] = modifierOfWord.try_emplace(word);
      if (added && word.size() <= kLongestWord) {
        std::vector<WordAnalysis> values = AnalyseWordValues(*this, word);
        if (values.empty()) values = GuessReadings(word);
        known->second =
            !values.empty() && std::all_of(values.begin(), values.end(), [](const WordAnalysis& r) {
              return IsAttributive(r) || r.Feat("Poss") == "Yes";
            });
      }
      return known->second;
    };
    for (size_t w = 0; w + 1 < tags.size(); ++w) {
      if (!cases[w].empty() && !cases[w + 1].empty() && modifier(words.Items[w])) cases[w].clear();
    }
    // A role that every verb reading of the predicate gives the first or second person
    // (v-nerviulob, m-xedav-s) is the personal pronoun of that person or no word; the
    // pronouns that may fill each role, empty for any word. Only the grammar's rows (2 in
    // the seventh place of their codes) mark every person they give.
    const std::string& verb = words.Items[*predicate];
    bool grammarRows = verb.size() <= kLongestWord;
    bool anyRow = false;
    if (grammarRows) {
      for (const AcceptedCut& cut : AcceptedCuts(verb)) {
        if (!cut.Verb) continue;
        ForEachVerbRow(cut.Preverb, cut.Prefix, cut.Root, cut.Ending,
                       [&](std::string_view, std::string_view code) {
                         anyRow = true;
                         grammarRows = grammarRows && code.size() > 6 && code[6] == '2';
                       });
      }
    }
    const std::vector<WordAnalysis> readings =
        grammarRows && anyRow ? AnalyseWordValues(*this, verb) : std::vector<WordAnalysis>();
    const auto speechPronouns = [&](std::string_view role) {
      std::vector<std::string_view> pronouns;
      for (const WordAnalysis& r : readings) {
        if (r.Upos != "VERB" && r.Upos != "AUX") continue;
        const std::string_view person = r.Feat("Person[" + std::string(role) + "]");
        const std::string_view number = r.Feat("Number[" + std::string(role) + "]");
        if (person != "1" && person != "2") return std::vector<std::string_view>();
        const bool first = person == "1";
        if (number != "Plur") pronouns.push_back(first ? "me" : "Sen");
        if (number != "Sing") pronouns.push_back(first ? "Cven" : "Tqven");
      }
      return pronouns;
    };
    const std::vector<std::string_view> subjectWords = speechPronouns("subj");
    const std::vector<std::string_view> objectWords = speechPronouns("obj");
    const std::vector<std::string_view> indirectWords = speechPronouns("io");
    // The first word in sentence order with the case letter that none of the roles holds
    // (and, when the verb's person asks for it, one of the pronouns).
    const auto firstWith = [&](char letter, std::initializer_list<Role> taken,
                               const std::vector<std::string_view>& pronouns) -> Role {
      for (size_t w = 0; w < tags.size(); ++w) {
        if (cases[w].find(letter) == std::string::npos) continue;
        if (!pronouns.empty() &&
            std::find(pronouns.begin(), pronouns.end(), words.Items[w]) == pronouns.end())
          continue;
        bool free = true;
        for (const Role& role : taken) free = free && role != w;
        if (free) return w;
      }
      return std::nullopt;
    };
    if (!tag.empty()) subject = firstWith(tag[0], {predicate}, subjectWords);
    if (tag.size() == 2) {
      const bool indirect = tag[1] == 'f';
      const Role object = firstWith(tag[1] == 'd' ? 'a' : 'c', {subject, predicate},
                                    indirect ? indirectWords : objectWords);
      (indirect ? indirectObject : directObject) = object;
    }
    if (tag.size() == 3) {
      directObject = firstWith(tag[1] == 'd' ? 'a' : 'c',
                               {subject, predicate, directObject, indirectObject}, objectWords);
      indirectObject =
          firstWith('c', {subject, predicate, directObject, indirectObject}, indirectWords);
      if (tag[1] == 'e' && tag[2] == 'f' && directObject && indirectObject) {
        const auto bothDescribedAs = [&](std::string_view label) {
          return DescribeWord(words.Items[*indirectObject]).find(label) != std::string::npos &&
                 DescribeWord(words.Items[*directObject]).find(label) != std::string::npos;
        };
        const bool persons = bothDescribedAs("adamianTa");
        if (persons) std::swap(directObject, indirectObject);
        const bool animate = bothDescribedAs("sulieri");
        if (animate) std::swap(directObject, indirectObject);
        // Where the labels say nothing, the order of the clause does: the indirect object
        // stands before the direct one (deda Svils wigns aZlevs).
        if (!persons && !animate) std::swap(directObject, indirectObject);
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
