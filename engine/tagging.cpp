// The choice of a reading for each word from its neighbours (see tagging.h).
#include "engine/tagging.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/closed_words.h"
#include "engine/proper_names.h"

namespace zelvorin {

namespace {

bool IsNominal(std::string_view upos) { return upos == "NOUN" || upos == "PROPN"; }
bool IsModifier(std::string_view upos) {
  return upos == "ADJ" || upos == "DET" || upos == "NUM" || upos == "PRON";
}
bool IsVerbal(std::string_view upos) { return upos == "VERB" || upos == "AUX"; }
bool IsCommonNoun(std::string_view upos) { return upos == "NOUN"; }

bool IsNegation(std::string_view word) {
  return word == "ar" || word == "ver" || word == "arc" || word == "verc" || word == "aRar" ||
         word == "nu";
}

bool HasGenitive(const TagSlot& slot) {
  if (slot.Readings == nullptr) return false;
  return std::any_of(slot.Readings->begin(), slot.Readings->end(),
                     [](const WordAnalysis& r) { return r.Feat("Case") == "Gen"; });
}

// Whether a word is a form of the titles that follow a ruler's name (Tamar mefe, ...
// dedofali).
bool IsRulersTitle(std::string_view word) {
  return word.starts_with("mefe") || word.starts_with("mefi") || word.starts_with("dedof");
}

// Whether the first readings of two slots are nominal forms of one case.
bool SameCase(const TagSlot& a, const TagSlot& b) {
  if (a.Readings == nullptr || b.Readings == nullptr || a.Readings->empty() || b.Readings->empty())
    return false;
  const WordAnalysis& x = a.Readings->front();
  const WordAnalysis& y = b.Readings->front();
  return !x.Feat("Case").empty() && x.Feat("Case") == y.Feat("Case") && !IsVerbal(x.Upos) &&
         !IsVerbal(y.Upos);
}

bool HasReading(const TagSlot& slot, bool (*test)(std::string_view)) {
  if (slot.Readings == nullptr) return false;
  for (const WordAnalysis& r : *slot.Readings) {
    if (test(r.Upos)) return true;
  }
  return false;
}

bool IsSubordinator(std::string_view upos) { return upos == "SCONJ"; }

// Whether a word after slot i and before the end of its clause is first of all a verb.
bool VerbBeforeClauseEnd(const std::vector<TagSlot>& slots, size_t i) {
  for (size_t j = i + 1; j < slots.size() && !slots[j].ClauseEnd; ++j) {
    if (slots[j].Readings != nullptr && !slots[j].Readings->empty() &&
        IsVerbal(slots[j].Readings->front().Upos))
      return true;
  }
  return false;
}

bool FirstIs(const TagSlot& slot, std::string_view upos) {
  return slot.Readings != nullptr && !slot.Readings->empty() && slot.Readings->front().Upos == upos;
}

// The score of reading r of slot i: the order of the readings first, then what the
// neighbours say of it.
double Score(const std::vector<TagSlot>& slots, size_t i, size_t r) {
  const WordAnalysis& reading = (*slots[i].Readings)[r];
  double score = -static_cast<double>(r);
  // A clause of Georgian ends in its verb more often than in anything else.
  const bool lastOfClause = i + 1 == slots.size() || slots[i + 1].ClauseEnd;
  if (lastOfClause && IsVerbal(reading.Upos)) score += 1.5;
  // The negation stands right before the verb (ar icis, ver naxa).
  if (i > 0 && IsVerbal(reading.Upos) && IsNegation(slots[i - 1].Word)) score += 1.5;
  // After a modifier comes its noun (or another modifier), not a verb; nor an adverb after
  // one that is no pronoun of its own (erT dRes, im dRes are a day, is dRes modis today).
  if (i > 0 && !IsVerbal(reading.Upos) && slots[i - 1].Readings != nullptr &&
      !slots[i - 1].Readings->empty() && IsAttributive(slots[i - 1].Readings->front())) {
    const WordAnalysis& modifier = slots[i - 1].Readings->front();
    const bool onlyModifier = modifier.Upos != "PRON" || modifier.Feat("Poss") == "Yes" ||
                              modifier.Lemma != slots[i - 1].Word;
    score += reading.Upos == "ADV" && onlyModifier && HasReading(slots[i], IsCommonNoun) ? -1 : 0.5;
    // Nor a postposition: am dros is "at this time", the noun's dative.
    if (reading.Upos == "ADP" && onlyModifier && HasReading(slots[i], IsCommonNoun)) score -= 1.5;
  }
  // A postposition follows its noun in the genitive (omis Semdeg), with -Tan (masTan
  // erTad) or a pronoun in the dative (mas Semdeg).
  if (i > 0 && reading.Upos == "ADP" &&
      (HasGenitive(slots[i - 1]) || slots[i - 1].Word.ends_with("Tan") ||
       (FirstIs(slots[i - 1], "PRON") && slots[i - 1].Readings->front().Feat("Case") == "Dat")))
    score += 1.5;
  // Tu before ara joins alternatives (modis Tu ara), as it does between two words of one
  // case (zRvaze Tu mTaze) and between a noun and words without a verb of their own (Cai
  // Tu yava).
  if (reading.Upos == "CCONJ" && slots[i].Word == "Tu" && i + 1 < slots.size() &&
      (slots[i + 1].Word == "ara" || (i > 0 && SameCase(slots[i - 1], slots[i + 1])) ||
       (i > 0 && HasReading(slots[i - 1], IsNominal) && !FirstIs(slots[i - 1], "VERB") &&
        !VerbBeforeClauseEnd(slots, i))))
    score += 2;
  // And ara after Tu is the negative that answers it (modis Tu ara), whatever other
  // reading the word has.
  if (reading.Upos == "ADV" && slots[i].Word == "ara" && i > 0 && slots[i - 1].Word == "Tu")
    score += 2;
  // The words of comparison (rogorc, vidre) before a clause join it, before a noun
  // without a verb of its own they are postpositions (rogorc mezobeli).
  if (reading.Upos == "ADP" && HasReading(slots[i], IsSubordinator) &&
      !VerbBeforeClauseEnd(slots, i))
    score += 1.5;
  // A name after a title (batoni giorgi) or beside another name: a first name stands bare
  // before its surname (nino beriZes) and a ruler's before the title (Tamar mefe), a place's
  // name in the genitive is no name's part.
  if (reading.Upos == "PROPN" && i > 0 &&
      (IsNameTitle(slots[i - 1].Word) ||
       (FirstIs(slots[i - 1], "PROPN") && slots[i - 1].Readings->front().Pieces.size() == 1 &&
        !slots[i - 1].Word.ends_with("is"))))
    score += 3;
  // (Not a conjunction or another closed-class word that a name's bare stem spells: rom,
  // "Rome" bare, before a name is the conjunction.)
  if (reading.Upos == "PROPN" && reading.Pieces.size() == 1 && !slots[i].Word.ends_with("is") &&
      i + 1 < slots.size() && ClosedWordReadings(slots[i].Word).empty()) {
    const std::string_view next = slots[i + 1].Word;
    if (FirstIs(slots[i + 1], "PROPN")) score += 3;
    // Before a ruler's title the bare stem is a name rather than an attribute.
    if (IsRulersTitle(next)) score += 4;
  }
  // A modifier stands before its noun.
  if (i + 1 < slots.size() && IsModifier(reading.Upos) && HasReading(slots[i + 1], IsNominal))
    score += 0.5;
  // So does a genitive of one form with the dative (biuros TanamSromeli, wyaros wyali): a
  // noun first of all after it makes it the genitive.
  if (i + 1 < slots.size() && reading.Feat("Case") == "Gen" && r > 0 &&
      (*slots[i].Readings)[r - 1].Feat("Case") == "Dat" && FirstIs(slots[i + 1], "NOUN"))
    score += 1.5;
  // An adjective before the noun it qualifies: right before a word that is first of all a
  // common noun, in a form an attribute takes (the nominative, the ergative or the bare stem; an
  // attribute has no genitive -is of its own: didi saxlis, did saxlSi).
  if (i + 1 < slots.size() && reading.Upos == "ADJ" && FirstIs(slots[i + 1], "NOUN") &&
      !slots[i].Word.ends_with("is") && reading.Pieces.size() <= 2)
    score += 1.5;
  return score;
}

bool EndsWith(std::string_view word, std::string_view ending) {
  return word.size() > ending.size() + 1 && word.ends_with(ending);
}

bool Consonant(char c) { return c != 'a' && c != 'e' && c != 'i' && c != 'o' && c != 'u'; }

// Whether a word in -ad is a participle's adverbial form, which stays a participle: of a
// future participle after a preverb (da-sa-svenebl-ad, mo-sa-mzadebl-ad), not of an
// adjective in -uli, -uri or -iani, or of a privative one in -eli or -avi (Se-u-mCnevl-ad,
// u-Zrav-ad).
bool IsParticipleAdverbial(std::string_view word) {
  if (!EndsWith(word, "ad")) return false;
  const std::string_view preverb = PreverbOf(word);
  const std::string_view rest = word.substr(preverb.size());
  if (!preverb.empty() && rest.size() > 4 && rest.starts_with("sa") && Consonant(rest[2]))
    return !word.ends_with("ulad") && !word.ends_with("urad") && !word.ends_with("ianad");
  return rest.size() > 4 && rest[0] == 'u' && (word.ends_with("lad") || word.ends_with("vad"));
}

// The enclitics that follow a closed-class word: also (aq-ac, aRar-c), the same
// (TviTon-ve), then (rogor-Ra), the quoting -o.
constexpr std::array<std::string_view, 5> kClosedEnclitics = {"ac", "c", "ve", "Ra", "o"};

// The table's readings of a closed-class word with an enclitic, its two pieces.
std::vector<WordAnalysis> EncliticTableReadings(std::string_view word) {
  std::vector<WordAnalysis> readings;
  for (std::string_view enclitic : kClosedEnclitics) {
    if (word.size() <= enclitic.size() || !word.ends_with(enclitic)) continue;
    const std::string_view host = word.substr(0, word.size() - enclitic.size());
    for (const ClosedWord& entry : ClosedWordReadings(host)) {
      WordAnalysis reading = TableReading(host, entry);
      reading.Pieces.emplace_back(enclitic);
      readings.push_back(std::move(reading));
    }
    if (!readings.empty()) break;
  }
  return readings;
}

// The postpositions that a nominal ending may hold (saxl-Si, bolo-mde, kac-isTvis).
bool HasPostposition(const WordAnalysis& r) {
  if (r.Pieces.size() < 2) return false;
  const std::string_view ending = r.Pieces.back();
  for (std::string_view p : {"Si", "ze", "Tan", "Tvis", "ken", "gan", "dan", "mde", "viT"}) {
    if (ending.find(p) != std::string_view::npos) return true;
  }
  return false;
}

// A past participle in -ili or -uli: one that the lexicon calls so, or an adjective of that
// shape after a preverb (wa-kiTx-uli, da-wer-ili), not a bare a- (amerik-uli).
bool IsPastParticiple(const WordAnalysis& r) {
  if (r.Upos != "ADJ" || !(r.Lemma.ends_with("ili") || r.Lemma.ends_with("uli"))) return false;
  const std::string_view preverb = PreverbOf(r.Lemma);
  return r.Feat("VerbForm") == "Part" || (!preverb.empty() && preverb != "a");
}

// The copula as an enclitic of a consonant stem (darwmunebul-ia, kargi-a).
bool HoldsCopula(const WordAnalysis& r) { return r.Pieces.size() > 1 && r.Pieces.back() == "ia"; }

bool IsCopula(const WordAnalysis& r) { return r.Upos == "AUX" && r.Lemma == "yofna"; }
bool IsHaving(const WordAnalysis& r) {
  return (r.Upos == "VERB" || r.Upos == "AUX") && r.Lemma == "qona";
}

// The chosen reading of the word next to slot i on the side step (-1 or +1) within its
// clause, over a negation (darwmunebuli ar var), or none.
const WordAnalysis* Neighbour(const std::vector<TagSlot>& slots,
                              const std::vector<WordAnalysis>& chosen, size_t i, int step) {
  for (size_t j = i;;) {
    if (step < 0 ? j == 0 : j + 1 >= slots.size()) return nullptr;
    j = step < 0 ? j - 1 : j + 1;
    if (slots[j].Readings == nullptr || chosen[j].Upos.empty()) return nullptr;
    if (!IsNegation(slots[j].Word)) return &chosen[j];
  }
}

bool IsNominalOrModifier(const WordAnalysis* r) {
  return r != nullptr && (IsNominal(r->Upos) || r->Upos == "ADJ" || r->Upos == "NUM");
}

// The part of speech that the use of the chosen reading of slot i gives it (see
// TagReadings), or empty to keep its own.
std::string_view UseOf(const std::vector<TagSlot>& slots, const std::vector<WordAnalysis>& chosen,
                       size_t i) {
  const WordAnalysis& r = chosen[i];
  const WordAnalysis* before = Neighbour(slots, chosen, i, -1);
  const WordAnalysis* after = Neighbour(slots, chosen, i, +1);
  const auto is = [](const WordAnalysis* n, bool (*test)(const WordAnalysis&)) {
    return n != nullptr && test(*n);
  };
  // The passive and the perfect: a past participle with the copula or beside qona.
  if (IsPastParticiple(r) && (HoldsCopula(r) || is(before, IsCopula) || is(after, IsCopula) ||
                              is(before, IsHaving) || is(after, IsHaving)))
    return "VERB";
  if (IsHaving(r) && (is(before, IsPastParticiple) || is(after, IsPastParticiple))) return "AUX";
  if (r.Upos == "ADV" && IsParticipleAdverbial(slots[i].Word)) return "ADJ";
  // The modal of ability with a verb form of its clause (SeuZlia airCios) is its auxiliary,
  // with a verbal noun (SeiZleba wasvla) the verb.
  if (IsVerbal(r.Upos) && (r.Lemma == "Zleba" || r.Lemma == "SeZleba" || r.Lemma == "SeiZleba")) {
    for (size_t j = i + 1; j < slots.size() && !slots[j].ClauseEnd; ++j) {
      if (IsVerbal(chosen[j].Upos)) return "AUX";
    }
    return "VERB";
  }
  // A consonant stem without its -i before a noun qualifies it (mezobel oTaxSi), not
  // before a ruler's title, which follows a name.
  if (r.Upos == "NOUN" && r.Pieces.size() == 1 && !r.Lemma.empty() && r.Lemma.back() == 'i' &&
      r.Lemma == r.Pieces[0] + "i" && after != nullptr &&
      (after->Upos == "NOUN" || after->Upos == "ADJ" || after->Upos == "NUM") &&
      !IsRulersTitle(slots[i + 1].Word))
    return "ADJ";
  // An adjective in a form that no attribute takes stands for its noun: with a
  // postposition, in the plural of -eb- but as a predicate, in the genitive or instrumental
  // (an attribute takes -i before them) and in the ergative with no noun after it.
  if (r.Upos == "ADJ" && ClosedWordReadings(slots[i].Word).empty()) {
    if (HasPostposition(r)) return "NOUN";
    const bool predicate = HoldsCopula(r) || is(before, IsCopula) || is(after, IsCopula);
    if (r.Feat("Number") == "Plur" && r.Pieces.size() > 1 &&
        r.Pieces.back().find("eb") != std::string::npos && !predicate)
      return "NOUN";
    const std::string_view c = r.Feat("Case");
    if (r.Feat("VerbForm").empty() &&
        (c == "Gen" || c == "Ins" || (c == "Erg" && !IsNominalOrModifier(after))))
      return "NOUN";
  }
  return {};
}

// Whether the beginning of a word is a verb's: the first person's v- or the third person
// object's h- before a consonant, after a preverb or not (vkocni, davmjdariyavi, h-kidebs,
// mo-h-kidebs), a version vowel after a preverb (ga-i-Rima, mo-u-vida, mi-a-Sura, ga-i-elvebs),
// which few verbal nouns have (gaRimeba), the first person plural's object gv- before a vowel
// (gv-aclis), or the e- of a relative passive before a consonant in a form in -a (e-ZRvneba,
// e-reva, e-yofa), not one of a loanword's endings (-ia, -ika, -ta).
bool VerbBeginning(std::string_view word) {
  const auto person = [&](size_t at) {
    return word.size() > at + 2 && (word[at] == 'v' || word[at] == 'h') && Consonant(word[at + 1]);
  };
  const std::string_view preverb = PreverbOf(word);
  const size_t at = preverb.size();
  if (person(0) || (!preverb.empty() && person(at))) return true;
  if (!preverb.empty() && word.size() > at + 3 && !Consonant(word[at]) && word[at] != 'o' &&
      (preverb.size() > 1 || Consonant(word[at + 1])))
    return true;
  if (word.starts_with("gv") && word.size() > 4 && !Consonant(word[2])) return true;
  return word.size() > 4 && word[0] == 'e' && Consonant(word[1]) && word.back() == 'a' &&
         !word.ends_with("ia") && !word.ends_with("ika") && !word.ends_with("ta");
}

// A guessed reading: a part of speech alone, the word as its own lemma.
WordAnalysis Guess(std::string_view word, std::string_view upos) {
  WordAnalysis guess;
  guess.Upos = std::string(upos);
  guess.Lemma = std::string(word);
  guess.Stem = std::string(word);
  guess.Pieces.emplace_back(word);
  return guess;
}

// The classes of words that a word the lexicon lacks may be of, likeliest first, from the
// shape of its ending and its beginning.
std::vector<std::string_view> GuessClasses(std::string_view word) {
  // The quoting -o and -meTqi after a verb form (grZnobs-o, wavali-meTqi).
  for (std::string_view quote : {"meTqi", "o"}) {
    if (word.size() <= quote.size() + 3 || !word.ends_with(quote)) continue;
    const std::string_view quoted = word.substr(0, word.size() - quote.size());
    const std::vector<std::string_view> classes = GuessClasses(quoted);
    if (classes.front() == "VERB" && (classes.size() == 1 || VerbBeginning(quoted))) return classes;
  }
  // Endings that only one class of words takes, longest first where one holds another.
  struct Shape {
    std::string_view Ending;
    std::string_view First, Second;
    bool Nominal = false;  // a case ending or postposition that no verb form has
  };
  static constexpr auto kShapes = std::to_array<Shape>({
      // Verb forms: the imperfect and conditional in -da, the plural endings, the
      // passives in -deba, the presents in -ebs, -avs, -obs, the perfect in -ia (the
      // postposition -ken before the plural's -en).
      {"odnen", "VERB", ""},
      {"dnen", "VERB", ""},
      {"oda", "VERB", ""},
      {"daT", "VERB", ""},
      {"da", "VERB", ""},
      {"nen", "VERB", ""},
      {"ebT", "VERB", ""},
      {"eben", "VERB", ""},
      {"oben", "VERB", ""},
      {"aven", "VERB", ""},
      {"amen", "VERB", ""},
      {"ian", "VERB", "ADJ"},
      {"deba", "VERB", ""},
      {"debi", "VERB", ""},
      {"ebiT", "NOUN", "VERB"},
      {"eba", "NOUN", "VERB"},
      {"eva", "NOUN", "VERB"},
      {"ebas", "NOUN", "", true},
      {"ebs", "NOUN", "VERB"},
      {"evs", "VERB", ""},
      {"avs", "VERB", ""},
      {"obs", "VERB", ""},
      {"ams", "VERB", ""},
      {"ia", "VERB", "NOUN"},
      {"es", "VERB", "NOUN"},
      {"ken", "NOUN", "", true},
      {"en", "VERB", "NOUN"},
      // Nominal forms: the case endings and postpositions (the ergative -m of a vowel
      // stem), the abstract nouns in -oba.
      {"oba", "NOUN", "", true},
      {"obis", "NOUN", "", true},
      {"obas", "NOUN", "", true},
      {"obiT", "NOUN", "", true},
      {"isTvis", "NOUN", "", true},
      {"Tvis", "NOUN", "", true},
      {"idan", "NOUN", "", true},
      {"dan", "NOUN", "", true},
      {"Si", "NOUN", "", true},
      {"ze", "NOUN", "", true},
      {"Tan", "NOUN", "", true},
      {"gan", "NOUN", "", true},
      {"mde", "NOUN", "", true},
      {"isa", "NOUN", "", true},
      {"iTa", "NOUN", "", true},
      {"is", "NOUN", ""},
      {"ma", "NOUN", ""},
      {"am", "NOUN", "", true},
      {"em", "NOUN", "", true},
      {"im", "NOUN", "", true},
      {"om", "NOUN", "", true},
      {"um", "NOUN", "", true},
      {"ebi", "NOUN", ""},
      // Adjectives and participles, the bare stems of those in -eli before their noun;
      // adverbs in -ad and -od.
      {"isferi", "ADJ", "NOUN"},
      {"isfer", "ADJ", "NOUN"},
      {"odena", "ADJ", "NOUN"},
      {"are", "ADJ", "NOUN"},
      {"eli", "ADJ", "NOUN"},
      {"el", "ADJ", "NOUN"},
      {"uli", "ADJ", "NOUN"},
      {"ili", "ADJ", "NOUN"},
      {"uri", "ADJ", "NOUN"},
      {"iani", "ADJ", "NOUN"},
      {"ad", "ADV", "", true},
      {"od", "ADV", "", true},
  });
  // The privative participles and adjectives (ga-u-vali, u-gemur-i, a-u-tan-eli), which
  // begin as verbs do.
  const bool privative =
      word.starts_with('u') ||
      (word.size() > 4 && word[PreverbOf(word).size()] == 'u' && !PreverbOf(word).empty());
  if (privative) {
    for (std::string_view ending : {"eli", "el", "ali", "al", "avi", "av", "ari", "ar"}) {
      if (EndsWith(word, ending)) return {"ADJ", "NOUN"};
    }
  }
  // The future participles sa-...-i, also after a preverb, in any case and in the
  // adverbial of purpose (mi-sa-xvedr-i, da-sa-lev-ad), and the present participles of
  // mo-...-e (mo-cimcim-e).
  if (IsParticipleAdverbial(word)) return {"ADJ", "ADV"};
  const std::string_view preverb = PreverbOf(word);
  const std::string_view afterPreverb = word.substr(preverb.size());
  if (afterPreverb.size() > 4 && afterPreverb.starts_with("sa") && Consonant(afterPreverb[2])) {
    // Without a preverb, -ad is as often an adverb's (saSin-l-ad).
    if (EndsWith(word, "ad")) return {"ADV", "ADJ"};
    for (std::string_view ending : {"i", "ia", "s", "ma", "is"}) {
      if (EndsWith(word, ending)) return {"ADJ", "NOUN"};
    }
  }
  if (preverb == "mo" && word.back() == 'e' && Consonant(afterPreverb[0])) return {"ADJ", "VERB"};
  const bool verbal = VerbBeginning(word);
  for (const Shape& shape : kShapes) {
    if (!EndsWith(word, shape.Ending)) continue;
    // A verb's beginning outweighs an ending that verb forms share (ga-i-Ri-ma), not one of
    // an adjective (ga-u-vali).
    if (verbal && !shape.Nominal && shape.First == "NOUN") return {"VERB", shape.First};
    if (shape.Second.empty()) return {shape.First};
    return {shape.First, shape.Second};
  }
  // The present of being (mivrbivar).
  if (verbal || EndsWith(word, "ivar") || EndsWith(word, "ixar")) return {"VERB", "NOUN"};
  // Adjectives of the circumfixes sa-...-o and u-...-o (safosto, uCveulo).
  if (word.size() > 4 && word.back() == 'o' && (word.starts_with("sa") || word.starts_with("u")))
    return {"ADJ", "NOUN"};
  // A preverb before a verb ending, else a noun; a word in -a or -s that is no known noun
  // may be either; a word in -i or a stem without its -i (the form an attribute takes
  // before its noun) a noun or an adjective.
  const char last = word.empty() ? '\0' : word.back();
  const bool verbEnding = last == 'a' || last == 'o' || last == 'e' || last == 's' || last == 'T';
  if (!PreverbOf(word).empty() && verbEnding) return {"VERB", "NOUN"};
  if (last == 'a' || last == 's') return {"NOUN", "VERB"};
  return {"NOUN", "ADJ"};
}

}  // namespace

std::vector<WordAnalysis> TaggingReadings(std::string_view word,
                                          std::vector<WordAnalysis> lexical) {
  const bool closed = std::any_of(lexical.begin(), lexical.end(),
                                  [](const WordAnalysis& r) { return IsClosedClass(r.Upos); });
  std::vector<WordAnalysis> readings;
  if (!closed && ClosedWordReadings(word).empty()) readings = EncliticTableReadings(word);
  // The lexicon's readings after the table's, but for those of the table's classes.
  const size_t table = readings.size();
  for (WordAnalysis& r : lexical) {
    const bool repeated = std::any_of(readings.begin(), readings.begin() + table,
                                      [&](const WordAnalysis& t) { return t.Upos == r.Upos; });
    if (!repeated) readings.push_back(std::move(r));
  }
  if (readings.empty()) return GuessReadings(word);
  // A word the lexicon lists as a plain noun, without a cut, that begins as a verb does
  // (ga-i-sma): the dictionary lists some verb forms so; not one in -eba, which may be a
  // verbal noun's (Se-i-aRaReba).
  const bool plain = std::all_of(readings.begin(), readings.end(), [&](const WordAnalysis& r) {
    return r.Upos == "NOUN" && r.Pieces.size() == 1 && r.Lemma == word;
  });
  if (plain && !word.ends_with("eba") && VerbBeginning(word))
    readings.insert(readings.begin(), Guess(word, "VERB"));
  if (std::all_of(readings.begin(), readings.end(),
                  [](const WordAnalysis& r) { return r.Upos == "NOUN"; })) {
    // A name whose stem lost its -a (gagris) where the lexicon's lemma is the name's.
    std::vector<WordAnalysis> names = NameReadings(word, false);
    if (names.empty()) {
      for (WordAnalysis& name : NameReadings(word, true)) {
        const bool truncated = name.Stem != name.Pieces.front();
        if (truncated && std::any_of(readings.begin(), readings.end(),
                                     [&](const WordAnalysis& r) { return r.Lemma == name.Lemma; }))
          names.push_back(std::move(name));
      }
    }
    readings.insert(readings.begin(), names.begin(), names.end());
  }
  return readings;
}

namespace {

// Whether a chosen reading qualifies the noun after it: the attributive words and the
// possessive pronouns.
bool QualifiesNoun(const WordAnalysis& r) {
  return IsAttributive(r) || (r.Upos == "PRON" && r.Feat("Poss") == "Yes");
}

// Whether a modifier's form may stand in the case of its noun: the caseless forms (am,
// did, axal) in any case but the nominative and vocative, the form in -i (didi, Cemi) in
// the nominative, genitive and instrumental, a bare vowel stem (patara, bolo) in any case.
bool AgreesIn(const WordAnalysis& modifier, std::string_view word, std::string_view nounCase) {
  const std::string_view own = modifier.Feat("Case");
  if (own == nounCase) return false;
  if (own.empty()) return nounCase != "Nom" && nounCase != "Voc";
  if (own != "Nom" || word.empty()) return false;
  if (modifier.Pieces.size() == 1) return true;
  return word.back() == 'i' && (nounCase == "Gen" || nounCase == "Ins");
}

void SetFeat(WordAnalysis& r, std::string_view name, std::string_view value) {
  const auto at =
      std::lower_bound(r.Feats.begin(), r.Feats.end(), name,
                       [](const auto& feat, std::string_view n) { return feat.first < n; });
  if (at != r.Feats.end() && at->first == name) {
    at->second = std::string(value);
  } else {
    r.Feats.insert(at, {std::string(name), std::string(value)});
  }
}

// A run of modifiers before a noun takes the noun's case, where their forms allow it
// (am saxls, did saxls, didi saxlis, patara saxliT): an attribute agrees with its noun,
// which its own form often does not show.
void AgreeWithNouns(const std::vector<TagSlot>& slots, std::vector<WordAnalysis>& chosen) {
  for (size_t i = 0; i < slots.size();) {
    size_t j = i;
    while (j < slots.size() && !slots[j].Word.empty() && !chosen[j].Upos.empty() &&
           QualifiesNoun(chosen[j]))
      ++j;
    if (j == i) {
      ++i;
      continue;
    }
    if (j < slots.size() && !slots[j].Word.empty() &&
        (chosen[j].Upos == "NOUN" || chosen[j].Upos == "PROPN")) {
      const std::string nounCase(chosen[j].Feat("Case"));
      for (size_t k = i; k < j && !nounCase.empty(); ++k) {
        if (AgreesIn(chosen[k], slots[k].Word, nounCase)) SetFeat(chosen[k], "Case", nounCase);
      }
    }
    i = j;
  }
}

// The case of a personal pronoun of the first or second person (me, Sen, Cven, Tqven, one
// form for the nominative, ergative and dative) from the finite verb of its clause: the
// argument whose person and number the verb gives it, in the case that the verb's class
// and series give that argument (me davwere: the aorist's subject, ergative; me miyvarxar:
// the inverted verb's subject, dative; Sen miyvarxar: its object, nominative).
std::string_view PronounCase(const WordAnalysis& pronoun, const WordAnalysis& verb) {
  const std::string_view lemma = pronoun.Lemma;
  const bool plural = lemma == "Cven" || lemma == "Tqven";
  const std::string_view person = lemma == "me" || lemma == "Cven" ? "1" : "2";
  const auto is = [&](std::string_view role) {
    const std::string_view number = verb.Feat("Number[" + std::string(role) + "]");
    return verb.Feat("Person[" + std::string(role) + "]") == person &&
           (number.empty() || number == (plural ? "Plur" : "Sing"));
  };
  const std::string_view screeve = verb.Feat("Screeve");
  const std::string_view voice = verb.Feat("Voice");
  const bool seriesTwo = screeve == "aorist" || screeve == "optative" || screeve == "imperative";
  const bool seriesThree =
      screeve == "perfect" || screeve == "pluperfect" || screeve == "perfect-subjunctive";
  const bool ergative = voice == "Act" || voice == "Mid";
  if (is("subj")) {
    if (voice == "Inv") return "Dat";
    if (!ergative) return "Nom";
    return seriesTwo ? "Erg" : seriesThree ? "Dat" : "Nom";
  }
  if (is("obj")) return voice == "Inv" || seriesTwo || seriesThree ? "Nom" : "Dat";
  if (is("io")) return "Dat";
  return {};
}

void PronounsByTheirVerb(const std::vector<TagSlot>& slots, std::vector<WordAnalysis>& chosen) {
  const auto personal = [](const WordAnalysis& r) {
    return r.Upos == "PRON" && r.Pieces.size() == 1 &&
           (r.Lemma == "me" || r.Lemma == "Sen" || r.Lemma == "Cven" || r.Lemma == "Tqven") &&
           (r.Feat("Case").empty() || r.Feat("Case") == "Nom");
  };
  const auto finite = [](const WordAnalysis& r) { return r.Feat("VerbForm") == "Fin"; };
  for (size_t begin = 0; begin < slots.size();) {
    size_t end = begin;
    while (end < slots.size() && !slots[end].ClauseEnd) ++end;
    const WordAnalysis* verb = nullptr;
    for (size_t k = begin; k < end && verb == nullptr; ++k) {
      if (finite(chosen[k])) verb = &chosen[k];
    }
    for (size_t k = begin; k < end && verb != nullptr; ++k) {
      if (!personal(chosen[k])) continue;
      const std::string_view c = PronounCase(chosen[k], *verb);
      if (!c.empty()) SetFeat(chosen[k], "Case", c);
    }
    begin = end + 1;
  }
}

}  // namespace

std::vector<WordAnalysis> TagReadings(const std::vector<TagSlot>& slots) {
  const std::vector<size_t> indices = ChooseReadings(slots);
  std::vector<WordAnalysis> chosen(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    if (indices[i] != kNoReading) chosen[i] = (*slots[i].Readings)[indices[i]];
  }
  // The uses are read off the readings as chosen, each beside its neighbours' own.
  std::vector<std::string_view> uses(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!chosen[i].Upos.empty()) uses[i] = UseOf(slots, chosen, i);
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!uses[i].empty()) chosen[i].Upos = std::string(uses[i]);
  }
  AgreeWithNouns(slots, chosen);
  PronounsByTheirVerb(slots, chosen);
  return chosen;
}

