// The syntax report of short Georgian sentences with the bundled lexicon: which word is
// the predicate and which are its subject and objects, by the case alignment of each
// verb class and series, in clauses joined and set off by commas.
#include <gtest/gtest.h>

#include <string>

#include "bundled_suite.h"
#include "engine/georgian.h"

namespace zelvorin {
namespace {

class BundledSentences : public testing::BundledSuite {};

struct RolesCase {
  const char* sentence;
  const char* predicate;
  const char* subject;         // "" for none
  const char* directObject;    // "" for none
  const char* indirectObject;  // "" for none
};

// Sentences written for this table; internal coding.
const RolesCase kRoles[] = {
    // Series I: the subject in the nominative, the object in the dative; modifiers and
    // genitives before their noun, adverbs and nouns with a postposition are no arguments.
    {"patara bavSvi wigns kiTxulobs.", "kiTxulobs", "bavSvi", "wigns", ""},
    {"Cemi megobari axal saxls aSenebs.", "aSenebs", "megobari", "saxls", ""},
    {"Cemi Zmis megobari werils wers.", "wers", "megobari", "werils", ""},
    {"kacis Svili skolaSi wers werils.", "wers", "Svili", "werils", ""},
    {"kaci axla wers werils.", "wers", "kaci", "werils", ""},
    {"omis Semdeg kaci saxls aSenebs.", "aSenebs", "kaci", "saxls", ""},
    {"saxls garSemo kaci xes rgavs.", "rgavs", "kaci", "xes", ""},
    // Series II: the ergative subject of transitive and medial verbs, the object in the
    // nominative.
    {"mezobelma axali magida iyida.", "iyida", "mezobelma", "magida", ""},
    {"man werili dawera.", "dawera", "man", "werili", ""},
    {"studentebma leqcias Semdeg wignebi waiRes.", "waiRes", "studentebma", "wignebi", ""},
    // Series III and the indirect verbs: the subject in the dative, the object in the
    // nominative.
    {"bavSvs werili dauweria.", "dauweria", "bavSvs", "werili", ""},
    {"gogonas patara ZaRli uyvars.", "uyvars", "gogonas", "ZaRli", ""},
    {"mas wigni aqvs.", "aqvs", "mas", "wigni", ""},
    // Passives and intransitives: a nominative subject and no object.
    {"karebi iReba.", "iReba", "karebi", "", ""},
    {"es didi ZaRli ezoSi wevs.", "wevs", "ZaRli", "", ""},
    // The indirect object in the dative: ditransitives in both series, relative verbs.
    {"deda Svils wigns aZlevs.", "aZlevs", "deda", "wigns", "Svils"},
    {"studenti Tavis megobars werils ugzavnis.", "ugzavnis", "studenti", "werils", "megobars"},
    {"dedam Svils wigni misca.", "misca", "dedam", "wigni", "Svils"},
    {"dedam Svils sadili gaukeTa.", "gaukeTa", "dedam", "sadili", "Svils"},
    {"bavSvi dedas exmareba.", "exmareba", "bavSvi", "", "dedas"},
    {"dedas axali azri daebada.", "daebada", "azri", "", "dedas"},
    {"bavSvs problema gauCnda.", "gauCnda", "problema", "", "bavSvs"},
    // ... and of the relative verbs that the rows do not mark so (Sexeda, daxeda, eCveva).
    {"gogonam saaTs daxeda.", "daxeda", "gogonam", "", "saaTs"},
    {"bavSvi skolas eCveva.", "eCveva", "bavSvi", "", "skolas"},
    {"mamam Svils wigni gadasca.", "gadasca", "mamam", "wigni", "Svils"},
    {"es wigni mas ekuTvnis.", "ekuTvnis", "wigni", "", "mas"},
    // Verbs of giving and showing whose a- is the indirect object's: the one marked is it.
    {"maswavlebelma bavSvebs wigni aCvena.", "aCvena", "maswavlebelma", "wigni", "bavSvebs"},
    {"momawodeT wyali.", "momawodeT", "", "wyali", ""},
    // Pronouns, chosen by the person of the verb; a vocative is no subject.
    {"me wigns vkiTxulob.", "vkiTxulob", "me", "wigns", ""},
    {"deda, me wigns vkiTxulob.", "vkiTxulob", "me", "wigns", ""},
    {"Cven saxls vaSenebT.", "vaSenebT", "Cven", "saxls", ""},
    {"Tqven werili dawereT.", "dawereT", "Tqven", "werili", ""},
    {"megobris Zmam Cven gvnaxa.", "gvnaxa", "Zmam", "Cven", ""},
    // codna "to know" has an ergative subject and a nominative object in every series.
    {"bavSvma icis pasuxi.", "icis", "bavSvma", "pasuxi", ""},
    {"me vici es ambavi.", "vici", "me", "ambavi", ""},
    {"dedam icoda, rom bavSvi modioda.", "icoda", "dedam", "", ""},
    // vin is the nominative and the ergative alike.
    {"vin dawera es werili?", "dawera", "vin", "werili", ""},
    {"vin modis?", "modis", "vin", "", ""},
    // A plural verb takes a plural subject before a singular word in its case (mTeli dRe
    // "all day"); two subjects joined by da are plural, and the first stands for both.
    {"mTeli dRe bavSvebi ezoSi TamaSoben.", "TamaSoben", "bavSvebi", "", ""},
    {"deda da mama saxls aSeneben.", "aSeneben", "deda", "saxls", ""},
    {"kaci da bavSvebi TamaSoben.", "TamaSoben", "kaci", "", ""},
    {"deda, mama da Svili sadils Wamen.", "Wamen", "deda", "sadils", ""},
    // The adjectives of the closed table (sxva, sakuTari) qualify their noun as others do.
    {"dedasa da sxva qalebs axali saxli aqvT.", "aqvT", "dedasa", "saxli", ""},
    {"bavSvs Tavisi sakuTari oTaxi aqvs.", "aqvs", "bavSvs", "oTaxi", ""},
    {"dedam werili, wigni da gazeTi iyida.", "iyida", "dedam", "werili", ""},
    {"Cemi megobari da misi Svilebi saxls aSeneben.", "aSeneben", "megobari", "saxls", ""},
    // Of two nouns side by side in the nominative, the first belongs to the second ...
    {"ezoSi myofi bavSvi TamaSobs.", "TamaSobs", "bavSvi", "", ""},
    {"nabeWdi furceli magidaze devs.", "devs", "furceli", "", ""},
    {"mezobeli qali sadils akeTebs.", "akeTebs", "qali", "sadils", ""},
    // The form in -s of a stem in -o before a noun is the genitive that qualifies it.
    {"bavSvebma wyaros wyali dalies.", "dalies", "bavSvebma", "wyali", ""},
    // A demonstrative declined as an adjective qualifies its noun.
    {"aseTi kaci movida.", "movida", "kaci", "", ""},
    // A participle that is a noun too heads its phrase where no noun follows.
    {"bolo gakveTili damTavrda.", "damTavrda", "gakveTili", "", ""},
    // ... but a linking verb takes a noun in its subject's case: the subject comes first.
    {"es kaci eqimi aris.", "aris", "kaci", "", ""},
    {"bavSvi eqimi gaxda.", "gaxda", "bavSvi", "", ""},
    // ... and an adjective in the nominative is what the subject is or becomes.
    {"bavSvi gaognebuli darCa.", "darCa", "bavSvi", "", ""},
    {"gaognebuli darCa.", "darCa", "", "", ""},
    // maT is the ergative plural as well as the dative; a determiner standing for its
    // noun fills a role, one before its noun belongs to it; "something" takes modifiers.
    {"werili maT daweres.", "daweres", "maT", "werili", ""},
    {"yvelaferi Seicvala.", "Seicvala", "yvelaferi", "", ""},
    {"yvela bavSvi TamaSobs.", "TamaSobs", "bavSvi", "", ""},
    {"aseTi ram moxda.", "moxda", "ram", "", ""},
    {"raRac kaci movida.", "movida", "kaci", "", ""},
    // A noun with a postposition and a particle after it is none, nor a vocative, nor the
    // first half of a word joined by a hyphen.
    {"me salmiTve vupasuxe.", "vupasuxe", "me", "", ""},
    {"is yvelaze kargad TamaSobs.", "TamaSobs", "is", "", ""},
    {"Zvirfaso nino, gilocav.", "gilocav", "", "", ""},
    {"gilocav me-15 wlisTavs.", "gilocav", "", "wlisTavs", ""},
    // An adverb with a particle is an adverb, before any noun the lexicon may make of it.
    {"maSinac werili dawera.", "dawera", "", "werili", ""},
    // A role that the verb gives the third person is no pronoun of the first or second.
    {"Cven araferi gvakvirvebs.", "gvakvirvebs", "araferi", "Cven", ""},
    // A medial verb's dative is its direct object, and so is a dative beside an indirect
    // object of the first or second person.
    {"ras fiqrob?", "fiqrob", "", "ras", ""},
    {"ras meubnebi?", "meubnebi", "", "ras", ""},
    // Beside the ergative subject of its aorist, a medial verb's object is the
    // nominative, but no span of time.
    {"bavSvma fexburTi iTamaSa.", "iTamaSa", "bavSvma", "fexburTi", ""},
    {"kacma mravali dRe iara.", "iara", "kacma", "", ""},
    // Of two datives the one of a person is the indirect object, in either order.
    {"studenti wignebs megobars ugzavnis.", "ugzavnis", "studenti", "wignebs", "megobars"},
    // The one dative of a verb of three persons is the indirect object where it is a
    // person, else the direct object.
    {"deda Svils uxsnis.", "uxsnis", "deda", "", "Svils"},
    {"is mas ubiZgebs.", "ubiZgebs", "is", "", "mas"},
    {"deda werils ugzavnis.", "ugzavnis", "deda", "werils", ""},
    // A noun of a time of day in the dative says when.
    {"momdevno dilas bavSvma werili dawera.", "dawera", "bavSvma", "werili", ""},
    {"naSuadRevs bavSvs ZaRli ebraleba.", "ebraleba", "bavSvs", "ZaRli", ""},
    // A genitive takes no modifier in the dative, which is then a noun of its own; a
    // noun with a postposition takes the possessive in the dative.
    {"skolidan dabrunebuls gazeTebis yuTSi werili daxvda.", "daxvda", "werili", "", "dabrunebuls"},
    {"Cems oTaxSi bavSvi wevs.", "wevs", "bavSvi", "", ""},
    // A word the lexicon lacks in -is after a consonant is a genitive, in no role.
    {"kacma bluxis werili dawera.", "dawera", "kacma", "werili", ""},
    // ... as are one in -iis, and one in -os before a genitive of its phrase.
    {"zumpartiis biurom mdivani gaaTavisufla.", "gaaTavisufla", "biurom", "mdivani", ""},
    {"kacma blokos buCqebis ukan burTi ipova.", "ipova", "kacma", "burTi", ""},
    // ... but with no noun after it, the dative of a name in -i.
    {"lusis ar dasWirdeboda wigni.", "dasWirdeboda", "lusis", "wigni", ""},
    {"lusis ki megobarma uSvela.", "uSvela", "megobarma", "", "lusis"},
    {"lusis gaecina.", "gaecina", "lusis", "", ""},
    {"bluxis es wigni aqvs.", "aqvs", "bluxis", "wigni", ""},
    {"bluxis wigni aqvs.", "aqvs", "", "wigni", ""},
    // ... and one in -sa before a coordinator is the full form of its case.
    {"kaci zumbarsa da wigns iWers.", "iWers", "kaci", "zumbarsa", ""},
    // The predicate's own piece gives the roles first, a piece set off by commas only
    // what it lacks; yvelaferi stands for a noun before any word.
    {"kargi ra, nino, ar ginda aseTi laparaki.", "ginda", "", "laparaki", ""},
    {"deda yvelafers SemdegisaTvis debs.", "debs", "deda", "yvelafers", ""},
    // The particle ara is no verb, whatever flags the source gives it.
    {"ara, bavSvi ar movida.", "movida", "bavSvi", "", ""},
    // Tu ara "or not" opens no clause.
    {"aris Tu ara cxovreba sikvdilis Semdeg?", "aris", "cxovreba", "", ""},
    // A relative word opens a subordinate clause.
    {"kaci, rogoric is aris, saxls aSenebs.", "aSenebs", "kaci", "saxls", ""},
    // Coordinated clauses: the first is the predicate's, with its own words.
    {"kaci wers werils da deda kiTxulobs wigns.", "wers", "kaci", "werils", ""},
    {"kacma dawera werili, megobarma ki waikiTxa.", "dawera", "kacma", "werili", ""},
    {"bavSvebi ezoSi TamaSoben, deda ki sadils akeTebs.", "TamaSoben", "bavSvebi", "", ""},
    {"bavSvma iTamaSa da daiZina.", "iTamaSa", "bavSvma", "", ""},
    // After a speech, the author's words hold the predicate.
    {"- kargad geZinaT? - mkiTxa man.", "mkiTxa", "man", "", ""},
    {"- sadils gavakeTeb, - eubneba deda Svils.", "eubneba", "deda", "", "Svils"},
    // A subordinate clause before or after the main one keeps its words.
    {"roca deda movida, bavSvi wigns kiTxulobda.", "kiTxulobda", "bavSvi", "wigns", ""},
    {"kaci fiqrobs, rom deda werils wers.", "fiqrobs", "kaci", "", ""},
    // ... also where commas interrupt it before its verb, or a coordinator joins two of
    // its verbs; a comparison without a verb stands apart.
    {"qali, romelsac yoveldRe, dilis rva saaTze, sauzme mohqonda, dRes ar mosula.", "mosula",
     "qali", "", ""},
    {"roca isxdnen da laparakobdnen, megobarma werili dawera.", "dawera", "megobarma", "werili",
     ""},
    {"kaci, rogorc wesi, werils wers.", "wers", "kaci", "werils", ""},
    // A subjunctive after a verb is what the verb takes; its words are its own.
    {"deda apirebs gaxdes eqimi.", "apirebs", "deda", "", ""},
    {"bavSvi cdilobs werili daweros.", "cdilobs", "bavSvi", "", ""},
    // ... as is a pluperfect after a verb of the past.
    {"bavSvs undoda wasuliyo.", "undoda", "bavSvs", "", ""},
    {"is cdilobda wigni daemala.", "cdilobda", "is", "", ""},
    // A verb form that is an adjective too qualifies the noun after it.
    {"usiamovno eWvi kacs ipyrobs.", "ipyrobs", "eWvi", "kacs", ""},
    // The genitives and modifiers before a postposition's noun belong to it; amave
    // "the same" qualifies its noun in any case.
    {"didi saxlis aSenebis Semdeg kacma werili dawera.", "dawera", "kacma", "werili", ""},
    {"amave kiTxvebs kacma pasuxi gasca.", "gasca", "kacma", "pasuxi", "kiTxvebs"},
    // A given name before a family name belongs to it; before another noun it is a
    // role of its own.
    {"giorgi beriZem werili dawera.", "dawera", "beriZem", "werili", ""},
    {"nino eqimma gasinja.", "gasinja", "eqimma", "nino", ""},
    {"maswavlebeli nino beriZe binaSi Sevida.", "Sevida", "beriZe", "", ""},
    // Of two datives of a relative verb the person is the indirect object.
    {"deda xelidan glejs mas CanTas.", "glejs", "deda", "CanTas", "mas"},
    // A case ending after a hyphen (an abbreviation's, a letter's) gives the whole word
    // its role.
    {"l-m werili dawera.", "dawera", "l-m", "werili", ""},
    {"nato-s axali wevri hyavs.", "hyavs", "nato-s", "wevri", ""},
    // A verb with the quotative -o is the reported speech's, not the predicate; a noun
    // with the quotative or with the copula fills no role of the verb.
    {"saxlSi rCebao, fiqrobs kaci.", "fiqrobs", "kaci", "", ""},
    {"saWmelio, gvipasuxebda deda.", "gvipasuxebda", "deda", "", ""},
    {"kaci fiqrobs, werili saxlSia.", "fiqrobs", "kaci", "", ""},
    {"deda ambobs, bavSvi kargia.", "ambobs", "deda", "", ""},
    // Without a verb, the noun or adjective with the copula is the predicate, and the
    // nominative beside it its subject.
    {"Cemi Zma kargi eqimia.", "eqimia", "Zma", "", ""},
    {"bavSvi saxlSia.", "saxlSia", "bavSvi", "", ""},
    // Adjectives in a row set off by commas qualify the noun after the last of them.
    {"man iyida lamazi, didi, wiTeli vaSli.", "iyida", "man", "vaSli", ""},
    {"bavSvma iyida lamazi, xreSiani burTi.", "iyida", "bavSvma", "burTi", ""},
};

TEST_F(BundledSentences, RolesByCaseAlignmentAndClauses) {
  for (const RolesCase& c : kRoles) {
    SCOPED_TRACE(c.sentence);
    std::string expected = std::string("Semasmeneli:\t") + c.predicate + ",";
    if (*c.subject) expected += std::string("qvemdebare: \t") + c.subject + ",";
    if (*c.directObject) expected += std::string("pir_damateba:\t") + c.directObject + ",";
    if (*c.indirectObject) expected += std::string("ir_damateba:\t") + c.indirectObject + ",";
    EXPECT_EQ(engine_->CheckSentence(2, c.sentence), expected);
  }
}

}  // namespace
}  // namespace zelvorin
