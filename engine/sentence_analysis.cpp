// The grammatical description of a word and the syntax report of a sentence.
#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/clauses.h"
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

bool Vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// A word without the particle "also" after its ending: -c after a vowel, -ac after a
// consonant (tiniko-m-ac, nino-s-ac, saxl-Si-c).
std::string_view WithoutParticle(std::string_view word) {
  if (word.size() > 4 && word.ends_with("ac") && !Vowel(word[word.size() - 3])) {
    word.remove_suffix(2);
  } else if (word.size() > 3 && word.back() == 'c' && Vowel(word[word.size() - 2])) {
    word.remove_suffix(1);
  }
  return word;
}

// A word without the particles that may follow a postposition: "also" (WithoutParticle),
// "the same" -ve and "still" -Ra (salmiT-ve, saxlSi-c, qalaqidan-Ra).
std::string_view WithoutEnclitics(std::string_view word) {
  word = WithoutParticle(word);
  if (word.size() > 4 && (word.ends_with("ve") || word.ends_with("Ra"))) word.remove_suffix(2);
  return word;
}

// Whether a word the lexicon does not know has the shape of a verb form.
bool GuessedVerb(std::string_view word) {
  if (word.size() > kLongestWord) return false;
  const std::vector<WordAnalysis> guesses = GuessReadings(word);
  return !guesses.empty() && guesses.front().Upos == "VERB";
}

// Whether a word can be of the number: a reading in it, or no reading that names one.
bool HasNumber(const std::vector<WordAnalysis>& readings, std::string_view number) {
  bool named = false;
  for (const WordAnalysis& r : readings) {
    const std::string_view n = r.Feat("Number");
    if (n == number) return true;
    named = named || !n.empty();
  }
  return !named;
}

// Whether the likeliest reading is of that part of speech.
bool FirstIs(const std::vector<WordAnalysis>& readings, std::string_view upos) {
  return !readings.empty() && readings.front().Upos == upos;
}

// Parts of speech that are no argument of a verb.
bool NoArgument(std::string_view upos) {
  return upos == "VERB" || upos == "AUX" || upos == "ADV" || upos == "ADP" || upos == "CCONJ" ||
         upos == "SCONJ" || upos == "PART" || upos == "INTJ";
}

// Whether a noun names a time of day, a day, a season or a span of time (dilas "in the
// morning", mravali dRe "for many days").
bool IsTimeNoun(std::string_view lemma) {
  static constexpr std::string_view kTimes[] = {
      "dila",      "saRamo",    "Rame",      "dRe",       "SuadRe",     "Sabati",  "kvira",
      "orSabaTi",  "samSabaTi", "oTxSabaTi", "xuTSabaTi", "paraskevi",  "zamTari", "zafxuli",
      "gazafxuli", "Semodgoma", "wami",      "weli",      "naSuadRevi", "SuaRame", "ganTiadi"};
  return std::find(std::begin(kTimes), std::end(kTimes), lemma) != std::end(kTimes);
}

// The case letters in which a word can fill a role of the predicate: those of its
// nominal analyses (a verb form is no subject or object). A pronoun of the closed-class
// table takes its own case, the personal pronouns me, Sen, Cven, Tqven all three; its
// other words (conjunctions, particles, adverbs ...) fill no role. A word whose likeliest
// reading is an adverb fills none either, nor a bare stem (mezobel, did: the attributive
// form before a noun, never a nominative). A word without any analysis is read by its
// ending, unless it has the shape of a verb: -ma or -m after a vowel ergative, -s
// dative, a vowel nominative, with or without the particle -c/-ac after it.
std::string RoleCases(std::string_view word, const std::string& tags,
                      const std::vector<WordAnalysis>& readings, bool verbShape) {
  // vin "who" and the pronouns made from it have one form for the nominative and the
  // ergative (vin movida, vin dawera).
  for (std::string_view who : {"vin", "vinc", "vinme", "aravin", "veravin", "aRaravin"}) {
    if (word == who) return "ab";
  }
  // A noun with a postposition (saxl-Si, Cven-Tvis, qalaq-idan, momaval-Si-c, yvela-ze) or
  // in the instrumental or adverbial case is no argument of the verb.
  static constexpr std::string_view kPostpositions[] = {"Si",  "ze",  "Tan", "Tvis", "dan",
                                                        "gan", "ken", "mde", "iT",   "ad"};
  const std::string_view stem = WithoutParticle(word);
  const std::string_view bare = WithoutEnclitics(word);
  for (std::string_view p : kPostpositions) {
    if (bare.size() > p.size() + 2 && bare.ends_with(p)) return "";
  }
  const std::span<const ClosedWord> closed = ClosedWordReadings(word);
  if (!closed.empty()) {
    const auto nominal = [](const ClosedWord& c) {
      return c.Upos == "PRON" || c.Upos == "NUM" || c.Upos == "NOUN" || c.Upos == "DET";
    };
    const ClosedWord& first = closed.front();
    if (!nominal(first)) return "";
    if (first.Feats.find("Person=") != std::string_view::npos &&
        first.Feats.find("Case=") == std::string_view::npos)
      return "abc";
    // Every case of its readings (maT is the ergative and the dative plural); a
    // determiner that stands for its noun (yvelaferi, yvelas) fills a role in its case,
    // one before a noun belongs to that noun's phrase.
    std::string cases;
    for (const ClosedWord& c : closed) {
      if (!nominal(c)) continue;
      for (const auto& [name, letter] :
           {std::pair{"Case=Nom", 'a'}, std::pair{"Case=Erg", 'b'}, std::pair{"Case=Dat", 'c'}}) {
        if (c.Feats.find(name) != std::string_view::npos && cases.find(letter) == std::string::npos)
          cases += letter;
      }
    }
    if (!cases.empty()) return cases;
    if (first.Upos == "DET") return "";
  }
  if (!readings.empty()) {
    // An adverb or a postposition first (dros "during" before dro-s "time") fills none.
    if (readings.front().Upos == "ADV" || readings.front().Upos == "ADP") return "";
    // A noun of a time of day, a day or a season in the dative says when (dilas, Sabats,
    // momdevno Rames, zamTars), as an adverb does.
    const WordAnalysis& first = readings.front();
    if (first.Feat("Case") == "Dat" && IsTimeNoun(first.Lemma)) return "";
    std::string cases;
    for (const WordAnalysis& r : readings) {
      if (NoArgument(r.Upos)) continue;
      const std::string_view c = r.Feat("Case");
      const char letter = c == "Nom" ? 'a' : c == "Erg" ? 'b' : c == "Dat" ? 'c' : '\0';
      if (letter != '\0' && cases.find(letter) == std::string::npos) cases += letter;
    }
    return cases;
  }
  if (tags == "0:") {
    // A word the lexicon does not know that has the shape of a verb form fills no role.
    if (verbShape) return "";
    const std::string_view form = stem;
    const size_t n = form.size();
    if (n > 3 && (form.ends_with("ma") || (form.back() == 'm' && Vowel(form[n - 2])))) return "b";
    // -is after a consonant is the genitive (cocv-is unari), which fills no role.
    if (n > 4 && form.ends_with("is") && !Vowel(form[n - 3])) return "";
    // ... and so is -iis, that of a stem in -ia (kompartia, kompartiis).
    if (n > 4 && form.ends_with("iis")) return "";
    if (n > 2 && form.back() == 's') return "c";
    return n > 1 && Vowel(form.back()) ? "a" : "";
  }
  std::string cases;
  if (tags.rfind("v:", 0) != 0 && CaseLetter(tags) != '\0') cases += CaseLetter(tags);
  for (size_t at = tags.find("n:"); at != std::string::npos; at = tags.find("n:", at + 2)) {
    if (at + 2 < tags.size()) cases += tags[at + 2];
  }
  return cases;
}