bool IsAttributive(const WordAnalysis& r) {
  if (r.Upos == "PRON") return r.Feat("Case").empty() && r.Feat("Person").empty();
  return r.Upos == "ADJ" || r.Upos == "DET" || r.Upos == "NUM";
}

std::vector<size_t> ChooseReadings(const std::vector<TagSlot>& slots) {
  std::vector<size_t> chosen(slots.size(), kNoReading);
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].Readings == nullptr || slots[i].Readings->empty()) continue;
    size_t best = 0;
    double bestScore = Score(slots, i, 0);
    for (size_t r = 1; r < slots[i].Readings->size(); ++r) {
      const double s = Score(slots, i, r);
      if (s > bestScore) {
        best = r;
        bestScore = s;
      }
    }
    chosen[i] = best;
  }
  return chosen;
}

std::vector<WordAnalysis> GuessReadings(std::string_view word) {
  // A declined name of the table, a surname or a patronymic. A name that only the shape of
  // a surname gives may be a word of another class too (xreSiani "gravelly", not only a
  // surname like dadiani): the guesses by its ending follow it.
  std::vector<WordAnalysis> names = NameReadings(word);
  if (!names.empty() && !NameReadings(word, false).empty()) return names;
  std::vector<std::string_view> classes = GuessClasses(word);
  // Any word the lexicon lacks that may be a noun may be a name as well, which its
  // neighbours tell.
  // An ergative in -m after an -i, -e, -o or -u that the stem keeps (sofi-m, hilde-m) is
  // a foreign word's, and of the foreign words the lexicon lacks names are the likeliest.
  const auto noun = std::find(classes.begin(), classes.end(), "NOUN");
  if (noun != classes.end()) {
    const size_t n = word.size();
    const bool foreign =
        n > 3 && word[n - 1] == 'm' &&
        (word[n - 2] == 'i' || word[n - 2] == 'e' || word[n - 2] == 'o' || word[n - 2] == 'u');
    classes.insert(foreign ? noun : classes.end(), "PROPN");
  }
  std::vector<WordAnalysis> guesses = std::move(names);
  for (std::string_view upos : classes) {
    std::optional<WordAnalysis> declined;
    if (upos == "NOUN" || upos == "PROPN") declined = DeclinedGuess(word, upos);
    guesses.push_back(declined ? std::move(*declined) : Guess(word, upos));
  }
  return guesses;
}

}  // namespace zelvorin
