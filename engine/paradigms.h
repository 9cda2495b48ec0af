// Paradigm tables: every form of a noun or a verb, generated from the lexicon's own rows
// (Stems, Endings and CaseTable for nouns; VerbRoots and the FormCodes of Conjugations
// for verbs), as values for the front ends to lay out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvorin {

class TGeorgian;

// One form of a noun. Texts in the internal coding.
struct NounForm {
  std::string Form;  // stem and ending
  std::string Stem;
  std::string Ending;
  std::string CaseCode;  // the CaseTable code: its letter the case, "m" after it the plural
  std::string Case;      // the value of the CaseTable column brunva, else the code's letter
  std::string Number;    // the value of the column ricxvi, else empty
  // The other features of the ending's CaseTable row, (column name, value), such as the
  // postposition, the particle or the variant of the form; empty for the plain forms.
  std::vector<std::pair<std::string, std::string>> Features;
};

struct NounParadigm {
  std::string Lemma;               // the plain nominative singular form
  std::vector<std::string> Stems;  // the stem, then the stems of its other shapes
  std::string Qualification;       // of the first stem, as Stems gives it
  std::vector<NounForm> Forms;     // by case code, then stem and ending order
};

// The paradigms of the nouns that word (any of their forms) belongs to. A stem's other
// shapes are the stems of another stem type that lack one of its vowels (megobar and
// the syncopated megobr, fanjara and fanjar): their forms join the table.
std::vector<NounParadigm> DeclineNoun(const TGeorgian& engine, std::string_view word);

// The CaseTable column names that the tables read: case and number lay a table out, a
// postposition or a particle marks a form that is shown on request.
inline constexpr std::string_view kCaseColumn = "brunva";
inline constexpr std::string_view kNumberColumn = "ricxvi";
inline constexpr std::string_view kPostpositionColumn = "Tandebuli";
inline constexpr std::string_view kParticleColumn = "nawilaki";

// One form of a verb: its pieces and the FormCode that the analysis gives them.
struct VerbForm {
  std::string Form;  // preverb, prefix, root and ending
  std::string Preverb;
  std::string Prefix;
  std::string Root;
  std::string Ending;
  std::string Code;  // the seven characters of the FormCode
  int Voice = 0;
  int Version = 0;
  int Screeve = 0;
  char Subject = 0;  // the person digit of the first slot, '1'..'6'
  char Object = 0;   // the person digit of the second slot
  // VerbFeatureText of the code: the names of voice, version and screeve, the pronouns.
  std::vector<std::string> Names;
  std::vector<std::string> Pronouns;
};

struct VerbParadigm {
  std::string Root;
  std::string Preverb;                // empty: the forms without a preverb alone
  std::string VerbalNoun;             // field 5 of the root's VerbRoots rows, when given
  std::vector<std::string> Preverbs;  // every preverb the root takes
  std::vector<VerbForm> Forms;        // by voice, version, screeve, subject, object
};

// The paradigms of the verbs that word (any form, its root, or its verbal noun) belongs
// to, one per root and preverb: the word's own preverb, or the one asked for ("" for the
// forms without preverb). With a preverb, each voice, version and screeve comes from the
// rows of that preverb when they give it and from the rows without preverb otherwise
// (the present series); without one, from the rows without preverb alone. Every form is
// one that the verb analysis accepts, with each code it gives.
std::vector<VerbParadigm> ConjugateVerb(const TGeorgian& engine, std::string_view word,
                                        std::optional<std::string_view> preverb = std::nullopt);

}  // namespace zelvorin