// Whether a word ends in the genitive -is after a consonant, with or without the particle
// -c after it (grubax-is, grubax-is-ac), and in no postposition (grubax-is-Tvis).
bool BareGenitiveShape(std::string_view word) {
  const std::string_view form = WithoutParticle(word);
  const size_t n = form.size();
  return n > 4 && form.ends_with("is") && !Vowel(form[n - 3]) && !form.ends_with("Tvis");
}

// Whether a word has no reading but a genitive's, or none at all.
bool OnlyGenitive(const std::vector<WordAnalysis>& readings) {
  return std::all_of(readings.begin(), readings.end(),
                     [](const WordAnalysis& r) { return r.Feat("Case") == "Gen"; });
}

// Whether a word is one of the closed classes that no noun phrase goes on with: a
// particle, an adverb, a conjunction (sofis ki, sofis aRar, sofis da), a demonstrative.
bool NoNounAfter(std::string_view word) {
  const std::span<const ClosedWord> closed = ClosedWordReadings(word);
  if (closed.empty()) return false;
  const std::string_view upos = closed.front().Upos;
  // A demonstrative comes before the genitive of its noun (es sofis baRi), not after it.
  if (upos == "PRON" && closed.front().Feats.find("PronType=Dem") != std::string_view::npos)
    return true;
  return upos == "PART" || upos == "ADV" || upos == "CCONJ" || upos == "SCONJ" || upos == "INTJ";
}

// The columns of the case table that mark the enclitic copula and the particle.
struct EncliticColumns {
  size_t Copula = std::string::npos, Particle = std::string::npos;
};

EncliticColumns EncliticColumnsOf(const TGeorgian& engine) {
  EncliticColumns columns;
  if (engine.CaseTable.Count() == 0) return columns;
  const std::string header = engine.CaseTable.Items[0] + ",";
  const std::vector<std::string_view> names = CommaFields(header);
  for (size_t f = 0; f < names.size(); ++f) {
    if (names[f] == "meSveli") columns.Copula = f;
    if (names[f] == "nawilaki") columns.Particle = f;
  }
  return columns;
}

// Whether a nominal reading ends in the enclitic copula or the quotative particle
// (saxlSia "is in the house", gakeTebaa, saWmelio "food, he said"): the word is then
// the predicate of a clause of its own or a word of a quotation, no argument of the verb.
bool CopulaOrQuoted(const TGeorgian& engine, const EncliticColumns& columns, const WordAnalysis& r,
                    bool copulaOnly) {
  if (r.Pieces.size() < 2) return false;
  const int row = engine.FindCaseRow(r.Pieces.back());
  if (row < 0) return false;
  const std::vector<std::string_view> values =
      CommaFields(engine.CaseTable.Items[static_cast<size_t>(row)]);
  if (columns.Copula < values.size() && !values[columns.Copula].empty()) return true;
  return !copulaOnly && columns.Particle < values.size() && values[columns.Particle] == "o";
}

// Whether every nominal reading of a word, of which it has one at least, is one of
// CopulaOrQuoted (with copulaOnly, one with the copula).
bool NominalStandsApart(const TGeorgian& engine, const EncliticColumns& columns,
                        const std::vector<WordAnalysis>& readings, bool copulaOnly = false) {
  bool nominal = false;
  for (const WordAnalysis& r : readings) {
    if (NoArgument(r.Upos)) continue;
    if (!CopulaOrQuoted(engine, columns, r, copulaOnly)) return false;
    nominal = true;
  }
  return nominal;
}

// Whether a word stands before a noun as its modifier: its likeliest reading is
// attributive (an adjective, a numeral, a caseless pronoun, a possessive, a demonstrative
// declined as an adjective), or every
// reading is a genitive or a bare stem (saxlis karebi, did saxls).
bool Modifier(const std::vector<WordAnalysis>& readings) {
  if (readings.empty()) return false;
  const WordAnalysis& first = readings.front();
  // A determiner (sxva, yoveli) stands before its noun.
  if (IsAttributive(first) || first.Feat("Poss") == "Yes" || first.Upos == "DET") return true;
  // A demonstrative declined as an adjective (iseTi, amgvari, amdeni grZnoba), or one of
  // "the same", which stands so before its noun in every case (amave kiTxvebs).
  if (first.Upos == "PRON" && first.Feat("PronType") == "Dem" &&
      (first.Lemma.ends_with('i') || first.Lemma.ends_with("ave")))
    return true;
  return std::all_of(readings.begin(), readings.end(), [](const WordAnalysis& r) {
    return (r.Upos == "NOUN" || r.Upos == "PROPN" || r.Upos == "ADJ") &&
           (r.Feat("Case").empty() || r.Feat("Case") == "Gen");
  });
}

