// The lemmas of verb forms analysed with the bundled lexicon: the verbal noun the grammar
// gives each class of verb, and none of the nouns a rule would invent from the form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bundled_suite.h"
#include "engine/word_analysis.h"

namespace zelvorin {
namespace {

class BundledVerbLemmas : public testing::BundledSuite {
 protected:
  std::vector<std::string> VerbLemmas(const char* word) const {
    std::vector<std::string> lemmas;
    for (const WordAnalysis& a : AnalyseWordValues(*engine_, word))
      if (a.Upos == "VERB") lemmas.push_back(a.Lemma);
    return lemmas;
  }
};

struct LemmaCase {
  const char* word;
  const char* lemma;  // the verbal noun one of its verb readings names
  const char* wrong;  // a noun none of them names ("" for no check)
};

const LemmaCase kLemmaCases[] = {
    // The passives in -d- and in i- name the masdar of their transitive verb.
    {"xdeba", "xdena", "xdoma"},
    {"Sewyda", "Sewyveta", "Sewydoma"},
    {"mixvda", "mixvedra", "mixvdoma"},
    {"xvdeba", "xvedra", "xva"},
    {"daxvda", "daxvedra", "daxva"},
    {"moswyda", "mowyveta", "mowyoba"},
    {"icvleba", "cvla", "gardacvaleba"},
    {"iwereba", "wera", ""},
    {"qreba", "qroba", ""},
    // The verbs of motion name svla with their preverb in every screeve.
    {"wavida", "wasvla", "waida"},
    {"Sevida", "Sesvla", "Seida"},
    {"CamodiT", "Camosvla", "Camodena"},
    {"gadis", "gasvla", "gadena"},
    // Suppletive verbs name the noun of their verb, whatever root the screeve has.
    {"aZlevda", "micema", "cema"},
    {"uTxra", "Tqma", ""},
    {"icis", "codna", ""},
    {"unda", "ndoma", ""},
    {"izams", "qmna", "zma"},
    // A present stem and another of the aorist in one row (i-svr-i-s, gada-i-srol-a).
    {"gadaisvris", "gadasrola", "gadasvra"},
    {"gadaisrolos", "gadasrola", ""},
    // The verbs of feeling with a dative subject name the noun of the feeling; their
    // screeves with a preverb that preverb's masdar.
    {"uyvars", "siyvaruli", "yvareba"},
    {"Seuyvarda", "Seyvareba", ""},
    {"uxaria", "sixaruli", "xaruli"},
    {"gauxarda", "gaxareba", "gaxaruli"},
    {"eSinia", "SiSi", "Sineba"},
    {"sZinavs", "Zili", "Zineba"},
    {"daiZinebs", "daZineba", ""},
    {"gaecina", "gacineba", "gasicili"},
    // A medial verb's screeves with a preverb name the masdar in -eba of that preverb.
    {"Cailaparaka", "Calaparakeba", "Calaparaki"},
    {"Caicina", "Cacineba", "Casicili"},
    {"icinis", "sicili", ""},
    // So do the inceptives in -d- of a verb of motion: Camo-srial-d-eb-a.
    {"Camosrialdeba", "Camosrialeba", "Camosriali"},
    // Nouns named where the row names none: the root without the version vowel it kept,
    // the masdar in -eba or -va of an aorist in -o, the present's stem of an aorist root
    // (gacval-: cvl, a causative's -in-eb), the noun a verb in -ob is made
    // of, a noun whose first letters only look like a preverb.
    {"miado", "mideba", "miadeba"},
    {"SeaRo", "SeReba", "SeaReba"},
    {"daurTo", "darTva", "darTeba"},
    {"moisrola", "mosrola", "mosroleba"},
    {"gacvala", "gacvla", "gacvaleba"},
    {"daalevinos", "dalevineba", "dalevina"},
    {"angariSoben", "angariSi", "ngariSoba"},
    {"SiSobs", "SiSi", "SiSoba"},
    {"xmarobs", "xmareba", "xmaroba"},
    {"aCuqes", "Cuqeba", "qeba"},
    {"ganagrZoben", "gangrZoba", "gangrZeleba"},
    {"SevarqviT", "Serqmeva", "Serqva"},
};

TEST_F(BundledVerbLemmas, FormsNameTheVerbalNounOfTheirVerb) {
  for (const LemmaCase& c : kLemmaCases) {
    SCOPED_TRACE(c.word);
    const std::vector<std::string> lemmas = VerbLemmas(c.word);
    EXPECT_NE(std::find(lemmas.begin(), lemmas.end(), c.lemma), lemmas.end())
        << ::testing::PrintToString(lemmas);
    if (*c.wrong != '\0') {
      EXPECT_EQ(std::find(lemmas.begin(), lemmas.end(), c.wrong), lemmas.end())
          << ::testing::PrintToString(lemmas);
    }
  }
}

}  // namespace
}  // namespace zelvorin
