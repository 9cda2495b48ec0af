// Verb forms and sentences analysed with the bundled lexicon: screeve, voice, version,
// pronouns and tag of real Georgian verb forms, and the roles of short sentences.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bundled_suite.h"
#include "engine/georgian.h"
#include "engine/word_analysis.h"
#include "fixture.h"

namespace zelvorin {
namespace {

class BundledVerbs : public testing::BundledSuite {
 protected:
  static bool Contains(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
  }
};

struct VerbCase {
  const char* word;
  const char* voice;    // "moqmedebiTi", "vnebiTi", "saSuali"
  const char* version;  // "neitraluri", "saTaviso", "sasxviso"
  const char* screeve;  // the screeve's name
  const char* persons;  // the pronouns between the parentheses
  const char* tag;      // the VerbTag of that reading
  const char* root;     // the root piece of the cut
};

// One reading of each form; a form may have more (the aorist of the second person is
// also the imperative). Pronouns follow the cases of the persons: man / is / mas.
const VerbCase kVerbCases[] = {
    // Root verbs without a thematic suffix: wer- "write".
    {"vwer", "moqmedebiTi", "neitraluri", "awmyo", "me;mas", "ae", "wer"},
    {"wers", "moqmedebiTi", "neitraluri", "awmyo", "is;mas", "ae", "wer"},
    {"werT", "moqmedebiTi", "neitraluri", "awmyo", "Tqven;mas", "ae", "wer"},
    {"weren", "moqmedebiTi", "neitraluri", "awmyo", "isini;mas", "ae", "wer"},
    {"vwerdi", "moqmedebiTi", "neitraluri", "uwyveteli", "me;mas", "ae", "wer"},
    {"werda", "moqmedebiTi", "neitraluri", "uwyveteli", "is;mas", "ae", "wer"},
    {"davwer", "moqmedebiTi", "neitraluri", "myofadi", "me;mas", "ae", "wer"},
    {"dawers", "moqmedebiTi", "neitraluri", "myofadi", "is;mas", "ae", "wer"},
    {"daweren", "moqmedebiTi", "neitraluri", "myofadi", "isini;mas", "ae", "wer"},
    {"davwerdi", "moqmedebiTi", "neitraluri", "xolmeobiT-SedegobiTi", "me;mas", "ae", "wer"},
    {"dawerda", "moqmedebiTi", "neitraluri", "xolmeobiT-SedegobiTi", "is;mas", "ae", "wer"},
    {"davwere", "moqmedebiTi", "neitraluri", "uwyveteli", "me;is", "bd", "wer"},
    {"dawere", "moqmedebiTi", "neitraluri", "uwyveteli", "Sen;is", "bd", "wer"},
    {"dawere", "moqmedebiTi", "neitraluri", "brZanebiTi", "Sen;is", "bd", "wer"},
    {"dawera", "moqmedebiTi", "neitraluri", "uwyveteli", "man;is", "bd", "wer"},
    {"daweres", "moqmedebiTi", "neitraluri", "uwyveteli", "maT;is", "bd", "wer"},
    {"davwero", "moqmedebiTi", "neitraluri", "II kavSirebiTi", "me;is", "bd", "wer"},
    {"daweros", "moqmedebiTi", "neitraluri", "II kavSirebiTi", "man;is", "bd", "wer"},
    // The perfect series: the dative subject first, then the nominative object.
    {"dauweria", "moqmedebiTi", "neitraluri", "I TurmeobiTi", "mas;is", "cd", "wer"},
    {"damiweria", "moqmedebiTi", "neitraluri", "I TurmeobiTi", "me;is", "cd", "wer"},
    {"daewera", "moqmedebiTi", "neitraluri", "II TurmeobiTi", "mas;is", "cd", "wer"},
    {"daeweros", "moqmedebiTi", "neitraluri", "III kavSirebiTi", "mas;is", "cd", "wer"},
    {"iwers", "moqmedebiTi", "saTaviso", "awmyo", "is;mas", "ae", "wer"},
    // -eb: a-keT-eb-s "do, make".
    {"vakeTeb", "moqmedebiTi", "neitraluri", "awmyo", "me;mas", "ae", "keT"},
    {"akeTebs", "moqmedebiTi", "neitraluri", "awmyo", "is;mas", "ae", "keT"},
    {"akeTeben", "moqmedebiTi", "neitraluri", "awmyo", "isini;mas", "ae", "keT"},
    {"akeTebda", "moqmedebiTi", "neitraluri", "uwyveteli", "is;mas", "ae", "keT"},
    {"gavakeTeb", "moqmedebiTi", "neitraluri", "myofadi", "me;mas", "ae", "keT"},
    {"gaakeTebs", "moqmedebiTi", "neitraluri", "myofadi", "is;mas", "ae", "keT"},
    {"gavakeTebT", "moqmedebiTi", "neitraluri", "myofadi", "Cven;mas", "ae", "keT"},
    {"gavakeTebdi", "moqmedebiTi", "neitraluri", "xolmeobiT-SedegobiTi", "me;mas", "ae", "keT"},
    {"gavakeTe", "moqmedebiTi", "neitraluri", "uwyveteli", "me;is", "bd", "keT"},
    {"gaakeTa", "moqmedebiTi", "neitraluri", "uwyveteli", "man;is", "bd", "keT"},
    {"gaakeTes", "moqmedebiTi", "neitraluri", "uwyveteli", "maT;is", "bd", "keT"},
    {"gaakeTos", "moqmedebiTi", "neitraluri", "II kavSirebiTi", "man;is", "bd", "keT"},
    {"gaukeTebia", "moqmedebiTi", "neitraluri", "I TurmeobiTi", "mas;is", "cd", "keT"},
    {"gamikeTebia", "moqmedebiTi", "neitraluri", "I TurmeobiTi", "me;is", "cd", "keT"},
    {"gaekeTebina", "moqmedebiTi", "neitraluri", "II TurmeobiTi", "mas;is", "cd", "keT"},
    {"gaekeTebinos", "moqmedebiTi", "neitraluri", "III kavSirebiTi", "mas;is", "cd", "keT"},
    // The objective version (u-): the third slot holds the indirect object.
    {"ukeTebs", "moqmedebiTi", "sasxviso", "awmyo", "is;mas;mas", "aef", "keT"},
    {"gaugzavna", "moqmedebiTi", "sasxviso", "uwyveteli", "man;mas;is", "bdf", "gzavn"},
    {"gaugzavne", "moqmedebiTi", "sasxviso", "brZanebiTi", "Sen;mas;is", "bdf", "gzavn"},
    {"gzavnis", "moqmedebiTi", "neitraluri", "awmyo", "is;mas", "ae", "gzavn"},
    {"gavgzavne", "moqmedebiTi", "neitraluri", "uwyveteli", "me;is", "bd", "gzavn"},
    // -ob: a-cx-ob-s "bake"; i-cn-ob-s "recognise" (subjective version).
    {"vacxob", "moqmedebiTi", "neitraluri", "awmyo", "me;mas", "ae", "cx"},
    {"acxobs", "moqmedebiTi", "neitraluri", "awmyo", "is;mas", "ae", "cx"},
    {"vicnob", "moqmedebiTi", "saTaviso", "awmyo", "me;mas", "ae", "cn"},
    {"gaicnobs", "moqmedebiTi", "saTaviso", "myofadi", "is;mas", "ae", "cn"},
    // -av: xat-av-s "paint".
    {"vxatav", "moqmedebiTi", "neitraluri", "awmyo", "me;mas", "ae", "xat"},
    {"xatavs", "moqmedebiTi", "neitraluri", "awmyo", "is;mas", "ae", "xat"},
    {"gamovxatav", "moqmedebiTi", "neitraluri", "myofadi", "me;mas", "ae", "xat"},
    {"davxate", "moqmedebiTi", "neitraluri", "uwyveteli", "me;is", "bd", "xat"},
    {"daxata", "moqmedebiTi", "neitraluri", "uwyveteli", "man;is", "bd", "xat"},
    {"dauxatavs", "moqmedebiTi", "neitraluri", "I TurmeobiTi", "mas;is", "cd", "xat"},
    {"daexata", "moqmedebiTi", "neitraluri", "II TurmeobiTi", "mas;is", "cd", "xat"},
    // -am: dg-am-s "put up, stage".
    {"vdgam", "moqmedebiTi", "neitraluri", "awmyo", "me;mas", "ae", "dg"},
    {"dgams", "moqmedebiTi", "neitraluri", "awmyo", "is;mas", "ae", "dg"},
    {"dadgams", "moqmedebiTi", "neitraluri", "myofadi", "is;mas", "ae", "dg"},
    // -i: Wr-i-s "cut".
    {"vWri", "moqmedebiTi", "neitraluri", "awmyo", "me;mas", "ae", "Wr"},
    {"Wris", "moqmedebiTi", "neitraluri", "awmyo", "is;mas", "ae", "Wr"},
    {"gaWris", "moqmedebiTi", "neitraluri", "myofadi", "is;mas", "ae", "Wr"},
    {"daWra", "moqmedebiTi", "neitraluri", "uwyveteli", "man;is", "bd", "Wr"},
    {"daWres", "moqmedebiTi", "neitraluri", "uwyveteli", "maT;is", "bd", "Wr"},
    {"gauWria", "moqmedebiTi", "neitraluri", "I TurmeobiTi", "mas;is", "cd", "Wr"},
    // Passives: markerless (Tb-eb-a), in -d- (Cer-d-eb-a), with i- and with e-.
    {"Tbeba", "vnebiTi", "neitraluri", "awmyo", "is", "a", "Tb"},
    {"Cerdeba", "vnebiTi", "neitraluri", "awmyo", "is", "a", "Cer"},
    {"gaCerdeba", "vnebiTi", "neitraluri", "myofadi", "is", "a", "Cer"},
    {"iRleba", "vnebiTi", "neitraluri", "awmyo", "is", "a", "Rl"},
    {"iWyiteboda", "vnebiTi", "neitraluri", "uwyveteli", "is", "a", "Wyit"},
    {"daiRupeba", "vnebiTi", "neitraluri", "myofadi", "is", "a", "Rup"},
    {"daiRupeboda", "vnebiTi", "neitraluri", "xolmeobiT-SedegobiTi", "is", "a", "Rup"},
    {"daiSalnen", "vnebiTi", "neitraluri", "uwyveteli", "isini", "a", "Sal"},
    {"eCveneba", "vnebiTi", "sasxviso", "awmyo", "is;mas", "af", "Cven"},
    {"daeSva", "vnebiTi", "sasxviso", "uwyveteli", "is;mas", "af", "Sv"},
    {"daeSvas", "vnebiTi", "sasxviso", "II kavSirebiTi", "is;mas", "af", "Sv"},
    // Medial verbs: the future without a preverb, the aorist with an ergative subject.
    {"vTamaSob", "saSuali", "neitraluri", "awmyo", "me", "a", "TamaS"},
    {"TamaSobs", "saSuali", "neitraluri", "awmyo", "is", "a", "TamaS"},
    {"iTamaSebs", "saSuali", "neitraluri", "myofadi", "is", "a", "TamaS"},
    {"iTamaSa", "saSuali", "neitraluri", "uwyveteli", "man", "b", "TamaS"},
    {"cxovrobs", "saSuali", "neitraluri", "awmyo", "is", "a", "cxovr"},
    {"muSaobs", "saSuali", "neitraluri", "awmyo", "is", "a", "muSa"},
    {"imuSavebs", "saSuali", "neitraluri", "myofadi", "is", "a", "muSav"},
    // Verbs with a dative subject: the subject (m-, g-, u-) first, the nominative object second.
    {"miyvars", "saSualo-vnebiTi", "sasxviso", "awmyo", "me;is", "cd", "yvar"},
    {"uyvarT", "saSualo-vnebiTi", "sasxviso", "awmyo", "maT;is", "cd", "yvar"},
    {"aqvs", "saSualo-vnebiTi", "sasxviso", "awmyo", "mas;is", "cd", "aqv"},
    {"gvaqvs", "saSualo-vnebiTi", "sasxviso", "awmyo", "Cven;is", "cd", "aqv"},
    {"sZuls", "saSualo-vnebiTi", "neitraluri", "awmyo", "mas;is", "cd", "Zul"},
    // ... and their imperfects: hunger, cold, surprise.
    {"mSioda", "saSualo-vnebiTi", "neitraluri", "uwyveteli", "me", "c", "Sioda"},
    {"sciodaT", "saSualo-vnebiTi", "neitraluri", "uwyveteli", "maT", "c", "cioda"},
    {"ukvirda", "saSualo-vnebiTi", "sasxviso", "uwyveteli", "mas;is", "cd", "kvirda"},
    // The quotative -o of reported speech, also after a root ending in its vowel.
    {"SeuZliao", "saSualo-vnebiTi", "sasxviso", "awmyo", "mas;is", "cd", "Zlia"},
    {"ambobdeo", "moqmedebiTi", "neitraluri", "awmyos kavSirebiTi", "Sen;mas", "ae", "ambobd"},
    {"dawerao", "moqmedebiTi", "neitraluri", "uwyveteli", "man;is", "bd", "wer"},
    // ... and after the ending-less persons of a verb without a thematic suffix, where the
    // same letters are also the optative (mo-g-wer-o).
    {"gagimxelo", "moqmedebiTi", "sasxviso", "myofadi", "me;Sen;mas", "aef", "mxel"},
    {"mogwero", "moqmedebiTi", "neitraluri", "myofadi", "me;Sen", "ae", "wer"},
    {"mogwero", "moqmedebiTi", "neitraluri", "II kavSirebiTi", "me;Sen", "bd", "wer"},
    {"vwero", "moqmedebiTi", "neitraluri", "awmyo", "me;mas", "ae", "wer"},
    // The -T of a plural indirect object of the third person beside a singular subject.
    {"eCvenebodaT", "vnebiTi", "sasxviso", "uwyveteli", "is;maT", "af", "Cven"},
    // The particle -c "also, indeed" after a form that ends in a vowel.
    {"dawerac", "moqmedebiTi", "neitraluri", "uwyveteli", "man;is", "bd", "wer"},
    {"davwerec", "moqmedebiTi", "neitraluri", "uwyveteli", "me;is", "bd", "wer"},
    {"gaakeTac", "moqmedebiTi", "neitraluri", "uwyveteli", "man;is", "bd", "keT"},
};

TEST_F(BundledVerbs, FormsHaveTheirReadingAndTag) {
  for (const VerbCase& c : kVerbCases) {
    SCOPED_TRACE(c.word);
    EXPECT_TRUE(engine_->CheckWord(c.word, 1, 1));
    const std::vector<std::string> lines = testing::CommaItems(engine_->DescribeWord(c.word));
    const std::string reading =
        std::string(c.voice) + ";" + c.version + ";" + c.screeve + ";(" + c.persons + ");";
    EXPECT_TRUE(Contains(lines, reading)) << reading << " not in " << engine_->DescribeWord(c.word);
    EXPECT_TRUE(Contains(lines, std::string(c.root) + "=fuZe")) << c.root;
    const std::string tags = engine_->SyntaxTags(c.word);
    EXPECT_EQ(tags.rfind("v:", 0), 0u) << tags;  // the word counts as a verb
    EXPECT_NE(tags.find("v:" + std::string(c.tag) + ";"), std::string::npos) << tags;
  }
}

// The lemma of a verb form is the verbal noun of its own preverb, with the noun of the
// screeves of a suppletive verb (svams: sma, dalia: daleva), the verbs of motion
// (iara: siaruli, Semoviare: Semovla) and the nouns the lexicon has where a row names none.
TEST_F(BundledVerbs, FormsHaveTheLemmaOfTheirVerbalNoun) {
  const std::pair<const char*, const char*> cases[] = {
      {"svams", "sma"},       {"dalia", "daleva"},       {"dalevs", "daleva"},
      {"dasva", "dasma"},     {"iara", "siaruli"},       {"dadis", "siaruli"},
      {"ivlis", "siaruli"},   {"Semoviare", "Semovla"},  {"arsebobs", "arseboba"},
      {"brZana", "brZaneba"}, {"gadavwere", "gadawera"}, {"ekuTvnis", "kuTvneba"},
  };
  for (const auto& [word, lemma] : cases) {
    std::vector<std::string> lemmas;
    for (const WordAnalysis& a : AnalyseWordValues(*engine_, word))
      if (a.Upos == "VERB") lemmas.push_back(a.Lemma);
    EXPECT_TRUE(Contains(lemmas, lemma)) << word << ": " << ::testing::PrintToString(lemmas);
  }
}

// Forms the language does not have: an aorist without its preverb, a present with one.
TEST_F(BundledVerbs, PreverbRulesRejectFormsWithoutTheirPreverb) {
  for (const char* word : {"vwere", "vxate", "vgzavne", "gaxatavs", "daakeTebs"}) {
    SCOPED_TRACE(word);
    EXPECT_EQ(engine_->SyntaxTags(word).rfind("v:", 0), std::string::npos);
  }
  // The same roots with the preverb they take.
  for (const char* word : {"davwere", "davxate", "gavgzavne", "dawers", "gaakeTebs"}) {
    SCOPED_TRACE(word);
    EXPECT_EQ(engine_->SyntaxTags(word).rfind("v:", 0), 0u);
  }
}

struct SentenceCase {
  const char* sentence;
  const char* predicate;
  const char* subject;
  const char* directObject;    // "" for none
  const char* indirectObject;  // "" for none
};

const SentenceCase kSentences[] = {
    // Present series: nominative subject, dative object.
    {"kaci wers werils", "wers", "kaci", "werils", ""},
    {"studenti dawers werils", "dawers", "studenti", "werils", ""},
    {"mxatvari xatavs suraTs", "xatavs", "mxatvari", "suraTs", ""},
    {"deda akeTebs sadils", "akeTebs", "deda", "sadils", ""},
    {"Zma gamoxatavs azrs", "gamoxatavs", "Zma", "azrs", ""},
    {"gogo icnobs biWs", "icnobs", "gogo", "biWs", ""},
    {"kaci Wris xes", "Wris", "kaci", "xes", ""},
    {"werils wers kaci", "wers", "kaci", "werils", ""},
    // Aorist and optative: ergative subject, nominative object.
    {"kacma dawera werili", "dawera", "kacma", "werili", ""},
    {"mxatvarma daxata suraTi", "daxata", "mxatvarma", "suraTi", ""},
    {"Svilma gaakeTa sadili", "gaakeTa", "Svilma", "sadili", ""},
    {"kacma daWra xe", "daWra", "kacma", "xe", ""},
    {"werili dawera kacma", "dawera", "kacma", "werili", ""},
    {"Svilma daweros werili", "daweros", "Svilma", "werili", ""},
    // The objective version in the aorist: the indirect object in the dative.
    {"kacma gaugzavna megobars wigni", "gaugzavna", "kacma", "wigni", "megobars"},
    // Intransitives: a subject in the nominative and no object.
    {"wyali Tbeba", "Tbeba", "wyali", "", ""},
    {"bavSvi TamaSobs", "TamaSobs", "bavSvi", "", ""},
    {"kaci cxovrobs", "cxovrobs", "kaci", "", ""},
    // The perfect and the verbs of feeling and having: the subject in the dative, the
    // object in the nominative.
    {"kacs dauweria werili", "dauweria", "kacs", "werili", ""},
    {"kacs uyvars qali", "uyvars", "kacs", "qali", ""},
    // The medial aorist: an ergative subject.
    {"bavSvma iTamaSa", "iTamaSa", "bavSvma", "", ""},
};

TEST_F(BundledVerbs, SentencesHavePredicateSubjectAndObjects) {
  for (const SentenceCase& c : kSentences) {
    SCOPED_TRACE(c.sentence);
    std::string expected =
        std::string("Semasmeneli:\t") + c.predicate + ",qvemdebare: \t" + c.subject + ",";
    if (*c.directObject) expected += std::string("pir_damateba:\t") + c.directObject + ",";
    if (*c.indirectObject) expected += std::string("ir_damateba:\t") + c.indirectObject + ",";
    EXPECT_EQ(engine_->CheckSentence(2, c.sentence), expected);
  }
}

// Every conjugation row ends in a well-formed code, and every verb root row names a
// class that has rows, with letters exactly when it has a preverb.
TEST_F(BundledVerbs, RowsKeepTheirFormats) {
  ASSERT_GT(engine_->Conjugations.Items.size(), 1000u);
  std::set<std::string> classes;
  std::set<std::string> letteredClasses;
  for (const std::string& row : engine_->Conjugations.Items) {
    SCOPED_TRACE(row);
    ASSERT_GE(row.size(), 8u);
    const std::string code = row.substr(row.size() - 8, 7);
    EXPECT_EQ(row.back(), ',');
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(code[i] >= '0' && code[i] <= '9') << code;
    EXPECT_TRUE(code[0] >= '1' && code[0] <= '4') << code;
    EXPECT_TRUE(code[1] >= '1' && code[1] <= '3') << code;
    const int screeve = (code[2] - '0') * 10 + (code[3] - '0');
    EXPECT_TRUE(screeve >= 1 && screeve <= 12) << code;
    EXPECT_TRUE(code[4] >= '1' && code[4] <= '6') << code;
    EXPECT_TRUE(code[5] >= '0' && code[5] <= '6') << code;
    EXPECT_TRUE(code[6] >= '0' && code[6] <= '2') << code;
    const std::vector<std::string> fields = testing::CommaItems(row);
    ASSERT_GE(fields.size(), 3u);
    classes.insert(fields[0]);
    if (fields.size() == 4) letteredClasses.insert(fields[0]);
  }
  ASSERT_GT(engine_->VerbRoots.Items.size(), 1001u);
  for (const std::string& row : engine_->VerbRoots.Items) {
    SCOPED_TRACE(row);
    const std::vector<std::string> fields = testing::CommaItems(row);
    ASSERT_GE(fields.size(), 4u);  // the fifth, where there is one, is the verbal noun
    EXPECT_FALSE(fields[0].empty());
    EXPECT_TRUE(classes.count(fields[2]));
    // Without a preverb no letter, and a class whose rows have none.
    EXPECT_EQ(fields[1].empty(), fields[3].empty());
    EXPECT_EQ(fields[1].empty(), !letteredClasses.count(fields[2]));
  }
}

TEST_F(BundledVerbs, FilterRootsGivesVerbRoots) {
  const std::vector<std::string> roots = testing::CommaItems(engine_->FilterRoots("zmn"));
  EXPECT_GT(roots.size(), 150u);  // the first 1001 rows hold a few rows of each root
  for (const char* root : {"ban", "brun", "blok", "bad"}) {
    EXPECT_TRUE(Contains(roots, root)) << root;
  }
}

}  // namespace
}  // namespace zelvorin
