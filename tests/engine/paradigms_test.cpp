// Paradigm tables from the rows of a small lexicon (a consonant stem, a syncopated and a
// truncated stem with their full shapes, a decoy stem; a verb with and without preverb),
// and a few words of the bundled lexicon.
#include "engine/paradigms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundled_suite.h"
#include "engine/georgian.h"
#include "fixture.h"

namespace zelvorin {
namespace {

LexiconSections ParadigmLexicon() {
  LexiconSections s;
  s.Stems = {
      "k1,4,saxl,ars",        "k3,4,saxl,ars",        "k1,3,sxl,ars",  // a decoy of the same type
      "k1,7,megobar,ars,adm", "km2,6,megobr,ars,adm", "a1,7,fanjara,ars", "aS2,6,fanjar,ars"};
  s.Endings = {",a1,k1,",      "_,a1,",  "_Si,a1,", "_ebSi,k3,", "_ebi,k3,",  "_i,k1,", "_iT,km2,",
               "_is,km2,aS2,", "_m,a1,", "_ma,k1,", "_o,k1,",    "_s,k1,a1,", "_sa,k1,"};
  s.Words = {"gamarjoba"};
  s.CaseTable = {"_daboloeba,kodi,sxva,brunva,ricxvi,Tandebuli,nawilaki,forma",
                 "i,a,,saxelobiTi,mxolobiTi,,,,",
                 "ma,b,,moTxrobiTi,mxolobiTi,,,,",
                 "m,b,,moTxrobiTi,mxolobiTi,,,,",
                 "s,c,,micemiTi,mxolobiTi,,,,",
                 "sa,c,,micemiTi,mxolobiTi,,,sruli,",
                 "Si,c,,micemiTi,mxolobiTi,Si,,,",
                 "is,d,,naTesaobiTi,mxolobiTi,,,,",
                 "iT,e,,moqmedebiTi,mxolobiTi,,,,",
                 "o,g,,wodebiTi,mxolobiTi,,,,",
                 "ebi,am,,saxelobiTi,mravlobiTi,,,,",
                 "ebSi,cm,,micemiTi,mravlobiTi,Si,,,"};
  // wer: without preverb the present and an optative; with da the future and its own
  // optative (a letter the row does not name, and a present the preverb forbids, give none).
  s.VerbRoots = {"wer,,p1,,", "wer,da,1,p,dawera,", "Tes,,p1,,"};
  s.Conjugations = {"p1,v_,1101130,",  "p1,_s,1101330,",   "p1,_os,1108330,", "1,v_,p,1104130,",
                    "1,_s,p,1104330,", "1,_os,p,1108330,", "1,_s,o,1104330,", "1,_es,p,1101330,"};
  return s;
}

struct Engine {
  testing::Installation install{ParadigmLexicon()};
  std::unique_ptr<TGeorgian> engine = install.Engine();
};

// "form:code" of each form, and the features after it.
std::vector<std::string> Forms(const NounParadigm& p) {
  std::vector<std::string> out;
  for (const NounForm& f : p.Forms) {
    std::string text = f.Form + ":" + f.CaseCode + ":" + f.Case + ":" + f.Number;
    for (const auto& [name, value] : f.Features) text += ":" + name + "=" + value;
    out.push_back(text);
  }
  return out;
}

std::vector<std::string> Forms(const VerbParadigm& p) {
  std::vector<std::string> out;
  for (const VerbForm& f : p.Forms) {
    out.push_back(f.Form + ":" + std::to_string(f.Screeve) + ":" + f.Subject + f.Object);
  }
  return out;
}

TEST(Paradigms, NounsFromTheirRows) {
  Engine e;
  // From any form; the decoy sxl, of the same stem type, is no shape of saxl.
  for (const char* word : {"saxli", "saxlebSi", "saxlo"}) {
    const std::vector<NounParadigm> saxli = DeclineNoun(*e.engine, word);
    ASSERT_EQ(saxli.size(), 1u) << word;
    EXPECT_EQ(saxli[0].Lemma, "saxli");
    EXPECT_EQ(saxli[0].Stems, std::vector<std::string>{"saxl"});
    EXPECT_EQ(saxli[0].Qualification, "ars");
    EXPECT_EQ(Forms(saxli[0]), (std::vector<std::string>{
                                   "saxli:a:saxelobiTi:mxolobiTi",
                                   "saxlebi:am:saxelobiTi:mravlobiTi",
                                   "saxlma:b:moTxrobiTi:mxolobiTi",
                                   "saxls:c:micemiTi:mxolobiTi",
                                   "saxlsa:c:micemiTi:mxolobiTi:forma=sruli",
                                   "saxlebSi:cm:micemiTi:mravlobiTi:Tandebuli=Si",
                                   "saxlo:g:wodebiTi:mxolobiTi",
                               }));
  }
  // The syncopated stem joins its full shape, from either side.
  for (const char* word : {"megobari", "megobris"}) {
    const std::vector<NounParadigm> megobari = DeclineNoun(*e.engine, word);
    ASSERT_EQ(megobari.size(), 1u) << word;
    EXPECT_EQ(megobari[0].Lemma, "megobari");
    EXPECT_EQ(megobari[0].Stems, (std::vector<std::string>{"megobar", "megobr"}));
    EXPECT_EQ(Forms(megobari[0]), (std::vector<std::string>{
                                      "megobari:a:saxelobiTi:mxolobiTi",
                                      "megobarma:b:moTxrobiTi:mxolobiTi",
                                      "megobars:c:micemiTi:mxolobiTi",
                                      "megobarsa:c:micemiTi:mxolobiTi:forma=sruli",
                                      "megobris:d:naTesaobiTi:mxolobiTi",
                                      "megobriT:e:moqmedebiTi:mxolobiTi",
                                      "megobaro:g:wodebiTi:mxolobiTi",
                                  }));
  }
  // The bare stem is the nominative of a vowel stem: the empty ending has no case row
  // and takes the names of the plain row of its code.
  const std::vector<NounParadigm> fanjara = DeclineNoun(*e.engine, "fanjaris");
  ASSERT_EQ(fanjara.size(), 1u);
  EXPECT_EQ(fanjara[0].Stems, (std::vector<std::string>{"fanjara", "fanjar"}));
  EXPECT_EQ(Forms(fanjara[0]), (std::vector<std::string>{
                                   "fanjara:a:saxelobiTi:mxolobiTi",
                                   "fanjaram:b:moTxrobiTi:mxolobiTi",
                                   "fanjaras:c:micemiTi:mxolobiTi",
                                   "fanjaraSi:c:micemiTi:mxolobiTi:Tandebuli=Si",
                                   "fanjaris:d:naTesaobiTi:mxolobiTi",
                               }));
  EXPECT_TRUE(DeclineNoun(*e.engine, "gamarjoba").empty());
  EXPECT_TRUE(DeclineNoun(*e.engine, "").empty());
}

TEST(Paradigms, VerbsFromTheirRows) {
  Engine e;
  // With the preverb: the future and the optative from its rows, the present from the
  // rows without preverb; the verbal noun of field 5.
  for (const char* word : {"dawers", "davwer", "dawera"}) {
    const std::vector<VerbParadigm> dawers = ConjugateVerb(*e.engine, word);
    ASSERT_EQ(dawers.size(), 1u) << word;
    EXPECT_EQ(dawers[0].Root, "wer");
    EXPECT_EQ(dawers[0].Preverb, "da");
    EXPECT_EQ(dawers[0].VerbalNoun, "dawera");
    EXPECT_EQ(dawers[0].Preverbs, std::vector<std::string>{"da"});
    EXPECT_EQ(Forms(dawers[0]), (std::vector<std::string>{"vwer:1:13", "wers:1:33", "davwer:4:13",
                                                          "dawers:4:33", "daweros:8:33"}));
  }
  const std::vector<VerbParadigm> dawers = ConjugateVerb(*e.engine, "dawers");
  const VerbForm& first = dawers[0].Forms[0];
  EXPECT_EQ(first.Code, "1101130");
  EXPECT_EQ(first.Prefix, "v");
  EXPECT_EQ(first.Names, (std::vector<std::string>{"moqmedebiTi", "neitraluri", "awmyo"}));
  EXPECT_EQ(first.Pronouns, (std::vector<std::string>{"me", "mas"}));
  // Without preverb: its own rows alone; the root itself names the verb too.
  for (const char* word : {"wers", "wer"}) {
    const std::vector<VerbParadigm> wers = ConjugateVerb(*e.engine, word);
    ASSERT_EQ(wers.size(), 1u) << word;
    EXPECT_EQ(wers[0].Preverb, "");
    EXPECT_EQ(Forms(wers[0]), (std::vector<std::string>{"vwer:1:13", "wers:1:33", "weros:8:33"}));
  }
  // A preverb asked for replaces the word's.
  EXPECT_EQ(Forms(ConjugateVerb(*e.engine, "wers", "da")[0]).size(), 5u);
  EXPECT_EQ(Forms(ConjugateVerb(*e.engine, "dawers", "")[0]).size(), 3u);
  EXPECT_TRUE(ConjugateVerb(*e.engine, "saxli").empty());
  EXPECT_TRUE(ConjugateVerb(*e.engine, "").empty());
}

class BundledParadigms : public testing::BundledSuite {
 protected:
  static bool HasNounForm(const std::vector<NounParadigm>& ps, const std::string& form,
                          const std::string& code) {
    for (const NounParadigm& p : ps) {
      for (const NounForm& f : p.Forms) {
        if (f.Form == form && f.CaseCode == code) return true;
      }
    }
    return false;
  }
  static bool HasVerbForm(const std::vector<VerbParadigm>& ps, const std::string& form, int screeve,
                          char subject) {
    for (const VerbParadigm& p : ps) {
      for (const VerbForm& f : p.Forms) {
        if (f.Form == form && f.Screeve == screeve && f.Subject == subject) return true;
      }
    }
    return false;
  }
};

TEST_F(BundledParadigms, RealNounsAndVerbs) {
  // saxli "house": nominative, ergative, dative and genitive, singular and plural.
  const std::vector<NounParadigm> saxli = DeclineNoun(*engine_, "saxlSi");
  for (const auto& [form, code] :
       std::vector<std::pair<std::string, std::string>>{{"saxli", "a"},
                                                        {"saxlma", "b"},
                                                        {"saxls", "c"},
                                                        {"saxlis", "d"},
                                                        {"saxlebi", "am"},
                                                        {"saxlebis", "dm"},
                                                        {"saxlSi", "c"}}) {
    EXPECT_TRUE(HasNounForm(saxli, form, code)) << form;
  }
  // megobari "friend" keeps its syncopated genitive.
  EXPECT_TRUE(HasNounForm(DeclineNoun(*engine_, "megobari"), "megobris", "d"));
  // wers "writes": vwer in the present; with da, davwer in the future.
  const std::vector<VerbParadigm> wers = ConjugateVerb(*engine_, "wers");
  EXPECT_TRUE(HasVerbForm(wers, "vwer", 1, '1'));
  EXPECT_TRUE(HasVerbForm(wers, "wers", 1, '3'));
  const std::vector<VerbParadigm> dawers = ConjugateVerb(*engine_, "dawers");
  EXPECT_TRUE(HasVerbForm(dawers, "davwer", 4, '1'));
  EXPECT_TRUE(HasVerbForm(dawers, "vwer", 1, '1'));
  // Every form the tables give is a word the check accepts.
  for (const VerbParadigm& p : dawers) {
    for (const VerbForm& f : p.Forms) EXPECT_TRUE(engine_->AcceptsWord(f.Form, 1, 1)) << f.Form;
  }
  for (const NounParadigm& p : saxli) {
    for (const NounForm& f : p.Forms) EXPECT_TRUE(engine_->AcceptsWord(f.Form, 1, 1)) << f.Form;
  }
}

}  // namespace
}  // namespace zelvorin
