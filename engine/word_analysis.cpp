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
// first digit is the subject, the second the object: the direct object of a transitive
// verb (in the grammar's rows of the objective version its indirect one), the indirect one
// of the relative version of an intransitive verb (e-xmar-eb-a),
// the nominative object of a verb of voice 4, whose subject is the dative person
// (m-i-yvar-s). A digit that is not 1 to 6 names no person. Empty for a code whose
// voice, version or screeve is no digit.
std::optional<Feats> VerbFeats(std::string_view code, bool preverb) {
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
  AddPerson(feats, "subj", first);
  switch (voice) {
    case 1:
      Add(feats, "Voice", "Act");
      if (version == 3 && screeve <= 9 && code[6] == '2') {
        // The grammar's rows of the objective version mark the indirect object
        // (m-i-keT-eb-s "he makes it for me"); the direct object is of the third person.
        AddPerson(feats, "obj", 3, false);
        AddPerson(feats, "io", second, false);
        break;
      }
      AddPerson(feats, "obj", second);
      // The objective version of series I and II adds the indirect object.
      if (version == 3 && screeve <= 9) AddPerson(feats, "io", 3, false);
      break;
    case 2:
    case 3:
      Add(feats, "Voice", voice == 2 ? "Pass" : "Mid");
      if (version == 3) AddPerson(feats, "io", second, false);
      break;
    case 4:
      Add(feats, "Voice", "Inv");
      AddPerson(feats, "obj", second);
      break;
    default:
      break;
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

// Whether the nominal cut of a root and an ending is a nominative singular form of
// the lexicon.
bool IsNominative(const TGeorgian& engine, std::string_view root, std::string_view ending) {
  if (engine.NounStem(root, ending).Qualification.empty()) return false;
  return ending.empty() || engine.CaseOfEnding(ending) == "a";
}

// Whether text is the nominative of a noun of the lexicon: a stem whole, or a vowel stem
// cut before its vowel.
bool IsNominalWord(const TGeorgian& engine, std::string_view text) {
  if (IsNominative(engine, text, "")) return true;
  return text.size() > 1 &&
         IsNominative(engine, text.substr(0, text.size() - 1), text.substr(text.size() - 1));
}

// The version vowel of a conjugation class: the character after the voice digit, '0'
// for none.
char VersionVowel(std::string_view conjugationClass) {
  size_t p = 0;
  while (p < conjugationClass.size() && !IsDigit(conjugationClass[p])) ++p;
  return p + 1 < conjugationClass.size() ? conjugationClass[p + 1] : '0';
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The preverbs, longest first where one begins another.
constexpr std::string_view kPreverbs[] = {
    "gadmo", "Semo", "Camo", "wamo", "gamo", "gada", "amo", "mimo", "gan", "war", "aR",
    "ukan",  "mi",   "mo",   "Se",   "Ca",   "wa",   "ga",  "da",   "ca",  "Cu",  "a"};

bool IsPreverb(std::string_view text) {
  return std::find(std::begin(kPreverbs), std::end(kPreverbs), text) != std::end(kPreverbs);
}

// The verbal noun of a verb whose row names none: preverb, root and the masdar ending
// that goes with the thematic suffix (wer-s: wera, keT-eb-s: keTeba, xat-av-s: xatva),
// where the lexicon has that noun. Else the noun the lexicon has with the version vowel
// kept (a-rseb-ob-s: arseboba), or the first that the lexicon has of the root's other
// shapes (without the marker or the version vowel it kept, with the present's vowel of an
// aorist root) with the ending of the suffix or, for a row without one (the aorist rows
// of the dictionary), with any masdar ending (brZan-a: brZaneba, gamo-i-wvi-a: gamowveva,
// gada-sc-a: gadacema); else the guess of the suffix.
std::string GuessVerbalNoun(const TGeorgian& engine, std::string_view preverb,
                            std::string_view root, std::string_view conjugationClass,
                            std::string_view classLetters) {
  const std::string_view suffix = ThematicSuffix(conjugationClass);
  // The aorist in -o (the paradigm b of the dictionary: the class's letter, or the first
  // character of the class of a row without a preverb), where the row has none in -a, is
  // that of a present in -eb: mi-i-R-o, da-i-wy-o, Se-a-vs-o (miReba, dawyeba, Sevseba).
  const bool aoristInO = suffix.empty() && ((classLetters.find('b') != std::string_view::npos &&
                                             classLetters.find('a') == std::string_view::npos) ||
                                            conjugationClass.starts_with('b'));
  std::string_view ending = "a";
  if (suffix == "eb" || suffix == "deb" || aoristInO)
    ending = "eba";
  else if (suffix == "ob")
    ending = "oba";
  else if (suffix == "av")
    ending = "va";
  else if (suffix == "am")
    ending = "ma";
  else if (suffix == "ev")
    ending = "eva";
  else if (suffix == "op")
    ending = "opa";
  const std::string stem = std::string(preverb) + std::string(root);
  const std::string guess = stem + std::string(ending);
  if (IsNominalWord(engine, guess)) return guess;
  const char version = VersionVowel(conjugationClass);
  if (version == 'a' || version == 'i' || version == 'u' || version == 'e') {
    std::string kept = std::string(preverb) + version + std::string(root) + std::string(ending);
    if (IsNominalWord(engine, kept)) return kept;
  }
  // The aorist root in -i of a present in -ev (gamo-i-wvi-a, mo-a-qci-a): its noun in -eva.
  std::vector<std::string> bodies = {std::string(root)};
  if (suffix.empty() && root.size() > 2 && root.back() == 'i')
    bodies.push_back(std::string(root.substr(0, root.size() - 1)) + "ev");
  // A root written with the marker of a third-person indirect object before its
  // consonant (gada-sc-a, mi-s-wer-a, s-Wir-s): its noun has none (gadacema).
  if (root.size() > 1 && (root[0] == 's' || root[0] == 'h') && !IsVowel(root[1]))
    bodies.push_back(std::string(root.substr(1)));
  // A root that kept the vowel of its version before another vowel (a-iZul-eb-s, mi-a-d-o,
  // Se-a-R-o): its noun has none (iZuleba, mideba, SeReba).
  if (root.size() > 1 && IsVowel(root[0]) && (root.size() > 2 || !IsVowel(root[1])))
    bodies.push_back(std::string(root.substr(1)));
  // A root whose noun keeps the version vowel (a-ngariS-ob-s: angariSi).
  if (version == 'a' || version == 'i' || version == 'u' || version == 'e')
    bodies.push_back(version + std::string(root));
  // The aorist root with i of a present root with e (warmo-i-dgin-e: warmodgena,
  // mo-krif-a: mokrefa).
  if (const size_t i = root.find_last_of("aeiou");
      i != std::string_view::npos && i > 0 && root[i] == 'i' && i + 1 < root.size()) {
    std::string alternate(root);
    alternate[i] = 'e';
    bodies.push_back(std::move(alternate));
  }
  // The aorist root in a vowel of a present in -v-eb (da-a-muSa-o: damuSaveba).
  if (root.size() > 1 && IsVowel(root.back())) bodies.push_back(std::string(root) + "v");
  // The aorist root with the vowel that the present and the noun drop (ga-cval-a: gacvla).
  if (const size_t i = root.find_last_of("aeiou");
      i != std::string_view::npos && i > 0 && i + 1 < root.size() && !IsVowel(root[i - 1]))
    bodies.push_back(std::string(root.substr(0, i)) + std::string(root.substr(i + 1)));
  // A row without a thematic suffix of a masdar ending tries every ending; one with it keeps
  // the ending of its suffix (zRud-av-s: zRudva, even where the lexicon has no such noun),
  // but a verb in -ob made of a noun names that noun where the lexicon has no noun in
  // -oba (SiS-ob-s: SiSi, a-ngariS-ob-s: angariSi), and one of a root whose masdar is in
  // -eba has that (xmar-ob-s: xmareba).
  std::vector<std::string_view> endings = {"eba", "va", "oba", "ema", "ma", "a", "oma", "ena"};
  if (suffix == "ob")
    endings = {"oba", "i", "eba"};
  else if (aoristInO)
    endings = {"eba", "va"};  // of the presents in -eb and the few in -av (da-u-rT-o: darTva)
  else if (ending != "a")
    endings = {ending};
  // With the row's preverb, else the noun without it that takes the preverb
  // (mi-xur-a: xurva, so mixurva).
  for (const bool bare : {false, true}) {
    for (const std::string& body : bodies) {
      for (std::string_view other : endings) {
        std::string noun = body + std::string(other);
        if (!bare) noun.insert(0, preverb);
        // A noun with a preverb of its own takes no other (mi-ad-o: not mi-adeba).
        if (bare && !PreverbOf(noun).empty()) continue;
        if (IsNominalWord(engine, noun)) return bare ? std::string(preverb) + noun : noun;
      }
    }
    if (preverb.empty()) break;
  }
  // A root of one consonant after a vowel kept that vowel of the version only because
  // the dictionary's rows cut no shorter root (Se-a-R-o): the noun has none (SeReba).
  if (root.size() == 2 && IsVowel(root[0]) && !IsVowel(root[1]))
    return std::string(preverb) + std::string(root.substr(1)) + std::string(ending);
  // The aorist root of a causative in -in-eb (da-a-lev-in-a): its noun is in -eba.
  if (suffix.empty() && root.size() > 4 && root.ends_with("in")) return stem + "eba";
  return guess;
}

// The lemma of a verb form: the verbal noun of its own preverb, as the treebanks write
// it (gada-v-wer-e: gadawera where the row names dawera; da-wer-a: dawera where it names
// wera; i-Rebs: Reba where it names amoReba). The noun's preverb is the row's, else the
// one before the root where the noun holds the root after a preverb (ga-naT-eba, not
// gan-aTeba), else the one it begins with; a form without a preverb drops it from the
// noun, but the a- that begins many roots only where the lexicon has the noun without it
// (a-nT-eb-s keeps anTeba: its a- is the version vowel, and there is no noun nTeba).
std::string VerbLemma(const TGeorgian& engine, std::string_view noun, std::string_view rowPreverb,
                      std::string_view preverb, std::string_view root) {
  std::string_view own =
      !rowPreverb.empty() && noun.starts_with(rowPreverb) ? rowPreverb : PreverbOf(noun);
  if (rowPreverb.empty() && !root.empty()) {
    const size_t at = noun.find(root);
    if (at != std::string_view::npos && at > 0 && at < own.size() && IsPreverb(noun.substr(0, at)))
      own = noun.substr(0, at);
  }
  if (own == preverb) return std::string(noun);
  // The nouns in si- (sicili, siyvaruli, siaruli) take no preverb: ga-e-cin-a is no
  // gasicili.
  if (own.empty() && noun.starts_with("si")) return std::string(noun);
  const std::string_view body = noun.substr(own.size());
  std::string lemma = std::string(preverb) + std::string(body);
  if (!preverb.empty()) return lemma;
  // A form without a preverb takes the noun of its present stem, without the preverb
  // (a-grov-eb-s: groveba), where that holds the form's root: the noun of a suppletive
  // verb holds another (a-Zlev-s: micema, not cema), and a noun whose first letters only
  // look like a preverb keeps them (a-Cuq-eb-s: Cuqeba, not qeba).
  // (The root may begin with the marker s-, h- or a vowel of its version: s-Wir-s, a-cv-i-a.)
  const std::string_view head = root.size() > 1 &&
                                        (root[0] == 's' || root[0] == 'h' || IsVowel(root[0])) &&
                                        !body.starts_with(root.substr(0, 1))
                                    ? root.substr(1)
                                    : root;
  if (!head.empty() && !body.starts_with(head.substr(0, 1))) return std::string(noun);
  // Only the preverb a- is also the first letter of many roots and the version vowel.
  const bool surely = own.size() > 1 || (!rowPreverb.empty() && own == rowPreverb);
  return surely || IsNominalWord(engine, lemma) ? lemma : std::string(noun);
}

// The nominative singular of a noun, adjective or numeral stem: a consonant stem takes
// -i (saxl-i, did-i), a vowel stem is its own; an oblique stem that lost its vowel
// (megobr-is of megobar-i, fanjr-is and ded-is of fanjara and deda) gets back the full
// stem the lexicon knows.
std::string NominalLemma(const TGeorgian& engine, std::string_view root,
                         std::string_view stemClass) {
  const std::string stem(root);
  if (stem.empty()) return stem;
  const auto vowel = [](char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
  };
  // The full stem: the stem itself or with the vowel that syncope took before its last
  // consonants, then the final vowel of a vowel stem or -i.
  std::vector<std::string> fulls = {stem};
  for (size_t at = stem.size(); at-- > 1;) {
    for (char v : {'a', 'e', 'o', 'u', 'i'})
      fulls.push_back(stem.substr(0, at) + v + stem.substr(at));
  }
  fulls.push_back(stem + "av");  // amb-is of ambav-i, which loses its -av
  // A stem of the classes of the cut forms belongs to the noun whose full stem the
  // matching class of the full forms holds (wl-is: wel-i, not a noun wal-i; ded-is of
  // deda): that noun is the lemma before any other of the same letters.
  // The classes of the full forms of vowel stems hold the stem with its vowel, that of
  // the consonant stems without the -i; an -e stem may end in -i too (tramvai, tramva-s
  // beside tramvai-s), or in -o (Rvino, Rvin-is).
  struct CutClass {
    std::string_view Cut, Full;
    char Vowel;
    bool HeldWithVowel;
  };
  static constexpr CutClass kCutClasses[] = {{"kc", "kf", 'i', false},
                                             {"ac", "af", 'a', true},
                                             {"ec", "ef", 'e', true},
                                             {"ec", "ef", 'i', true},
                                             {"ec", "ef", 'o', true}};
  for (const CutClass& c : kCutClasses) {
    if (stemClass != c.Cut) continue;
    for (const std::string& full : fulls) {
      const std::string lemma = full + c.Vowel;
      const std::string& held = c.HeldWithVowel ? lemma : full;
      std::string key(c.Full);
      key += ',' + std::to_string(held.size()) + ',' + held;
      if (!engine.StemQualification(key).empty()) return lemma;
    }
  }
  if (vowel(stem.back())) return stem;
  if (IsNominative(engine, stem, "i")) return stem + "i";
  for (const std::string& full : fulls) {
    for (const char* nominative : {"a", "e"}) {
      if (IsNominative(engine, full + nominative, "")) return full + nominative;
    }
    if (IsNominative(engine, full, "i")) return full + "i";
  }
  return stem + "i";
}

// The lemma of a pronoun or determiner: the closed-class table's where it has the word
// (mas: is), else the nominative of its own stem class (Cem-s: Cemi), else the form.
std::string PronounLemma(const TGeorgian& engine, std::string_view word,
                         const TGeorgian::AcceptedCut& cut, std::string_view stemClass,
                         std::string_view upos) {
  for (const ClosedWord& entry : ClosedWordReadings(word)) {
    if (entry.Upos == upos) return std::string(entry.Lemma);
  }
  if (!cut.Ending.empty() && engine.CaseOfEnding(cut.Ending) != "a" &&
      engine.NounStem(cut.Root, "i").Class == stemClass && IsNominative(engine, cut.Root, "i"))
    return std::string(cut.Root) + "i";
  // The bare stem of a modifier before its noun (amgvar, veraviTar) has its form in -i
  // for its lemma, as the adjectives' (did, didi) have.
  if (cut.Ending.empty() && stemClass == "at") return std::string(cut.Root) + "i";
  // A pronoun declined like a noun of a vowel stem (raime-s, raim-is): the nominative
  // of its class. A pronoun of its own paradigm (p1, p2 ...) keeps the form.
  if (!cut.Ending.empty() && !stemClass.empty() && stemClass[0] != 'p' && stemClass[0] != 'x')
    return NominalLemma(engine, cut.Root, stemClass);
  return std::string(word);
}

// Case and number of a nominal ending from the case table's code.
void AddCase(const TGeorgian& engine, Feats& feats, std::string_view root,
             std::string_view ending) {
  if (ending.empty()) {
    // The bare vowel stem is the nominative; the bare consonant stem is the truncated
    // form a modifier takes, which the case of its noun decides.
    const char last = root.empty() ? '\0' : root.back();
    if (last == 'a' || last == 'e' || last == 'i' || last == 'o' || last == 'u') {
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

// Whether the ending is the adverbial case alone, without a postposition or a particle
// (swraf-ad, magaliT-ad): the form that serves as an adverb.
bool IsPlainAdverbial(const TGeorgian& engine, std::string_view ending) {
  if (ending.empty() || engine.CaseOfEnding(ending) != "f") return false;
  const std::string header = engine.CaseTable.Items[0] + ",";
  const std::vector<std::string_view> names = CommaFields(header);
  const std::vector<std::string_view> values =
      CommaFields(engine.CaseTable.Items[static_cast<size_t>(engine.FindCaseRow(ending))]);
  for (size_t f = 0; f < names.size() && f < values.size(); ++f) {
    if ((names[f] == "Tandebuli" || names[f] == "nawilaki") && !values[f].empty()) return false;
  }
  return true;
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
  // Free-standing particles (ar, ver, xom, ki) are adverbs in the Georgian treebanks;
  // only the enclitics (-o, -meTqi) are particles there.
  if (code == "naw") return "ADV";
  if (code == "sor") return "INTJ";
  if (code == "zmn") return "VERB";
  if (code == "abr" || code == "sem") return "X";
  return {};
}

// The conjunctions that join equals; the others of the lexicon's conjunctions (rom,
// radgan, roca ...) introduce a clause.
bool IsCoordinator(std::string_view lemma) {
  for (std::string_view c :
       {"da", "magram", "an", "anda", "anu", "xolo", "aramed", "Torem", "oRond", "arada"}) {
    if (lemma == c) return true;
  }
  return false;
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
  if (classCode == "kav" && !IsCoordinator(reading.Lemma)) reading.Upos = "SCONJ";
  if (classCode == "naw" && has("uar")) Add(reading.Feats, "Polarity", "Neg");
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
void NominalReadingsOfRow(const TGeorgian& engine, const TGeorgian::AcceptedCut& cut,
                          const TGeorgian::NounStemRow& row, std::vector<WordAnalysis>& out);

// The readings of a nominal cut: those of the first stem row that holds the root, then
// those of another row whose noun is another one (Zal-is: Zala beside a noun Zali of the
// same oblique forms; gor-is: gori and gora).
void NominalReadings(const TGeorgian& engine, const TGeorgian::AcceptedCut& cut,
                     std::vector<WordAnalysis>& out) {
  const std::vector<TGeorgian::NounStemRow> rows = engine.NounStems(cut.Root, cut.Ending);
  const size_t first = out.size();
  for (size_t r = 0; r < rows.size(); ++r) {
    if (r == 0) {
      NominalReadingsOfRow(engine, cut, rows[r], out);
      continue;
    }
    std::vector<WordAnalysis> more;
    NominalReadingsOfRow(engine, cut, rows[r], more);
    for (WordAnalysis& reading : more) {
      const bool known =
          std::any_of(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                      [&](const WordAnalysis& o) { return o.Lemma == reading.Lemma; });
      if (!known) out.push_back(std::move(reading));
    }
  }
}

void NominalReadingsOfRow(const TGeorgian& engine, const TGeorgian::AcceptedCut& cut,
                          const TGeorgian::NounStemRow& row, std::vector<WordAnalysis>& out) {
  if (row.Qualification.empty()) return;
  const std::vector<std::string_view> codes = Codes(row.Qualification);
  WordAnalysis base;
  base.Stem = std::string(cut.Root);
  AddPiece(base.Pieces, cut.Root);
  AddPiece(base.Pieces, cut.Ending);
  for (std::string_view code : codes) {
    const std::string label = engine.QualificationText(code);
    base.Labels.push_back(label.empty() ? std::string(code) : label);
  }
  AddCase(engine, base.Feats, cut.Root, cut.Ending);
  // A stem in -o or -u that keeps its vowel has one form in -s for the dative and the
  // genitive (biuro-s, radio-s: biuros TanamSromeli); the case table names the dative.
  const auto push = [&](WordAnalysis reading) {
    const bool alsoGenitive =
        row.Class == "o" && cut.Ending == "s" && reading.Feat("Case") == "Dat";
    WordAnalysis genitive;
    if (alsoGenitive) {
      genitive = reading;
      for (auto& f : genitive.Feats) {
        if (f.first == "Case") f.second = "Gen";
      }
    }
    out.push_back(std::move(reading));
    if (alsoGenitive) out.push_back(std::move(genitive));
  };
  bool any = false;
  for (std::string_view code : codes) {
    const std::string_view upos = ClassUpos(code);
    if (upos.empty()) continue;
    any = true;
    WordAnalysis reading = base;
    reading.Upos = std::string(upos);
    // The words that do not decline are their own lemma, without the particles and the
    // copula that their classes add (aq-ac, TviTon-ac: aq, TviTon).
    const std::string word = std::string(cut.Root) + std::string(cut.Ending);
    if (upos == "PRON" || upos == "DET") {
      reading.Lemma = PronounLemma(engine, word, cut, row.Class, upos);
    } else if (Declines(upos)) {
      reading.Lemma = NominalLemma(engine, cut.Root, row.Class);
    } else {
      reading.Lemma = row.Class.starts_with('x') ? std::string(cut.Root) : word;
    }
    // Case and number belong to the declined classes only.
    if (!Declines(upos)) {
      std::erase_if(reading.Feats,
                    [](const auto& f) { return f.first == "Case" || f.first == "Number"; });
    }
    Qualify(reading, code, codes);
    SortFeats(reading.Feats);
    // A noun or adjective in the plain adverbial case is most often an adverb; the
    // Georgian treebanks tag it so, with the form as its lemma.
    if ((reading.Upos == "NOUN" || reading.Upos == "ADJ") && IsPlainAdverbial(engine, cut.Ending)) {
      WordAnalysis adverb = reading;
      adverb.Upos = "ADV";
      adverb.Lemma = std::string(cut.Root) + std::string(cut.Ending);
      std::erase_if(adverb.Feats,
                    [](const auto& f) { return f.first == "Case" || f.first == "Number"; });
      out.push_back(std::move(adverb));
    }
    push(std::move(reading));
  }
  if (!any) {
    // A stem without a class code is a noun, as the lexicon's nominal rows are.
    base.Upos = "NOUN";
    base.Lemma = NominalLemma(engine, cut.Root, row.Class);
    Qualify(base, "ars", codes);
    SortFeats(base.Feats);
    push(std::move(base));
  }
}

// The readings of a verbal cut: one for each code of the rows that accept it.
void VerbReadings(const TGeorgian& engine, const TGeorgian::AcceptedCut& cut,
                  std::vector<WordAnalysis>& out) {
  engine.ForEachVerbRow(
      cut.Preverb, cut.Prefix, cut.Root, cut.Ending,
      [&](std::string_view rootRow, std::string_view code) {
        const std::vector<std::string_view> fields = CommaFields(rootRow);
        std::optional<Feats> feats = VerbFeats(code, !fields[1].empty());
        if (!feats) return;
        WordAnalysis reading;
        reading.Lemma = fields.size() > 4 && !fields[4].empty()
                            ? std::string(fields[4])
                            : GuessVerbalNoun(engine, fields[1], fields[0], fields[2],
                                              fields.size() > 3 ? fields[3] : std::string_view());
        if (reading.Lemma != "yofna")
          reading.Lemma = VerbLemma(engine, reading.Lemma, fields[1], cut.Preverb, fields[0]);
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

// The case that a closed-class table entry's features name, if any.
struct TableCase {
  explicit TableCase(std::string_view feats) {
    const size_t at = feats.find("Case=");
    if (at == std::string_view::npos) return;
    Name = feats.substr(at + 5);
    Name = Name.substr(0, Name.find('|'));
  }
  std::string_view Name;
};

bool SameReading(const WordAnalysis& a, const WordAnalysis& b) {
  return a.Upos == b.Upos && a.Lemma == b.Lemma && a.Pieces == b.Pieces && a.Feats == b.Feats;
}

}  // namespace

WordAnalysis TableReading(std::string_view word, const ClosedWord& entry) {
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
  return reading;
}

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
    text += name + "=";
    // A CoNLL-U value is a capital or digit and then letters and digits: the screeve's
    // names (perfect-subjunctive) are written as PerfectSubjunctive.
    bool capital = true;
    for (const char c : value) {
      if (c == '-') {
        capital = true;
        continue;
      }
      text += capital && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      capital = false;
    }
  }
  return text.empty() ? std::string("_") : text;
}

std::string_view PreverbOf(std::string_view word) {
  for (std::string_view p : kPreverbs) {
    if (word.size() > p.size() + 2 && word.starts_with(p)) return p;
  }
  return {};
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
  // The verb readings first, then the nominal ones by the length of their ending: the
  // cut with the longer stem is the likelier (deda the noun before de-da).
  std::vector<std::pair<size_t, WordAnalysis>> found;
  std::vector<WordAnalysis> cutReadings;
  for (const TGeorgian::AcceptedCut& cut : engine.AcceptedCuts(word)) {
    cutReadings.clear();
    if (cut.Verb) {
      VerbReadings(engine, cut, cutReadings);
    } else {
      NominalReadings(engine, cut, cutReadings);
    }
    for (WordAnalysis& r : cutReadings)
      found.emplace_back(cut.Verb ? 0 : 1 + cut.Ending.size(), std::move(r));
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<WordAnalysis> lexical;
  lexical.reserve(found.size());
  for (auto& [key, reading] : found) lexical.push_back(std::move(reading));
  // The closed-class readings first (da the conjunction before da the noun): in the
  // order of the closed-class table where it has the word, each the lexicon's own reading
  // of that class (and of the table's case, where it names one: maT the dative is m-aT,
  // not the bare possessive before a noun) where there is one; a reading that repeats one
  // before it is dropped.
  std::vector<WordAnalysis> readings;
  const auto keep = [&](WordAnalysis reading) {
    const bool repeated = std::any_of(readings.begin(), readings.end(),
                                      [&](const auto& r) { return SameReading(r, reading); });
    if (!repeated) readings.push_back(std::move(reading));
  };
  std::vector<bool> taken(lexical.size(), false);
  for (const ClosedWord& entry : ClosedWordReadings(word)) {
    size_t r = 0;
    const TableCase tableCase(entry.Feats);
    while (r < lexical.size() &&
           (taken[r] || lexical[r].Upos != entry.Upos ||
            (!tableCase.Name.empty() && lexical[r].Feat("Case") != tableCase.Name)))
      ++r;
    if (r < lexical.size()) {
      taken[r] = true;
      keep(std::move(lexical[r]));
    } else {
      keep(TableReading(word, entry));
    }
  }
  for (bool closed : {true, false}) {
    for (size_t r = 0; r < lexical.size(); ++r) {
      if (taken[r] || IsClosedClass(lexical[r].Upos) != closed) continue;
      taken[r] = true;
      keep(std::move(lexical[r]));
    }
  }
  return readings;
}

std::string AnalysisJson(const TextCodec& codec, std::string_view writtenWord, bool correct,
                         const std::vector<WordAnalysis>& analyses) {
  const auto list = [&](const std::vector<std::string>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) {
      if (i != 0) text += ',';
      text += JsonString(codec.Output(items[i]));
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
      // Appended piece by piece: GCC 12 at -O3 sees an overlap in the chained form.
      if (f != 0) json += ',';
      json += JsonString(a.Feats[f].first);
      json += ':';
      json += JsonString(a.Feats[f].second);
    }
    json += "}}";
  }
  return json + "]}";
}

}  // namespace zelvorin