// Whether a word is the head of a noun phrase: a noun, a name or a pronoun in some case,
// with or without a postposition, or a word without analysis that is no punctuation.
bool NounLike(const std::vector<WordAnalysis>& readings, std::string_view word) {
  if (readings.empty()) return !IsPunctuationWord(word) && ClosedWordReadings(word).empty();
  if (Modifier(readings)) return false;
  const WordAnalysis& first = readings.front();
  const std::string_view type = first.Feat("PronType");
  // A pronoun of "something", "nothing", "everything" takes modifiers as a noun does
  // (amgvari ram, es yvelaferi).
  return first.Upos == "NOUN" || first.Upos == "PROPN" ||
         ((first.Upos == "PRON" || first.Upos == "DET") &&
          (type == "Ind" || type == "Neg" || type == "Tot") && !first.Feat("Case").empty());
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
  // The readings of each word as values (none for a word longer than any Georgian one).
  std::unordered_map<std::string_view, std::vector<WordAnalysis>> readingsOfWord;
  const auto readingsOf = [&](std::string_view word) -> const std::vector<WordAnalysis>& {
    auto [known, added] = readingsOfWord.try_emplace(word);
    if (added && word.size() <= kLongestWord) {
      // Likeliest first as the tagging weighs them (maSin-ac the adverb before a noun
      // maSina); a word the lexicon does not know keeps none.
      std::vector<WordAnalysis> lexical = AnalyseWordValues(*this, word);
      if (!lexical.empty()) known->second = TaggingReadings(word, std::move(lexical));
    }
    return known->second;
  };
  // Whether the labels of a word name persons (adamianTa), once for each word.
  std::unordered_map<std::string_view, bool> personWords;
  const auto labelledPerson = [&](std::string_view word) {
    auto [known, added] = personWords.try_emplace(word);
    if (added) known->second = DescribeWord(word).find("adamianTa") != std::string::npos;
    return known->second;
  };
  // The predicate: the verb of the first main clause (of coordinated clauses the first;
  // after a subordinate clause the verb that follows it); the words that can fill its
  // roles are those of its clause.
  const std::vector<char> marks = MarksBeforeWords(sentence);
  roles.JoinedToBefore.assign(tags.size(), false);
  for (size_t w = 0; w < tags.size() && marks.size() == tags.size(); ++w)
    roles.JoinedToBefore[w] = marks[w] == '=';
  const EncliticColumns enclitics = EncliticColumnsOf(*this);
  std::vector<ClauseWord> clauseWords(tags.size());
  std::unordered_map<std::string_view, bool> guessedVerbs;
  for (size_t w = 0; w < tags.size(); ++w) {
    ClauseWord& c = clauseWords[w];
    const std::span<const ClosedWord> closed = ClosedWordReadings(words.Items[w]);
    const std::string_view upos = closed.empty() ? std::string_view() : closed.front().Upos;
    c.Verb = tags[w].rfind("v:", 0) == 0;
    // A noun or adjective with the enclitic copula (mwerlia "is a writer", saxlSia) is
    // the predicate of its clause, as the copula's verb would be.
    const bool copula =
        !c.Verb && NominalStandsApart(*this, enclitics, readingsOf(words.Items[w]), true);
    c.Verb = c.Verb || copula;
    // ... or, right before a noun, a nominal reading without a case (myof, the bare
    // participle before its noun: sarkeSi myof qals).
    c.AlsoNominal =
        c.Verb &&
        (tags[w].find("n:") != std::string::npos ||
         (w + 1 < tags.size() && NounLike(readingsOf(words.Items[w + 1]), words.Items[w + 1]) &&
          std::any_of(readingsOf(words.Items[w]).begin(), readingsOf(words.Items[w]).end(),
                      [](const WordAnalysis& r) {
                        return (r.Upos == "NOUN" || r.Upos == "ADJ") && r.Feat("Case").empty();
                      })));
    if (tags[w] == "0:") {
      auto [known, added] = guessedVerbs.try_emplace(words.Items[w]);
      if (added) known->second = GuessedVerb(words.Items[w]);
      c.GuessedVerb = known->second;
    }
    c.Modal = c.Verb && upos == "AUX" && closed.front().Screeve == 0;
    if (c.Verb && !copula) {
      const std::vector<WordAnalysis>& readings = readingsOf(words.Items[w]);
      bool verbal = false, other = false, can = true, pluperfect = false, past = false;
      for (const WordAnalysis& r : readings) {
        if (r.Upos != "VERB" && r.Upos != "AUX") continue;
        verbal = true;
        other = other || r.Feat("Mood") != "Sub";
        can = can && r.Lemma == "SeZleba";
        pluperfect = pluperfect || r.Feat("Tense") == "Pqp";
        past = past ||
               ((r.Feat("Tense") == "Past" || r.Feat("Tense") == "Imp") && r.Feat("Mood") == "Ind");
      }
      c.Subjunctive = verbal && !other;
      c.Pluperfect = pluperfect;
      c.Past = past;
      c.Can = verbal && can;
    }
    // A verb form with the quotative -o (rCebao "it remains, they say") is the verb of a
    // reported speech: the form without it has the same reading.
    const std::string& word = words.Items[w];
    if (c.Verb && word.size() > 2 && word.back() == 'o') {
      const std::vector<WordAnalysis>& with = readingsOf(word);
      const std::vector<WordAnalysis>& without = readingsOf(word.substr(0, word.size() - 1));
      c.Quoted = std::any_of(with.begin(), with.end(), [&](const WordAnalysis& r) {
        return (r.Upos == "VERB" || r.Upos == "AUX") &&
               std::any_of(without.begin(), without.end(), [&](const WordAnalysis& b) {
                 return b.Upos == r.Upos && b.Lemma == r.Lemma && b.Feats == r.Feats;
               });
      });
    }
    c.Coordinator = upos == "CCONJ";
    c.Subordinator =
        upos == "SCONJ" ||
        (!closed.empty() && closed.front().Feats.find("PronType=Rel") != std::string_view::npos);
    static constexpr std::string_view kComparing[] = {"rogorc",   "vidre", "TiTqos",
                                                      "TiTqosda", "viTom", "viTarca"};
    c.Compares = std::find(std::begin(kComparing), std::end(kComparing), words.Items[w]) !=
                 std::end(kComparing);
    // Tu ara "or not" (aris Tu ara cxovreba?) asks the clause's own question: no clause
    // begins there, and ara is the negation, no verb.
    if (words.Items[w] == "Tu" && w + 1 < tags.size() && words.Items[w + 1] == "ara")
      c.Coordinator = c.Subordinator = false;
    if (words.Items[w] == "ara" && w > 0 && words.Items[w - 1] == "Tu")
      c.Verb = c.AlsoNominal = c.GuessedVerb = false;
    c.MarkBefore = marks.size() == tags.size() && marks[w] != '\0' && marks[w] != '=';
    c.ColonBefore = c.MarkBefore && marks[w] == ':';
    c.SpeechBefore = c.MarkBefore && marks[w] == '-';
  }
  const std::vector<Clause> clauses = CutClauses(clauseWords);
  const std::optional<size_t> main = MainClause(clauseWords, clauses);
  if (main) predicate = clauses[*main].Verb;
  if (predicate) {
    // The copula's tag: a subject in the nominative and no object.
    std::string verbTags =
        tags[*predicate].rfind("v:", 0) == 0 ? tags[*predicate].substr(2) : std::string("a;");

    for (char& c : verbTags) {
      if (c == ';') c = ',';
    }
    const std::vector<std::string_view> verbTagItems = CommaFields(verbTags);
    const std::string tag = verbTagItems.empty() ? std::string() : std::string(verbTagItems[0]);
    std::vector<bool> inClause(tags.size(), false);
    for (size_t w : clauses[*main].Words) inClause[w] = true;
    std::vector<std::string> cases(tags.size());
    for (size_t w = 0; w < tags.size(); ++w) {
      if (inClause[w] && !NominalStandsApart(*this, enclitics, readingsOf(words.Items[w]))) {
        cases[w] = RoleCases(words.Items[w], tags[w], readingsOf(words.Items[w]),
                             clauseWords[w].GuessedVerb);
        // A word the lexicon does not know in -sa before a coordinator is the full form of
        // the dative or the genitive, as the first of two nouns has it (futlarsa da
        // instruments).
        if (tags[w] == "0:" && w + 1 < tags.size() && clauseWords[w + 1].Coordinator &&
            words.Items[w].size() > 4 && words.Items[w].ends_with("sa")) {
          const std::string_view shorter(words.Items[w].data(), words.Items[w].size() - 1);
          cases[w] = RoleCases(shorter, tags[w], {}, false);
        }
        // A genitive in -is after a consonant, or a word the lexicon does not know of that
        // shape, belongs to the noun after it (grubaxis mzareuli); with no noun after it, it
        // is the dative of a name in -i (sofis ar dasWirdeboda, sofis ki uSvela).
        if (cases[w].empty() && !clauseWords[w].GuessedVerb && !clauseWords[w].Verb &&
            BareGenitiveShape(words.Items[w]) && OnlyGenitive(readingsOf(words.Items[w])) &&
            (w + 1 == tags.size() || (!inClause[w + 1] && !clauseWords[w + 1].MarkBefore) ||
             clauseWords[w + 1].Verb || NoNounAfter(words.Items[w + 1])))
          cases[w] = "c";
      }
      // The first half of a word joined by a hyphen (me-15, el-fosta) is no word of its
      // own: the last half carries the case.
      if (w > 0 && marks.size() == tags.size() && marks[w] == '=') {
        cases[w - 1].clear();
        // A bare case ending after the hyphen (k-m, nato-s, ro-ro-ro-s: the endings of an
        // abbreviation, a letter or a foreign word) gives the word its case.
        const std::string& half = words.Items[w];
        if (inClause[w] && half.size() <= 3 && readingsOf(half).empty()) {
          const std::string letter = CaseOfEnding(half);
          if (letter == "a" || letter == "b" || letter == "c") cases[w] = letter;
        }
      }
    }
    // A modifier before the head of its noun phrase belongs to that phrase (Cemi megobari,
    // did saxls, saxlis karebi, Ria fanjridan): the phrase ends in its noun, and its
    // other words fill no role. A modifier in a case agrees with its noun (a word in
    // another case begins a phrase of its own: gogonam kaci). A word without analyses is
    // read by the shape of its ending.
    // A verb that links its subject to a noun in the same case (es kaci eqimi aris, bavSvi
    // eqimi gaxda): two nominatives side by side are then two phrases.
    static constexpr std::string_view kLinkingVerbs[] = {"yofna", "gaxdoma", "xdena", "darCena",
                                                         "rCena", "Cena",    "Tvla",  "gamodgma"};
    const std::vector<WordAnalysis>& predicateReadings = readingsOf(words.Items[*predicate]);
    const bool copulaPredicate = tags[*predicate].rfind("v:", 0) != 0;
    const bool linking =
        copulaPredicate ||
        std::any_of(predicateReadings.begin(), predicateReadings.end(), [](const WordAnalysis& r) {
          return r.Upos == "AUX" || std::find(std::begin(kLinkingVerbs), std::end(kLinkingVerbs),
                                              r.Lemma) != std::end(kLinkingVerbs);
        });
    std::vector<std::string> phraseCases(tags.size());  // of the noun an attached word is before
    std::vector<bool> attached(tags.size(), false);
    for (size_t w = tags.size(); w-- > 0;) {
      if (!inClause[w] || w + 1 >= tags.size() || !inClause[w + 1]) continue;
      // Adjectives in a row set off by commas qualify the noun after the last of them
      // (uzarmazari, didTava, mxarbeWiani jini).
      if (clauseWords[w + 1].MarkBefore) {
        // A word the lexicon lacks counts by the shape of its ending (didTava, mxarbeWiani).
        const auto adjective = [&](size_t at) {
          const std::string& word = words.Items[at];
          const std::vector<WordAnalysis>& readings = readingsOf(word);
          if (!readings.empty()) return FirstIs(readings, "ADJ");
          if (tags[at] != "0:" || word.size() > kLongestWord) return false;
          const std::vector<WordAnalysis> guesses = GuessReadings(word);
          return std::any_of(guesses.begin(), guesses.end(),
                             [](const WordAnalysis& r) { return r.Upos == "ADJ"; });
        };
        const bool series = marks.size() == tags.size() && marks[w + 1] == ',' && attached[w + 1] &&
                            ClosedWordReadings(words.Items[w]).empty() && adjective(w) &&
                            adjective(w + 1);
        if (!series) continue;
      }
      const std::string& word = words.Items[w];
      const std::string& next = words.Items[w + 1];
      // The noun of a postposition written apart (sikvdilis Semdeg, Sens win) is none of
      // the verb's; rogorc stands before its noun.
      const std::span<const ClosedWord> nextClosed = ClosedWordReadings(next);
      // It heads a phrase of its own, which the genitives and modifiers before it join
      // (didi saxlis aSenebis Semdeg).
      if (next != "rogorc" && std::any_of(nextClosed.begin(), nextClosed.end(),
                                          [](const ClosedWord& c) { return c.Upos == "ADP"; })) {
        cases[w].clear();
        attached[w] = true;
        phraseCases[w].clear();
        continue;
      }
      const std::vector<WordAnalysis>& readings = readingsOf(word);
      const std::span<const ClosedWord> closed = ClosedWordReadings(word);
      // A participle that is a noun too (gakveTili "lesson") heads the phrase where no
      // noun follows it (bolo gakveTili damTavrda).
      const auto nounAtEnd = [&] {
        const std::vector<WordAnalysis>& after = readingsOf(next);
        if (after.empty() || after.front().Feat("VerbForm") != "Part" ||
            std::none_of(after.begin(), after.end(), [](const WordAnalysis& r) {
              const std::string_view c = r.Feat("Case");
              return r.Upos == "NOUN" && (c == "Nom" || c == "Erg" || c == "Dat" || c == "Gen");
            }))
          return false;
        const std::vector<WordAnalysis>& before = readingsOf(word);
        const std::span<const ClosedWord> closedBefore = ClosedWordReadings(word);
        if (!(closedBefore.empty()
                  ? Modifier(before)
                  : closedBefore.front().Upos == "DET" || closedBefore.front().Upos == "ADJ" ||
                        closedBefore.front().Upos == "NUM" ||
                        closedBefore.front().Feats.find("PronType=Dem") != std::string_view::npos))
          return false;
        const size_t then = w + 2;
        return then == tags.size() || !inClause[then] || clauseWords[then].MarkBefore ||
               clauseWords[then].Verb ||
               !NounLike(readingsOf(words.Items[then]), words.Items[then]);
      };
      const bool head =
          !clauseWords[w + 1].Verb && (NounLike(readingsOf(next), next) || nounAtEnd());
      // A determiner before a nominal word (yovelive danarCenze, yvela axal) belongs to it;
      // yvelaferi "everything" stands for a noun (yvelafers Semdegisatvis debs).
      if (!closed.empty() && closed.front().Upos == "DET" && closed.front().Lemma != "yvelaferi" &&
          !clauseWords[w + 1].Verb) {
        const std::vector<WordAnalysis>& after = readingsOf(next);
        if (!after.empty() && (after.front().Upos == "NOUN" || after.front().Upos == "PROPN" ||
                               after.front().Upos == "ADJ" || after.front().Upos == "NUM")) {
          cases[w].clear();
          if (!head && !attached[w + 1]) continue;
        }
      }
      // A noun after an adjective in the vocative is the one spoken to (Zvirfaso sofi).
      if (head && !readings.empty() && readings.front().Feat("Case") == "Voc") {
        cases[w].clear();
        cases[w + 1].clear();
        continue;
      }
      // A pronoun in a case (is, es, man) is no modifier, a caseless one (am, im), a
      // possessive, a demonstrative declined as an adjective (iseTi, amdeni) or one of
      // "the same" before its noun in any case (amave kiTxvebs, imave dros) is; a word
      // without analyses only right before its noun, in its case.
      bool modifier = false;
      if (!closed.empty()) {
        const std::string_view feats = closed.front().Feats;
        const std::string_view upos = closed.front().Upos;
        modifier = upos == "NUM" || upos == "DET" || upos == "ADJ" ||
                   feats.find("Poss=Yes") != std::string_view::npos ||
                   (upos == "PRON" && feats.find("Case=") == std::string_view::npos &&
                    feats.find("Person=") == std::string_view::npos) ||
                   (upos == "PRON" && feats.find("PronType=Dem") != std::string_view::npos &&
                    (closed.front().Lemma.ends_with('i') || word.ends_with("ave"))) ||
                   // raRac wigni, ra saqme: "some", "what" before their noun.
                   (upos == "PRON" && head &&
                    (feats.find("PronType=Ind") != std::string_view::npos ||
                     feats.find("PronType=Int") != std::string_view::npos));
      } else if (!readings.empty()) {
        modifier = Modifier(readings);
        // A verb form that is an adjective too is the adjective before a noun
        // (usiamovno eWvi).
        if (!modifier && clauseWords[w].AlsoNominal && head) {
          std::vector<WordAnalysis> nominal;
          for (const WordAnalysis& r : readings) {
            if (r.Upos != "VERB" && r.Upos != "AUX") nominal.push_back(r);
          }
          modifier = Modifier(nominal);
        }
      } else {
        const std::string& nextCases = head ? cases[w + 1] : phraseCases[w + 1];
        modifier = (head || attached[w + 1]) && !cases[w].empty() && cases[w] == nextCases &&
                   word.size() <= kLongestWord && Modifier(GuessReadings(word));
      }
      // Of two nouns side by side in the nominative or the ergative, the first belongs to
      // the second (sisxami dila, sofi amundseni, sarkeSi myofi gogona): no verb but a
      // linking one has two arguments in either case, and the modifiers of Georgian come
      // before their noun. (So do two words that the lexicon does not know, read as nouns
      // by their endings: a first name and a family name, erika koxuti.)
      if (!modifier && !linking && closed.empty() &&
          (readings.empty() ? word.size() <= kLongestWord && !clauseWords[w].GuessedVerb
                            : NounLike(readings, word)) &&
          (cases[w] == "a" || cases[w] == "b") && (head || attached[w + 1])) {
        const std::string& nextCases = attached[w + 1] ? phraseCases[w + 1] : cases[w + 1];
        modifier = nextCases.find(cases[w][0]) != std::string::npos;
      }
      // A given name before a family name keeps the form of the nominative, or its bare
      // stem, in every case (nika beriZem, giorgi xuciSvils): it belongs to the name after
      // it, which the lexicon knows as a person's name or does not know at all.
      const auto person = [&](const std::string& name) {
        return FirstIs(readingsOf(name), "PROPN") && labelledPerson(name);
      };
      const bool givenName = !modifier && head && closed.empty() &&
                             (cases[w].empty() || cases[w] == "a") && person(word) &&
                             (readingsOf(next).empty() || person(next));
      modifier = modifier || givenName;
      if (!head && !attached[w + 1]) continue;
      const std::string& nounCases = head ? cases[w + 1] : phraseCases[w + 1];
      // An adjective of a vowel stem keeps its form in every case (patara saxls).
      const bool invariant = cases[w] == "a" && !readings.empty() && Vowel(word.back());
      // A stem in -o has one form for the dative and the genitive: before its noun, or
      // before a genitive of its phrase, it is the genitive that qualifies it (wyaros wyali,
      // biuros TanamSromeli, Jolos buCqebis ukan).
      const auto hasGenitive = [](const std::vector<WordAnalysis>& rs) {
        return std::any_of(rs.begin(), rs.end(),
                           [](const WordAnalysis& r) { return r.Feat("Case") == "Gen"; });
      };
      const std::vector<WordAnalysis>& nextReadings = readingsOf(next);
      const bool beforeGenitive = !head && hasGenitive(nextReadings);
      // A word the lexicon lacks in -os or -us is read so too.
      const std::string_view unparticled = WithoutParticle(word);
      const bool vowelStemGenitive = readings.empty() && closed.empty() && tags[w] == "0:" &&
                                     unparticled.size() > 3 &&
                                     (unparticled.ends_with("os") || unparticled.ends_with("us"));
      const bool genitive = (head || (attached[w + 1] && beforeGenitive)) &&
                            (hasGenitive(readings) || vowelStemGenitive);
      if (genitive && closed.empty()) modifier = true;
      // A genitive qualifier takes a modifier without a case or in the nominative's form
      // (didi saxlis), not one in the ergative or dative (dabrunebuls gazeTebis yuTSi:
      // the dative stands for a noun of its own).
      const bool bareHead = nounCases.empty() && (!beforeGenitive || cases[w].empty() ||
                                                  cases[w].find('a') != std::string::npos);
      const bool agrees = cases[w].empty() || bareHead || invariant || genitive || givenName ||
                          cases[w].find_first_of(nounCases) != std::string::npos;
      // A demonstrative before a noun in its case is its determiner (es kaci, is wigni).
      const bool determiner = (word == "es" || word == "is" || word == "ege") &&
                              nounCases.find('a') != std::string::npos;
      attached[w] = (modifier && agrees) || determiner;
      if (!attached[w]) continue;
      phraseCases[w] = nounCases;
      cases[w].clear();
    }
    // With a linking verb an adjective in the nominative is what the subject is or
    // becomes (gaognebuli darCa, Soreuli xdeboda), not the subject.
    if (linking) {
      for (size_t w = 0; w < tags.size(); ++w) {
        const std::vector<WordAnalysis>& readings = readingsOf(words.Items[w]);
        if (readings.empty() || readings.front().Upos != "ADJ" ||
            !ClosedWordReadings(words.Items[w]).empty())
          continue;
        if (const size_t at = cases[w].find('a'); at != std::string::npos) cases[w].erase(at, 1);
      }
    }
    // Nouns joined by a coordinator in a common case (deda da mama, Cemi megobari da misi
    // Svilebi) are one argument, plural, which the first of them stands for.
    std::vector<size_t> standsFor(tags.size());
    std::vector<bool> coordinated(tags.size(), false);
    for (size_t w = 0; w < tags.size(); ++w) standsFor[w] = w;
    for (size_t c = 1; c + 1 < tags.size(); ++c) {
      if (!inClause[c] || !clauseWords[c].Coordinator || !inClause[c - 1]) continue;
      size_t first = standsFor[c - 1];
      size_t next = c + 1;
      while (next + 1 < tags.size() && inClause[next] && attached[next]) ++next;
      if (!inClause[next] || cases[first].empty() ||
          cases[first].find_first_of(cases[next]) == std::string::npos)
        continue;
      // The nouns in the same case that commas set off before the first are the list's
      // first members (deda, mama da Svili): the first of them stands for all.
      while (first > 0 && marks.size() == tags.size() && marks[first] == ',' &&
             inClause[first - 1] && !attached[first - 1] && !cases[first - 1].empty() &&
             cases[first - 1].find_first_of(cases[first]) != std::string::npos &&
             NounLike(readingsOf(words.Items[first - 1]), words.Items[first - 1])) {
        cases[first].clear();
        standsFor[first] = first - 1;
        --first;
      }
      cases[next].clear();
      standsFor[next] = first;
      coordinated[first] = true;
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
    // A role that every reading gives the third person is no personal pronoun of the
    // first or second (Cven araferi gvakvirvebs: araferi the subject).
    struct PersonWords {
      std::vector<std::string_view> Only;  // the pronouns that may fill it; empty for any word
      bool NoSpeech = false;               // ... but me, Sen, Cven, Tqven
    };
    const auto speechPronouns = [&](std::string_view role) {
      PersonWords words;
      bool allSpeech = true;
      bool allThird = true;
      bool any = false;
      for (const WordAnalysis& r : readings) {
        if (r.Upos != "VERB" && r.Upos != "AUX") continue;
        any = true;
        const std::string_view person = r.Feat("Person[" + std::string(role) + "]");
        const std::string_view number = r.Feat("Number[" + std::string(role) + "]");
        allThird = allThird && person == "3";
        if (person != "1" && person != "2") {
          allSpeech = false;
          continue;
        }
        const bool first = person == "1";
        if (number != "Plur") words.Only.push_back(first ? "me" : "Sen");
        if (number != "Sing") words.Only.push_back(first ? "Cven" : "Tqven");
      }
      if (!allSpeech) words.Only.clear();
      words.NoSpeech = any && allThird;
      return words;
    };
    const PersonWords subjectWords = speechPronouns("subj");
    // A third-person plural subject where every verb reading of the predicate asks for
    // one (a singular verb may have a plural subject of things: xeebi izrdeba).
    bool pluralSubject = false;
    bool otherSubject = false;
    for (const WordAnalysis& r : readingsOf(verb)) {
      if (r.Upos != "VERB" && r.Upos != "AUX") continue;
      const bool plural = r.Feat("Person[subj]") == "3" && r.Feat("Number[subj]") == "Plur";
      pluralSubject = pluralSubject || plural;
      otherSubject = otherSubject || !plural;
    }
    const std::string_view subjectNumber = pluralSubject && !otherSubject ? "Plur" : "";
    const PersonWords objectWords = speechPronouns("obj");
    const PersonWords indirectWords = speechPronouns("io");
    // The first word in sentence order with the case letter that none of the roles holds
    // (and, when the verb's person asks for it, one of the pronouns).
    // The words of the predicate's own piece come first: a piece set off by commas that
    // joined its clause (kargi ra, sofi, ar ginda aseTi laparaki) gives a role only where
    // the predicate's piece has no word for it (mas, erikas, gamoarCev).
    std::vector<bool> ownPiece(tags.size(), false);
    {
      size_t begin = *predicate;
      while (begin > 0 && !clauseWords[begin].MarkBefore) --begin;
      for (size_t w = begin; w < tags.size() && (w == begin || !clauseWords[w].MarkBefore); ++w)
        ownPiece[w] = true;
    }
    const auto firstWith = [&](char letter, std::initializer_list<Role> taken,
                               const PersonWords& persons, std::string_view number = {}) -> Role {
      static constexpr std::string_view kSpeech[] = {"me", "Sen", "Cven", "Tqven"};
      const std::vector<std::string_view>& pronouns = persons.Only;
      for (size_t at = 0; at < 2 * tags.size(); ++at) {
        const size_t w = at % tags.size();
        if ((at < tags.size()) != ownPiece[w]) continue;
        if (cases[w].find(letter) == std::string::npos) continue;
        if (!number.empty() && !coordinated[w] && !HasNumber(readingsOf(words.Items[w]), number))
          continue;
        if (!pronouns.empty() &&
            std::find(pronouns.begin(), pronouns.end(), words.Items[w]) == pronouns.end())
          continue;
        if (persons.NoSpeech &&
            std::find(std::begin(kSpeech), std::end(kSpeech), words.Items[w]) != std::end(kSpeech))
          continue;
        bool free = true;
        for (const Role& role : taken) free = free && role != w;
        if (free) return w;
      }
      return std::nullopt;
    };
    // The roles one tag of the predicate gives.
    struct TagRoles {
      Role Subject, DirectObject, IndirectObject;
    };
    // codna "to know" (vici, icoda) has its subject in the ergative and its object in the
    // nominative in every series, as no other verb does: the case table's rule of the
    // series gives them the nominative and the dative.
    const std::vector<WordAnalysis>& verbReadings = readingsOf(verb);
    const auto verbal = [](const WordAnalysis& r) { return r.Upos == "VERB" || r.Upos == "AUX"; };
    const bool ergativeSubject =
        std::any_of(verbReadings.begin(), verbReadings.end(), verbal) &&
        std::all_of(verbReadings.begin(), verbReadings.end(),
                    [&](const WordAnalysis& r) { return !verbal(r) || r.Lemma == "codna"; });
    // A personal pronoun (mas, maT, me ...) names a person, as a noun of persons does.
    const auto personalPronoun = [&](size_t w) {
      const std::span<const ClosedWord> closed = ClosedWordReadings(words.Items[w]);
      return !closed.empty() && closed.front().Upos == "PRON" &&
             closed.front().Feats.find("PronType=Prs") != std::string_view::npos;
    };
    const auto namesPerson = [&](size_t w) {
      return personalPronoun(w) || labelledPerson(words.Items[w]);
    };
    const auto rolesOf = [&](std::string_view tag) {
      TagRoles r;
      if (!tag.empty()) {
        const char subjectCase = ergativeSubject ? 'b' : tag[0];
        // Of the words in the subject's case, one of the verb's number first.
        if (!subjectNumber.empty())
          r.Subject = firstWith(subjectCase, {predicate}, subjectWords, subjectNumber);
        if (!r.Subject) r.Subject = firstWith(subjectCase, {predicate}, subjectWords);
      }
      if (tag.size() == 2) {
        const bool indirect = tag[1] == 'f';
        const Role object =
            firstWith(tag[1] == 'd' || ergativeSubject ? 'a' : 'c', {r.Subject, predicate},
                      indirect ? indirectWords : objectWords);
        (indirect ? r.IndirectObject : r.DirectObject) = object;
      }
      if (tag.size() == 3) {
        r.DirectObject =
            firstWith(tag[1] == 'd' ? 'a' : 'c',
                      {r.Subject, predicate, r.DirectObject, r.IndirectObject}, objectWords);
        r.IndirectObject =
            firstWith('c', {r.Subject, predicate, r.DirectObject, r.IndirectObject}, indirectWords);
        // The one dative of a verb of three persons is the indirect object where it names
        // a person, to or for whom it is done (deda Svils uxsnis, mas ubiZgebs); a thing is
        // the direct object (deda arCevans sTavazobs).
        if (tag[1] == 'e' && tag[2] == 'f' && r.DirectObject && !r.IndirectObject &&
            namesPerson(*r.DirectObject))
          std::swap(r.DirectObject, r.IndirectObject);
        if (tag[1] == 'e' && tag[2] == 'f' && r.DirectObject && r.IndirectObject) {
          // A person is a living being too.
          const auto living = [&](size_t w) {
            return personalPronoun(w) ||
                   DescribeWord(words.Items[w]).find("sulieri") != std::string::npos;
          };
          const bool personFirst = namesPerson(*r.DirectObject);
          const bool personSecond = namesPerson(*r.IndirectObject);
          const bool animateFirst = living(*r.DirectObject);
          const bool animateSecond = living(*r.IndirectObject);
          const bool persons = personFirst && personSecond;
          if (persons) std::swap(r.DirectObject, r.IndirectObject);
          const bool animate = animateFirst && animateSecond;
          if (animate) std::swap(r.DirectObject, r.IndirectObject);
          // Where the labels say nothing of both, the one that names a person, else a
          // living being, is the indirect object (erika argumentebs dedas umtkicebs);
          // else the order of the clause tells: the indirect object stands before the
          // direct one (deda Svils wigns aZlevs).
          if (!persons && !animate) {
            const bool first = personFirst != personSecond     ? personFirst
                               : animateFirst != animateSecond ? animateFirst
                                                               : true;
            if (first) std::swap(r.DirectObject, r.IndirectObject);
          }
        }
      }
      return r;
    };
    // The predicate's first tag, unless it finds no subject in the clause and another of
    // its readings does (the first tag is only the first in collation order). An empty
    // first tag asks for no role at all.
    TagRoles chosen = rolesOf(tag);
    for (std::string_view other : verbTagItems) {
      if (chosen.Subject || tag.empty()) break;
      if (other.starts_with("v:")) {
        const TagRoles r = rolesOf(other.substr(2));
        if (r.Subject) chosen = r;
      }
    }
    // A dative that no role of the tag takes is the indirect object of a relative verb
    // (qals Sexeda, saaTs daxeda, yvelafers veCveviT, Svils gadasca): the verb rows do not
    // mark every verb whose series gives it one.
    // A medial verb's dative is what it is about, its direct object (ras fiqrob?): the
    // likeliest verbal reading of the predicate decides.
    const auto firstVerbal = std::find_if(verbReadings.begin(), verbReadings.end(), verbal);
    const bool medial = firstVerbal != verbReadings.end() && firstVerbal->Feat("Voice") == "Mid";
    // Beside an ergative or dative subject (the aorist, the perfect) it is the nominative,
    // as a transitive verb's (bavSvma fexburTi iTamaSa, biliki gairbina).
    // Only a word of the predicate's own piece is taken so, and no span of time (iares
    // mravali dRe "they walked for many days").
    if (medial && !chosen.DirectObject && !chosen.IndirectObject && !tag.empty()) {
      chosen.DirectObject =
          firstWith(tag[0] == 'a' ? 'c' : 'a', {chosen.Subject, predicate}, objectWords);
      if (chosen.DirectObject && tag[0] != 'a') {
        const std::vector<WordAnalysis>& object = readingsOf(words.Items[*chosen.DirectObject]);
        if (!ownPiece[*chosen.DirectObject] ||
            (!object.empty() && IsTimeNoun(object.front().Lemma)))
          chosen.DirectObject.reset();
      }
    }
    if (!chosen.IndirectObject && !tag.empty() && objectWords.Only.empty()) {
      chosen.IndirectObject =
          firstWith('c', {chosen.Subject, predicate, chosen.DirectObject}, indirectWords);
      // Of two datives the one that names a person is the indirect object (deda mas
      // CanTas glejs, "tears the bag from her").
      if (chosen.IndirectObject && chosen.DirectObject &&
          cases[*chosen.DirectObject].find('c') != std::string::npos &&
          namesPerson(*chosen.DirectObject) && !namesPerson(*chosen.IndirectObject))
        std::swap(chosen.DirectObject, chosen.IndirectObject);
    }
    // Beside an indirect object of the first or second person that no word names, a
    // dative is the direct object (ras geubnebian?).
    if (!chosen.IndirectObject && !chosen.DirectObject && !indirectWords.Only.empty())
      chosen.DirectObject =
          firstWith('c', {chosen.Subject, predicate, chosen.IndirectObject}, objectWords);
    subject = chosen.Subject;
    directObject = chosen.DirectObject;
    indirectObject = chosen.IndirectObject;
  }
  return roles;
}

std::string TGeorgian::SentenceRoles::RoleWord(size_t word) const {
  size_t first = word;
  while (first > 0 && first < JoinedToBefore.size() && JoinedToBefore[first]) --first;
  std::string text;
  for (size_t w = first; w <= word; ++w) {
    if (w > first) text += '-';
    text += Words.Items[w];
  }
  return text;
}

std::string TGeorgian::CheckSentence(int32_t kind, std::string_view sentence) {
  const SentenceRoles roles = AnalyseSentence(sentence);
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
      if (role) text += std::string(label) + "\t" + roles.RoleWord(*role) + ",";
    };
    line("Semasmeneli:", predicate);
    line("qvemdebare: ", subject);
    line("pir_damateba:", directObject);
    line("ir_damateba:", indirectObject);
  }
  return text;
}

}  // namespace zelvorin
