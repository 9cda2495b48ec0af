// Readings of a word as values (see word_analysis.h): the accepted cuts of the word, the
// stem row or the verb rows behind each, the case row of a nominal ending and the
// FormCode of a verb form, turned into UD parts of speech, lemmas and features.
#include "engine/word_analysis.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/closed_words.h"
#include "engine/georgian.h"
#include "text/json.h"
#include "text/utf8.h"

namespace zelvorin {

namespace {

using Feats = std::vector<std::pair<std::string, std::string>>;

constexpr std::array<std::string_view, 13> kScreeveNames = {"",
                                                            "present",
                                                            "imperfect",
                                                            "present-subjunctive",
                                                            "future",
                                                            "conditional",
                                                            "future-subjunctive",
                                                            "aorist",
                                                            "optative",
                                                            "imperative",
                                                            "perfect",
                                                            "pluperfect",
                                                            "perfect-subjunctive"};

// Tense and Mood of each screeve, as the Georgian treebanks write them.
struct TenseMood {
  std::string_view Tense, Mood;
};
constexpr std::array<TenseMood, 13> kTenseMood = {{{"", ""},
                                                   {"Pres", "Ind"},
                                                   {"Imp", "Ind"},
                                                   {"Pres", "Sub"},
                                                   {"Fut", "Ind"},
                                                   {"Pres", "Cnd"},
                                                   {"Fut", "Sub"},
                                                   {"Past", "Ind"},
                                                   {"Past", "Sub"},
                                                   {"", "Imp"},
                                                   {"PastPerf", "Ind"},
                                                   {"Pqp", "Ind"},
                                                   {"PastPerf", "Sub"}}};

// The case letters of the case table's codes (a nominative ... g vocative).
constexpr std::array<std::string_view, 7> kCases = {"Nom", "Erg", "Dat", "Gen",
                                                    "Ins", "Ess", "Voc"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// UD orders the features of a token by name, case aside.
void SortFeats(Feats& feats) {
  std::stable_sort(feats.begin(), feats.end(), [](const auto& a, const auto& b) {
    return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(),
                                        b.first.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
  });
}

void Add(Feats& feats, std::string_view name, std::string_view value) {
  if (!value.empty()) feats.emplace_back(std::string(name), std::string(value));
}

// "Name=Value|Name=Value" into feats.
void AddFeatsText(Feats& feats, std::string_view text) {
  while (!text.empty()) {
    const size_t bar = std::min(text.find('|'), text.size());
    const std::string_view item = text.substr(0, bar);
    const size_t equals = item.find('=');
    if (equals != std::string_view::npos)
      Add(feats, item.substr(0, equals), item.substr(equals + 1));
    text.remove_prefix(std::min(bar + 1, text.size()));
  }
}

// Person and number of a person digit (1 to 3 the singular persons, 4 to 6 the plural).
void AddPerson(Feats& feats, std::string_view role, int digit, bool withNumber = true) {
  if (digit < 1 || digit > 6) return;
  Add(feats, "Person[" + std::string(role) + "]",
      std::string(1, static_cast<char>('0' + (digit - 1) % 3 + 1)));
  if (withNumber) Add(feats, "Number[" + std::string(role) + "]", digit <= 3 ? "Sing" : "Plur");
}

// The features that the screeve gives a finite form.
void AddScreeve(Feats& feats, int screeve, bool preverb) {
  Add(feats, "VerbForm", "Fin");
  Add(feats, "Screeve", kScreeveNames[static_cast<size_t>(screeve)]);
  Add(feats, "Tense", kTenseMood[static_cast<size_t>(screeve)].Tense);
  Add(feats, "Mood", kTenseMood[static_cast<size_t>(screeve)].Mood);
  // The present series is imperfective; the preverb makes the future and aorist series
  // perfective. The perfect series is left without aspect.
  if (screeve <= 3) Add(feats, "Aspect", "Imp");
  if (screeve >= 4 && screeve <= 9 && preverb) Add(feats, "Aspect", "Perf");
}

// The features of a FormCode: voice, version, screeve, the two person digits. The
// digits name the subject and the object; the perfect series of a transitive verb
// and the indirect verbs invert them (the dative person is the subject), and the
// relative version of an intransitive verb adds an indirect object. Empty for a code
// whose voice, version or screeve is no digit.
std::optional<Feats> VerbFeats(std::string_view code, bool preverb, bool indirect) {
  if (code.size() < 7) return std::nullopt;
  for (size_t p = 0; p < 4; ++p) {
    if (!IsDigit(code[p])) return std::nullopt;
  }
  const int voice = code[0] - '0';
  const int version = code[1] - '0';
  const int screeve = 10 * (code[2] - '0') + (code[3] - '0');
  if (screeve < 1 || screeve > 12) return std::nullopt;
  const int first = IsDigit(code[4]) ? code[4] - '0' : 0;
  const int second = IsDigit(code[5]) ? code[5] - '0' : 0;
  Feats feats;
  AddScreeve(feats, screeve, preverb);
  if (voice == 1) {
    Add(feats, "Voice", "Act");
    if (screeve >= 10) {
      AddPerson(feats, "subj", second);
      AddPerson(feats, "obj", first);
    } else {
      AddPerson(feats, "subj", first);
      AddPerson(feats, "obj", second);
      if (version == 3) AddPerson(feats, "io", 3, false);
    }
  } else if (voice == 2 || voice == 3) {
    if (indirect) {
      Add(feats, "Voice", "Inv");
      AddPerson(feats, "subj", second);
      AddPerson(feats, "obj", first);
    } else {
      Add(feats, "Voice", voice == 2 ? "Pass" : "Mid");
      AddPerson(feats, "subj", first);
      if (version == 3) AddPerson(feats, "io", second, false);
    }
  }
  SortFeats(feats);
  return feats;
}

// The conjugation class of a VerbRoots row: an optional paradigm letter, the voice digit,
// the version vowel (0 none) and the thematic suffix.
std::string_view ThematicSuffix(std::string_view conjugationClass) {
  size_t p = 0;
  while (p < conjugationClass.size() && !IsDigit(conjugationClass[p])) ++p;
  return p + 2 <= conjugationClass.size() ? conjugationClass.substr(p + 2) : std::string_view();
}

// The verbal noun of a verb whose row names none: preverb, root and the masdar ending
// that goes with the thematic suffix (wer-s: wera, keT-eb-s: keTeba, xat-av-s: xatva).
std::string GuessVerbalNoun(std::string_view preverb, std::string_view root,
                            std::string_view conjugationClass) {
  const std::string_view suffix = ThematicSuffix(conjugationClass);
  std::string noun = std::string(preverb) + std::string(root);
  if (suffix == "eb" || suffix == "deb") return noun + "eba";
  if (suffix == "ob") return noun + "oba";
  if (suffix == "av") return noun + "va";
  if (suffix == "am") return noun + "ma";
  if (suffix == "ev") return noun + "eva";
  if (suffix == "op") return noun + "opa";
  return noun + "a";
}

// The stem type of a stem class: the class without its group digits (k, km, a, aS ...).
std::string_view StemType(std::string_view stemClass) {
  size_t end = stemClass.size();
  while (end > 0 && IsDigit(stemClass[end - 1])) --end;
  return stemClass.substr(0, end);
}

bool HasStem(const TGeorgian& engine, std::string_view type, std::string_view stem) {
  for (const char* group : {"1", "0", "2", "3"}) {
    const std::string key =
        std::string(type) + group + "," + std::to_string(stem.size()) + "," + std::string(stem);
    if (!engine.StemQualification(key).empty()) return true;
  }
  return false;
}

// Whether the stems of the type take the nominative ending -i (the consonant stems).
bool TakesNominativeI(const TGeorgian& engine, std::string_view type) {
  const std::vector<std::string_view> classes = CommaFields(engine.FindEnding("_i"));
  return std::any_of(classes.begin() + (classes.empty() ? 0 : 1), classes.end(),
                     [&](std::string_view c) { return StemType(c) == type; });
}

// The nominative singular of a nominal stem of the class.
std::string NominalLemma(const TGeorgian& engine, std::string_view stemClass,
                         std::string_view root) {
  const std::string_view type = StemType(stemClass);
  const std::string stem(root);
  if (type == "aS") return stem + "a";
  if (type == "eS") return stem + "e";
  if (type == "km") {
    // The syncopated stem lost the vowel before its last consonant (megobr: megobar-i,
    // fanjr: fanjara): the full stem puts it back where the lexicon knows it.
    for (size_t at = stem.size(); at-- > 1;) {
      for (char vowel : {'a', 'e', 'o', 'u', 'i'}) {
        const std::string full = stem.substr(0, at) + vowel + stem.substr(at);
        if (HasStem(engine, "k", full)) return full + "i";
        if (HasStem(engine, "aS", full) || HasStem(engine, "a", full + "a")) return full + "a";
        if (HasStem(engine, "eS", full) || HasStem(engine, "e", full + "e")) return full + "e";
      }
    }
    return stem + "i";
  }
  // The vowel stems are their own nominative.
  return TakesNominativeI(engine, type) ? stem + "i" : stem;
}

// Case and number of a nominal ending from the case table's code.
void AddCase(const TGeorgian& engine, Feats& feats, std::string_view ending,
             std::string_view stemType) {
  if (ending.empty()) {
    // The bare vowel stem is the nominative; the bare consonant stem is the truncated
    // form a modifier takes, which the case of its noun decides.
    if (stemType != "k" && stemType != "km") {
      Add(feats, "Case", "Nom");
      Add(feats, "Number", "Sing");
    }
    return;
  }
  const int row = engine.FindCaseRow(ending);
  if (row < 0) return;
  const std::vector<std::string_view> fields =
      CommaFields(engine.CaseTable.Items[static_cast<size_t>(row)]);
  if (fields.size() < 2 || fields[1].empty()) return;
  const std::string_view code = fields[1];
  if (code[0] >= 'a' && code[0] <= 'g')
    Add(feats, "Case", kCases[static_cast<size_t>(code[0] - 'a')]);
  Add(feats, "Number", code.find('m') != std::string_view::npos ? "Plur" : "Sing");
}

// What a qualification code of a stem says of its part of speech: the UPOS of a class
// code, empty for the codes that only qualify one.
std::string_view ClassUpos(std::string_view code) {
  if (code == "ars" || code == "saw" || code == "saW") return "NOUN";
  if (code == "zed" || code == "miR") return "ADJ";
  if (code == "nac") return "PRON";
  if (code == "ric") return "NUM";
  if (code == "zms") return "ADV";
  if (code == "tan") return "ADP";
  if (code == "kav") return "CCONJ";
  if (code == "naw") return "PART";
  if (code == "sor") return "INTJ";
  if (code == "zmn") return "VERB";
  if (code == "abr" || code == "sem") return "X";
  return {};
}

bool Declines(std::string_view upos) {
  for (std::string_view c : {"NOUN", "PROPN", "ADJ", "PRON", "DET", "NUM"}) {
    if (upos == c) return true;
  }
  return false;
}

// The features and refinements that the qualifying codes give a reading of a class.
void Qualify(WordAnalysis& reading, std::string_view classCode,
             const std::vector<std::string_view>& codes) {
  const auto has = [&](std::string_view c) {
    return std::find(codes.begin(), codes.end(), c) != codes.end();
  };
  if (reading.Upos == "NOUN" && has("sak")) reading.Upos = "PROPN";
  if (classCode == "miR") Add(reading.Feats, "VerbForm", "Part");
  if (classCode == "saw" || classCode == "saW") Add(reading.Feats, "VerbForm", "Vnoun");
  if (classCode == "ric") {
    if (has("rdn")) Add(reading.Feats, "NumType", "Card");
    if (has("rig")) Add(reading.Feats, "NumType", "Ord");
    if (has("wil")) Add(reading.Feats, "NumType", "Frac");
  }
  if (classCode == "nac") {
    // Pronouns of totality are determiners in UD (yvela, yoveli).
    if (has("gan")) reading.Upos = "DET";
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kTypes = {
        {{"pir", "Prs"},
         {"Cvn", "Dem"},
         {"kit", "Int"},
         {"kkt", "Int"},
         {"mim", "Rel"},
         {"urt", "Rcp"},
         {"gan", "Tot"},
         {"gnu", "Ind"}}};
    for (const auto& [c, type] : kTypes) {
      if (has(c)) {
        Add(reading.Feats, "PronType", type);
        break;
      }
    }
    if (has("uar")) Add(reading.Feats, "PronType", "Neg");
    if (has("kut") || has("kkt")) Add(reading.Feats, "Poss", "Yes");
  }
}

std::vector<std::string_view> Codes(std::string_view qualification) {
  std::vector<std::string_view> codes;
  while (!qualification.empty()) {
    const size_t comma = std::min(qualification.find(','), qualification.size());
    if (comma > 0) codes.push_back(qualification.substr(0, comma));
    qualification.remove_prefix(std::min(comma + 1, qualification.size()));
  }
  return codes;
}

void AddPiece(std::vector<std::string>& pieces, std::string_view piece) {
  if (!piece.empty()) pieces.emplace_back(piece);
}

// The readings of a nominal cut: one for each class code of its stem row.
void NominalReadings(const TGeorgian& engine, const TGeorgian::AcceptedCut& cut,
                     std::vector<WordAnalysis>& out) {
  const TGeorgian::NounStemRow row = engine.NounStem(cut.Root, cut.Ending);
  if (row.Qualification.empty()) return;
  const std::vector<std::string_view> codes = Codes(row.Qualification);
  WordAnalysis base;
  base.Lemma = NominalLemma(engine, row.Class, cut.Root);
  base.Stem = std::string(cut.Root);
  AddPiece(base.Pieces, cut.Root);
  AddPiece(base.Pieces, cut.Ending);
  for (std::string_view code : codes) {
    const std::string label = engine.QualificationText(code);
    base.Labels.push_back(label.empty() ? std::string(code) : label);
  }
  AddCase(engine, base.Feats, cut.Ending, StemType(row.Class));
  bool any = false;
  for (std::string_view code : codes) {
    const std::string_view upos = ClassUpos(code);
    if (upos.empty()) continue;
    any = true;
    WordAnalysis reading = base;
    reading.Upos = std::string(upos);
    // Case and number belong to the declined classes only.
    if (!Declines(upos)) {
      std::erase_if(reading.Feats,
                    [](const auto& f) { return f.first == "Case" || f.first == "Number"; });
    }
    Qualify(reading, code, codes);
    SortFeats(reading.Feats);
    out.push_back(std::move(reading));
  }
  if (!any) {
    // A stem without a class code is a noun, as the lexicon's nominal rows are.
    base.Upos = "NOUN";
    Qualify(base, "ars", codes);
    SortFeats(base.Feats);
    out.push_back(std::move(base));
  }
}

// The readings of a verbal cut: one for each code of the rows that accept it.
void VerbReadings(const TGeorgian& engine, const TGeorgian::AcceptedCut& cut,
                  std::vector<WordAnalysis>& out) {
  engine.ForEachVerbRow(cut.Preverb, cut.Prefix, cut.Root, cut.Ending,
                        [&](std::string_view rootRow, std::string_view code) {
                          const std::vector<std::string_view> fields = CommaFields(rootRow);
                          // Paradigm letter n: the indirect verbs, whose dative person is the
                          // subject.
                          const bool indirect = fields[2].starts_with("n");
                          std::optional<Feats> feats =
                              VerbFeats(code, !fields[1].empty(), indirect);
                          if (!feats) return;
                          WordAnalysis reading;
                          reading.Lemma = fields.size() > 4 && !fields[4].empty()
                                              ? std::string(fields[4])
                                              : GuessVerbalNoun(fields[1], fields[0], fields[2]);
                          reading.Upos = reading.Lemma == "yofna" ? "AUX" : "VERB";
                          reading.Stem = std::string(fields[0]);
                          AddPiece(reading.Pieces, cut.Preverb);
                          AddPiece(reading.Pieces, cut.Prefix);
                          AddPiece(reading.Pieces, cut.Root);
                          AddPiece(reading.Pieces, cut.Ending);
                          reading.Labels.push_back(engine.QualificationText("zmn"));
                          reading.Feats = std::move(*feats);
                          out.push_back(std::move(reading));
                        });
}

// The readings of the closed-class table that the lexicon did not give.
void ClosedReadings(std::string_view word, const std::vector<WordAnalysis>& fromLexicon,
                    std::vector<WordAnalysis>& out) {
  for (const ClosedWord& entry : ClosedWordReadings(word)) {
    const bool given = std::any_of(fromLexicon.begin(), fromLexicon.end(), [&](const auto& r) {
      return r.Upos == entry.Upos && r.Lemma == entry.Lemma;
    });
    if (given) continue;
    WordAnalysis reading;
    reading.Upos = std::string(entry.Upos);
    reading.Lemma = std::string(entry.Lemma);
    reading.Stem = std::string(word);
    reading.Pieces.emplace_back(word);
    AddFeatsText(reading.Feats, entry.Feats);
    if (entry.Screeve >= 1 && entry.Screeve <= 12) {
      AddScreeve(reading.Feats, entry.Screeve, false);
      AddPerson(reading.Feats, "subj", entry.Subject);
    }
    SortFeats(reading.Feats);
    out.push_back(std::move(reading));
  }
}

bool SameReading(const WordAnalysis& a, const WordAnalysis& b) {
  return a.Upos == b.Upos && a.Lemma == b.Lemma && a.Pieces == b.Pieces && a.Feats == b.Feats;
}

}  // namespace

std::string_view WordAnalysis::Feat(std::string_view name) const {
  for (const auto& [n, v] : Feats) {
    if (n == name) return v;
  }
  return {};
}

std::string WordAnalysis::FeatsText() const {
  std::string text;
  for (const auto& [name, value] : Feats) {
    if (!text.empty()) text += '|';
    text += name + "=" + value;
  }
  return text.empty() ? std::string("_") : text;
}

bool IsClosedClass(std::string_view upos) {
  for (std::string_view c :
       {"PRON", "DET", "NUM", "ADP", "CCONJ", "SCONJ", "PART", "INTJ", "AUX"}) {
    if (upos == c) return true;
  }
  return false;
}

std::string_view ScreeveName(int screeve) {
  return screeve >= 1 && screeve <= 12 ? kScreeveNames[static_cast<size_t>(screeve)]
                                       : std::string_view();
}

std::vector<WordAnalysis> AnalyseWordValues(TGeorgian& engine, std::string_view word) {
  std::vector<WordAnalysis> lexical;
  for (const TGeorgian::AcceptedCut& cut : engine.AcceptedCuts(word)) {
    if (cut.Verb) {
      VerbReadings(engine, cut, lexical);
    } else {
      NominalReadings(engine, cut, lexical);
    }
  }
  std::vector<WordAnalysis> readings;
  ClosedReadings(word, lexical, readings);
  // The closed-class readings first (da the conjunction before da the noun), in the
  // order found; a reading that repeats one before it is dropped.
  std::stable_partition(lexical.begin(), lexical.end(),
                        [](const WordAnalysis& r) { return IsClosedClass(r.Upos); });
  for (WordAnalysis& reading : lexical) {
    const bool repeated = std::any_of(readings.begin(), readings.end(),
                                      [&](const auto& r) { return SameReading(r, reading); });
    if (!repeated) readings.push_back(std::move(reading));
  }
  return readings;
}

std::string AnalysisJson(const TextCodec& codec, std::string_view writtenWord, bool correct,
                         const std::vector<WordAnalysis>& analyses) {
  const auto list = [&](const std::vector<std::string>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) {
      text += (i == 0 ? "" : ",") + JsonString(codec.Output(items[i]));
    }
    return text + "]";
  };
  std::string json = "{\"word\":" + JsonString(writtenWord) +
                     ",\"correct\":" + (correct ? "true" : "false") + ",\"analyses\":[";
  for (size_t i = 0; i < analyses.size(); ++i) {
    const WordAnalysis& a = analyses[i];
    json += i == 0 ? "{" : ",{";
    json += "\"upos\":" + JsonString(a.Upos);
    json += ",\"lemma\":" + JsonString(codec.Output(a.Lemma));
    json += ",\"stem\":" + JsonString(codec.Output(a.Stem));
    json += ",\"pieces\":" + list(a.Pieces);
    json += ",\"labels\":" + list(a.Labels);
    json += ",\"feats\":{";
    for (size_t f = 0; f < a.Feats.size(); ++f) {
      json +=
          (f == 0 ? "" : ",") + JsonString(a.Feats[f].first) + ":" + JsonString(a.Feats[f].second);
    }
    json += "}}";
  }
  return json + "]}";
}

}  // namespace zelvorin
