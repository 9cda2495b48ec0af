// Analyses as values: parts of speech, lemmas and UD features of the readings of words
// of every class, over a small lexicon that holds one stem or verb row of each kind, and
// the JSON form of a word's readings.
#include "engine/word_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/closed_words.h"
#include "engine/proper_names.h"
#include "engine/tagging.h"
#include "fixture.h"
#include "text/utf8.h"

namespace zelvorin::testing {
namespace {

LexiconSections ClassLexicon() {
  LexiconSections s;
  s.Stems = {
      "k1,4,saxl,ars",
      "k2,4,saxl,ars",
      "k3,4,saxl,ars",
      "k1,7,megobar,ars",
      "km2,6,megobr,ars",
      "a1,7,fanjara,ars",
      "km2,5,fanjr,ars",
      "k1,6,Tbilis,ars,sak",
      "k1,3,did,zed",
      "k1,3,Cem,nac,kut",
      "k1,3,sam,ric,rdn",
      "k1,7,daweril,miR",
      "a1,4,wera,saw",
      "a1,2,da,ars",
      "a1,4,axla,zms",
      "a1,6,dawera,ars",
      "a1,4,deda,ars",
      "o2,2,de,ars",
      "a1,2,Tu,kav",
      "a1,4,roca,kav",
      // The classes of the grammar's lexicon: the full and the cut stems of a syncopating
      // noun (kf, kc), of the -a nouns (af, ac), and k of a noun that keeps its stem.
      "kf,3,wel,ars",
      "kc,2,wl,ars",
      "k,3,Zal,ars",
      "ac,3,Zal,ars",
      "af,4,Zala,ars",
      "ac,3,ded,ars",
      "af,4,deda,ars",
      // Rvino keeps its -o before -s and drops it before -is: declined as the -e stems.
      "ef,5,Rvino,ars",
      "ec,4,Rvin,ars",
      // ambav-i loses its -av before the vowel endings: amb-is.
      "kf,5,ambav,ars",
      "kc,3,amb,ars",
      "a1,8,arseboba,saw",
      "a1,8,brZaneba,saw",
      "a1,9,gamowveva,saw",
  };
  s.Endings = {",a1,k1,",    "_,a1,",       "_i,k1,kf,k,", "_is,k2,km2,kc,k,ac,ec,",
               "_Si,k1,a1,", "_ebi,k3,kc,", "_ad,k2,",     "_da,o2,"};
  s.CaseTable = {"_daboloeba,kodi,sxva,brunva,ricxvi,Tandebuli",
                 "Si,c,,micemiTi,mxolobiTi,Si,",
                 "ebi,am,,saxelobiTi,mravlobiTi,,",
                 "i,a,,saxelobiTi,mxolobiTi,,",
                 "is,d,,naTesaobiTi,mxolobiTi,,",
                 "ad,f,,viTarebiTi,mxolobiTi,,",
                 "da,f,,viTarebiTi,mxolobiTi,,"};
  // wer with its verbal noun in the fifth field (that of its neutral preverb also for
  // gada); keT without one; yvar of voice 4.
  s.VerbRoots = {"wer,,p10,,wera,", "wer,da,10,a,dawera,", "wer,gada,10,a,dawera,",
                 "keT,,p10eb,,",    "yvar,,i4,,yvareba,",  "rseb,,p1aob,,",
                 "brZan,,a10,,",    "wvi,gamo,10,a,"};
  s.Conjugations = {"p10,_s,1101330,", "10,_a,a,1107330,", "10,mi_ia,a,1310131,",
                    "p1aob,a_obs,1101330,", "a10,_a,1107330,", "p10eb,a_ebs,1101330,",
                    "i4,mi_s,4301130,",
                    // The grammar's objective version: the second digit is the indirect object.
                    "p10eb,u_ebs,1301332,", "p10eb,mi_ebs,1301312,", "p10eb,gi_eb,1301122,"};
  return s;
}

class WordAnalysisTest : public ::testing::Test {
 protected:
  WordAnalysisTest() : install_(ClassLexicon()), engine_(install_.Engine()) {}
  std::vector<WordAnalysis> Of(std::string_view word) { return AnalyseWordValues(*engine_, word); }
  Installation install_;
  std::unique_ptr<TGeorgian> engine_;
};

// The features a reading must hold (others may stand beside them).
using FeatList = std::vector<std::pair<std::string, std::string>>;

TEST_F(WordAnalysisTest, FirstReadingOfEveryClass) {
  struct Case {
    const char* Word;
    const char* Upos;
    const char* Lemma;
    FeatList Feats;
    std::vector<std::string> Pieces;
  };
  const std::vector<Case> cases = {
      {"saxlSi", "NOUN", "saxli", {{"Case", "Dat"}, {"Number", "Sing"}}, {"saxl", "Si"}},
      {"saxlebi", "NOUN", "saxli", {{"Case", "Nom"}, {"Number", "Plur"}}, {"saxl", "ebi"}},
      // Syncopated stems find their full stem: megobr-is of megobar-i, fanjr-is of fanjara.
      {"megobris", "NOUN", "megobari", {{"Case", "Gen"}}, {"megobr", "is"}},
      {"fanjris", "NOUN", "fanjara", {{"Case", "Gen"}}, {"fanjr", "is"}},
      {"fanjara", "NOUN", "fanjara", {{"Case", "Nom"}}, {"fanjara"}},
      // The dictionary's plural carriers (wli, dedi) are no nouns: wl-is is of weli, ded-is
      // of deda.
      {"wlis", "NOUN", "weli", {{"Case", "Gen"}}, {"wl", "is"}},
      {"wlebi", "NOUN", "weli", {{"Case", "Nom"}, {"Number", "Plur"}}, {"wl", "ebi"}},
      {"dedis", "NOUN", "deda", {{"Case", "Gen"}}, {"ded", "is"}},
      {"Rvinis", "NOUN", "Rvino", {{"Case", "Gen"}}, {"Rvin", "is"}},
      {"ambis", "NOUN", "ambavi", {{"Case", "Gen"}}, {"amb", "is"}},
      {"Tbilisi", "PROPN", "Tbilisi", {{"Case", "Nom"}}, {"Tbilis", "i"}},
      {"didi", "ADJ", "didi", {{"Case", "Nom"}}, {"did", "i"}},
      {"Cemi", "PRON", "Cemi", {{"Poss", "Yes"}}, {"Cem", "i"}},
      {"sami", "NUM", "sami", {{"NumType", "Card"}}, {"sam", "i"}},
      {"dawerili", "ADJ", "dawerili", {{"VerbForm", "Part"}}, {"daweril", "i"}},
      {"wera", "NOUN", "wera", {{"VerbForm", "Vnoun"}}, {"wera"}},
      {"axla", "ADV", "axla", {}, {"axla"}},
      // The closed-class reading before the noun da, "sister".
      {"da", "CCONJ", "da", {}, {"da"}},
      {"wers",
       "VERB",
       "wera",
       {{"Aspect", "Imp"},
        {"Mood", "Ind"},
        {"Number[subj]", "Sing"},
        {"Person[obj]", "3"},
        {"Person[subj]", "3"},
        {"Screeve", "present"},
        {"Tense", "Pres"},
        {"VerbForm", "Fin"},
        {"Voice", "Act"}},
       {"wer", "s"}},
      {"dawera",
       "VERB",
       "dawera",
       {{"Aspect", "Perf"}, {"Mood", "Ind"}, {"Screeve", "aorist"}, {"Tense", "Past"}},
       {"da", "wer", "a"}},
      // The lemma is the verbal noun of the form's own preverb, whichever the row names.
      {"gadawera", "VERB", "gadawera", {{"Screeve", "aorist"}}, {"gada", "wer", "a"}},
      // The perfect: the subject is the first digit, the dative person (me) of series III.
      {"damiweria",
       "VERB",
       "dawera",
       {{"Person[subj]", "1"}, {"Person[obj]", "3"}, {"Screeve", "perfect"}, {"Tense", "PastPerf"}},
       {"da", "mi", "wer", "ia"}},
      // Voice 4, an indirect verb: the dative person is the subject.
      {"miyvars",
       "VERB",
       "yvareba",
       {{"Person[subj]", "1"}, {"Person[obj]", "3"}, {"Voice", "Inv"}},
       {"mi", "yvar", "s"}},
      // The objective version of the grammar's rows: the object marker names the indirect
      // object, the direct object is of the third person.
      {"ukeTebs",
       "VERB",
       "keTeba",
       {{"Person[subj]", "3"}, {"Person[obj]", "3"}, {"Person[io]", "3"}, {"Number[obj]", ""}},
       {"u", "keT", "ebs"}},
      {"mikeTebs",
       "VERB",
       "keTeba",
       {{"Person[subj]", "3"}, {"Person[obj]", "3"}, {"Person[io]", "1"}},
       {"mi", "keT", "ebs"}},
      {"gikeTeb",
       "VERB",
       "keTeba",
       {{"Person[subj]", "1"}, {"Person[obj]", "3"}, {"Person[io]", "2"}},
       {"gi", "keT", "eb"}},
      // No verbal noun in the row: one from the thematic suffix.
      {"akeTebs", "VERB", "keTeba", {{"Screeve", "present"}}, {"a", "keT", "ebs"}},
      // ... the one the lexicon has with the version vowel, as a-rseb-ob-s: arseboba ...
      {"arsebobs", "VERB", "arseboba", {{"Screeve", "present"}}, {"a", "rseb", "obs"}},
      // ... or, for an aorist row without a suffix, the noun of the lexicon it makes.
      {"brZana", "VERB", "brZaneba", {{"Screeve", "aorist"}}, {"brZan", "a"}},
      // ... the aorist root in -i taking the present's -ev (gamo-wvi-a: gamowveva).
      {"gamowvia", "VERB", "gamowveva", {{"Screeve", "aorist"}}, {"gamo", "wvi", "a"}},
      // The copula from the closed-class table.
      {"aris",
       "AUX",
       "yofna",
       {{"Person[subj]", "3"}, {"Number[subj]", "Sing"}, {"Screeve", "present"}},
       {"aris"}},
  };
  for (const Case& c : cases) {
    const std::vector<WordAnalysis> readings = Of(c.Word);
    ASSERT_FALSE(readings.empty()) << c.Word;
    const WordAnalysis& r = readings.front();
    EXPECT_EQ(r.Upos, c.Upos) << c.Word;
    EXPECT_EQ(r.Lemma, c.Lemma) << c.Word;
    EXPECT_EQ(r.Pieces, c.Pieces) << c.Word;
    for (const auto& [name, value] : c.Feats)
      EXPECT_EQ(r.Feat(name), value) << c.Word << " " << name;
  }
}

TEST_F(WordAnalysisTest, ReadingsOfAllKindsAndTheirOrder) {
  // Verb readings before nominal ones (dawera the aorist, then the noun), the nominal
  // ones by their stems, longest first (deda, then de-da); da: the conjunction, then the
  // noun of the lexicon.
  const std::vector<WordAnalysis> dawera = Of("dawera");
  ASSERT_EQ(dawera.size(), 2u);
  EXPECT_EQ(dawera[0].Upos, "VERB");
  EXPECT_EQ(dawera[1].Upos, "NOUN");
  const std::vector<WordAnalysis> deda = Of("deda");
  ASSERT_EQ(deda.size(), 3u);
  EXPECT_EQ(deda[0].Pieces, std::vector<std::string>{"deda"});
  EXPECT_EQ(deda[0].Feat("Case"), "Nom");
  EXPECT_EQ(deda[1].Upos, "ADV");
  EXPECT_EQ(deda[2].Feat("Case"), "Ess");
  const std::vector<WordAnalysis> da = Of("da");
  ASSERT_EQ(da.size(), 2u);
  EXPECT_EQ(da[1].Upos, "NOUN");
  EXPECT_EQ(da[1].Labels, std::vector<std::string>{"arsebiTi"});
  // The lexicon's conjunctions: coordinating or subordinating by the word; the table's
  // order where it has the word, its own reading added where the lexicon lacks it.
  const std::vector<WordAnalysis> tu = Of("Tu");
  ASSERT_EQ(tu.size(), 2u);
  EXPECT_EQ(tu[0].Upos, "SCONJ");
  EXPECT_EQ(tu[0].Labels, std::vector<std::string>{"kavSiri"});
  EXPECT_EQ(tu[1].Upos, "CCONJ");
  EXPECT_TRUE(tu[1].Labels.empty());
  EXPECT_EQ(Of("roca").front().Upos, "SCONJ");
  // Two nouns of one oblique stem: the first stem row's reading, then the other noun's
  // (Zal-is of a noun Zali of the dictionary and of Zala), once each.
  const std::vector<WordAnalysis> zalis = Of("Zalis");
  std::vector<std::string> lemmas;
  for (const WordAnalysis& r : zalis) lemmas.push_back(r.Lemma);
  EXPECT_EQ(lemmas, (std::vector<std::string>{"Zali", "Zala"}));
  // The plain adverbial case: the adverb first, then the noun in Case=Ess.
  const std::vector<WordAnalysis> adverbial = Of("saxlad");
  ASSERT_EQ(adverbial.size(), 2u);
  EXPECT_EQ(adverbial[0].Upos, "ADV");
  EXPECT_EQ(adverbial[0].Lemma, "saxlad");
  EXPECT_EQ(adverbial[1].Feat("Case"), "Ess");
  // An adverb has no case even where its stem row's ending gives one.
  EXPECT_TRUE(Of("axla").front().Feat("Case").empty());
  // The bare consonant stem (the form before a noun, which the empty-ending row of
  // UseEndingHeadB 0 accepts) has no case of its own.
  engine_->SelectEndingHead(0);
  const std::vector<WordAnalysis> bare = Of("saxl");
  ASSERT_FALSE(bare.empty());
  EXPECT_TRUE(bare.front().Feat("Case").empty());
  EXPECT_TRUE(Of("xyz").empty());
  // Features stand sorted by name, case aside, as CoNLL-U writes them.
  const WordAnalysis wers = Of("wers").front();
  EXPECT_EQ(wers.FeatsText(),
            "Aspect=Imp|Mood=Ind|Number[obj]=Sing|Number[subj]=Sing|Person[obj]=3|"
            "Person[subj]=3|Screeve=Present|Tense=Pres|VerbForm=Fin|Voice=Act");
  // CoNLL-U values are a capital and letters: the screeve names lose their hyphens.
  WordAnalysis perfect;
  perfect.Feats = {{"Screeve", "perfect-subjunctive"}, {"Tense", "Pres"}};
  EXPECT_EQ(perfect.FeatsText(), "Screeve=PerfectSubjunctive|Tense=Pres");
  EXPECT_EQ(WordAnalysis{}.FeatsText(), "_");
}

TEST_F(WordAnalysisTest, JsonOfAWord) {
  const TextCodec internal(engine_->Config(), true);
  EXPECT_EQ(AnalysisJson(internal, "saxlSi", true, Of("saxlSi")),
            R"({"word":"saxlSi","correct":true,"analyses":[{"upos":"NOUN","lemma":"saxli",)"
            R"("stem":"saxl","pieces":["saxl","Si"],"labels":["arsebiTi"],)"
            R"("feats":{"Case":"Dat","Number":"Sing"}}]})");
  EXPECT_EQ(AnalysisJson(internal, "a\"b", false, {}),
            R"({"word":"a\"b","correct":false,"analyses":[]})");
  const TextCodec utf8(engine_->Config(), false);
  EXPECT_NE(AnalysisJson(utf8, "სახლში", true, Of("saxlSi")).find(R"("lemma":"სახლი")"),
            std::string::npos);
}

TEST(ClosedWords, TableReadings) {
  ASSERT_EQ(ClosedWordReadings("Tu").size(), 2u);
  EXPECT_EQ(ClosedWordReadings("Tu")[0].Upos, "SCONJ");
  EXPECT_EQ(ClosedWordReadings("Tu")[1].Upos, "CCONJ");
  // "Other" and "own" are adjectives first; the answers are adverbs, as ara is.
  EXPECT_EQ(ClosedWordReadings("sxva")[0].Upos, "ADJ");
  EXPECT_EQ(ClosedWordReadings("sakuTar")[0].Upos, "ADJ");
  EXPECT_EQ(ClosedWordReadings("ho")[0].Upos, "ADV");
  EXPECT_EQ(ClosedWordReadings("vaime")[0].Upos, "INTJ");
  EXPECT_TRUE(ClosedWordReadings("saxli").empty());
  EXPECT_TRUE(ClosedWordReadings("").empty());
}

TEST(Tagging, NeighboursChooseTheReading) {
  const auto reading = [](const char* upos) {
    WordAnalysis r;
    r.Upos = upos;
    return r;
  };
  const std::vector<WordAnalysis> nounOrVerb = {reading("NOUN"), reading("VERB")};
  const std::vector<WordAnalysis> noun = {reading("NOUN")};
  const std::vector<WordAnalysis> negation = {reading("ADV")};
  const TagSlot mark{"", nullptr, true};
  // Inside a clause the readings keep their order; the last of a clause is the verb.
  EXPECT_EQ(ChooseReadings({{"y", &nounOrVerb}, {"x", &noun}}), (std::vector<size_t>{0, 0}));
  EXPECT_EQ(ChooseReadings({{"x", &noun}, {"y", &nounOrVerb}}), (std::vector<size_t>{0, 1}));
  EXPECT_EQ(ChooseReadings({{"y", &nounOrVerb}, mark, {"x", &noun}}),
            (std::vector<size_t>{1, kNoReading, 0}));
  // After the negation: the verb. A postposition after a genitive.
  EXPECT_EQ(ChooseReadings({{"ar", &negation}, {"y", &nounOrVerb}, {"x", &noun}}),
            (std::vector<size_t>{0, 1, 0}));
  WordAnalysis genitive = reading("NOUN");
  genitive.Feats = {{"Case", "Gen"}};
  const std::vector<WordAnalysis> ofHouse = {genitive};
  const std::vector<WordAnalysis> adverbOrPostposition = {reading("ADV"), reading("ADP")};
  EXPECT_EQ(ChooseReadings({{"x", &ofHouse}, {"y", &adverbOrPostposition}, {"z", &noun}}),
            (std::vector<size_t>{0, 1, 0}));
  EXPECT_EQ(ChooseReadings({{"x", &noun}, {"y", &adverbOrPostposition}, {"z", &noun}}),
            (std::vector<size_t>{0, 0, 0}));
}

TEST(Tagging, AnAdjectiveBeforeItsNounAndAComparisonBeforeANoun) {
  const auto reading = [](const char* upos) {
    WordAnalysis r;
    r.Upos = upos;
    r.Pieces = {"x"};
    return r;
  };
  const std::vector<WordAnalysis> nounOrAdjective = {reading("NOUN"), reading("ADJ")};
  const std::vector<WordAnalysis> noun = {reading("NOUN")};
  const std::vector<WordAnalysis> verb = {reading("VERB")};
  const TagSlot mark{"", nullptr, true};
  // Before a noun the adjective, unless the word is a genitive of its own; before a
  // verb the noun.
  EXPECT_EQ(ChooseReadings({{"mezobel", &nounOrAdjective}, {"kacs", &noun}}),
            (std::vector<size_t>{1, 0}));
  EXPECT_EQ(ChooseReadings({{"mezoblis", &nounOrAdjective}, {"saxli", &noun}}),
            (std::vector<size_t>{0, 0}));
  EXPECT_EQ(ChooseReadings({{"mezobeli", &nounOrAdjective}, {"wavida", &verb}}),
            (std::vector<size_t>{0, 0}));
  // rogorc before a clause with its verb joins it; before a noun alone it is a postposition.
  const std::vector<WordAnalysis> comparison = {reading("SCONJ"), reading("ADP")};
  EXPECT_EQ(ChooseReadings({{"rogorc", &comparison}, {"kaci", &noun}, mark}),
            (std::vector<size_t>{1, 0, kNoReading}));
  EXPECT_EQ(ChooseReadings({{"rogorc", &comparison}, {"kaci", &noun}, {"wavida", &verb}}),
            (std::vector<size_t>{0, 0, 0}));
}

TEST(Tagging, NamesDeclinedLikeNouns) {
  struct Case {
    const char* Word;
    const char* Lemma;
    const char* Case;
  };
  const std::vector<Case> names = {
      {"simona", "simona", "Nom"},        {"simonam", "simona", "Erg"},
      {"lamaris", "lamara", "Gen"},       {"simonasTvis", "simona", "Gen"},
      {"daviTma", "daviTi", "Erg"},       {"daviTi", "daviTi", "Nom"},
      {"kaxeTSi", "kaxeTi", "Dat"},       {"TbilisSic", "Tbilisi", "Dat"},
      {"beriZem", "beriZe", "Erg"},       {"mWedliSvilisTvis", "mWedliSvili", "Gen"},
      {"petroviCma", "petroviCi", "Erg"},
  };
  for (const Case& c : names) {
    const std::vector<WordAnalysis> readings = NameReadings(c.Word);
    ASSERT_EQ(readings.size(), 1u) << c.Word;
    EXPECT_EQ(readings[0].Upos, "PROPN") << c.Word;
    EXPECT_EQ(readings[0].Lemma, c.Lemma) << c.Word;
    EXPECT_EQ(readings[0].Feat("Case"), c.Case) << c.Word;
  }
  for (const char* word : {"saxli", "wavida", "Ze", "", "s"})
    EXPECT_TRUE(NameReadings(word).empty()) << word;
  // The guesser knows the names before the shapes of verbs (simonas is no verb in -s).
  EXPECT_EQ(GuessReadings("simonas").front().Upos, "PROPN");
  EXPECT_EQ(GuessReadings("simonas").size(), 1u);
  // A word of a surname's shape alone may be of another class too: xreSiani "gravelly"
  // is a surname first, then the adjective its ending makes.
  const std::vector<WordAnalysis> surname = GuessReadings("xreSiani");
  ASSERT_GE(surname.size(), 2u);
  EXPECT_EQ(surname.front().Upos, "PROPN");
  EXPECT_TRUE(std::any_of(surname.begin(), surname.end(),
                          [](const WordAnalysis& r) { return r.Upos == "ADJ"; }));
  EXPECT_TRUE(IsNameTitle("batoni"));
  EXPECT_FALSE(IsNameTitle("saxli"));
}

TEST(Tagging, GuessesFromTheShapeOfTheWord) {
  // The word, its guessed part of speech, lemma and case: a noun in a case form has its
  // stem for the lemma (with -i after a consonant, -a after the -ob of a noun in -oba) and
  // the case and number of its ending; any other guess is its own lemma.
  struct Case {
    const char* Word;
    const char* Upos;
    const char* Lemma;
    const char* Feats;
  };
  const std::vector<Case> cases = {
      {"wavida", "VERB", "wavida", "_"},
      {"Semovidnen", "VERB", "Semovidnen", "_"},
      {"saxlidan", "NOUN", "saxli", "Case=Ins|Number=Sing"},
      {"kompiuterSi", "NOUN", "kompiuteri", "Case=Dat|Number=Sing"},
      {"lamazad", "ADV", "lamazad", "_"},
      {"qarTuli", "ADJ", "qarTuli", "_"},
      {"safosto", "ADJ", "safosto", "_"},
      {"vkocni", "VERB", "vkocni", "_"},
      {"davmjdariyavi", "VERB", "davmjdariyavi", "_"},
      {"vardi", "NOUN", "vardi", "_"},
      {"gadawyvita", "VERB", "gadawyvita", "_"},
      {"kompiuteri", "NOUN", "kompiuteri", "_"},
      // A version vowel after a preverb or h- before a consonant: a verb, whatever the
      // ending; not a privative adjective, a noun in -oba nor a postposition's form.
      {"gaiRima", "VERB", "gaiRima", "_"},
      {"mouvida", "VERB", "mouvida", "_"},
      {"hkidebs", "VERB", "hkidebs", "_"},
      {"gauvali", "ADJ", "gauvali", "_"},
      {"mouTmenlobis", "NOUN", "mouTmenloba", "Case=Gen|Number=Sing"},
      {"saxlebisken", "NOUN", "saxli", "Case=Gen|Number=Plur"},
      {"ucnaurod", "ADV", "ucnaurod", "_"},
      {"kacebs", "NOUN", "kaci", "Case=Dat|Number=Plur"},
      {"kacebi", "NOUN", "kaci", "Case=Nom|Number=Plur"},
      {"mSvenierdeba", "VERB", "mSvenierdeba", "_"},
      // Participles of sa-...-i and mo-...-e, colours in -isferi; a verbal noun in -eba
      // without the version vowel of a verb's passive.
      {"gasaRebi", "ADJ", "gasaRebi", "_"},
      {"dasaxatad", "ADJ", "dasaxatad", "_"},
      {"molaparake", "ADJ", "molaparake", "_"},
      {"mwvanisferi", "ADJ", "mwvanisferi", "_"},
      {"gamoqveyneba", "NOUN", "gamoqveyneba", "_"},
      {"gaiReba", "VERB", "gaiReba", "_"},
      // An ergative in -m after a vowel the stem keeps (-i, -e, -o, -u) is a name's.
      {"verikom", "PROPN", "veriko", "Case=Erg|Number=Sing"},
      {"emilim", "PROPN", "emili", "Case=Erg|Number=Sing"},
      {"sofisac", "NOUN", "sofi", "Case=Gen|Number=Sing"},
      // The quoting -o after a verb form; after a noun with the copula, no case.
      {"wavidao", "VERB", "wavidao", "_"},
      {"vnaxemeTqi", "VERB", "vnaxemeTqi", "_"},
      {"kompiuteriao", "NOUN", "kompiuteriao", "_"},
  };
  for (const Case& c : cases) {
    const std::vector<WordAnalysis> guesses = GuessReadings(c.Word);
    ASSERT_FALSE(guesses.empty()) << c.Word;
    EXPECT_EQ(guesses.front().Upos, c.Upos) << c.Word;
    EXPECT_EQ(guesses.front().Lemma, c.Lemma) << c.Word;
    EXPECT_EQ(guesses.front().FeatsText(), c.Feats) << c.Word;
  }
}

}  // namespace
}  // namespace zelvorin::testing
