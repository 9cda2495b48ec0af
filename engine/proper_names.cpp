// The table of names and the shapes of surnames (see proper_names.h).
#include "engine/proper_names.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace zelvorin {

namespace {

// Names as their stem stands before the case endings: a name that ends in a consonant
// without the -i of its nominative (daviT: daviTi, daviTma, daviTis), any other as its
// nominative (giorgi, nino, simona: simonam, simonis). Internal coding; any order.
// clang-format off
constexpr auto kNames = std::to_array<std::string_view>({
    // Georgian first names, men's.
    "abraam", "akaki", "aleqsandre", "aleko", "amiran", "andria", "anzor", "arCil", "avTandil",
    "bagrat", "beqa", "besarion", "beso", "bidzina", "Cabua", "daviT", "dato", "demetre", "eldar",
    "elizbar", "erekle", "fridon", "gaioz", "gela", "giorgi", "gigla", "gia", "gio", "goCa", "gogi",
    "gogla", "guram", "ilia", "irakli", "ioane", "ioseb", "ivane", "jemal", "jumber", "kaxa",
    "koba", "konstantine", "lado", "laSa", "levan", "luka", "mamuka", "merab", "mirian", "mixeil",
    "mixo", "nikoloz", "niko", "nodar", "omar", "otar", "paata", "pavle", "petre", "ramaz", "revaz",
    "rezo", "roland", "rostom", "saba", "sandro", "sergo", "simon", "solomon", "soso", "SoTa",
    "tariel", "tengiz", "Temur", "Temo", "vaxtang", "vano", "vaJa", "zaza", "zurab", "zviad",
    "gabriel", "grigol", "dimitri", "iakob", "isak", "mose", "nestor", "nugzar",
    "vaxo", "giga", "guga", "dito", "Toma", "nika", "lazare", "aleqsi", "badri", "goderZi",
    "valerian", "zaur", "kote", "malxaz", "mamia", "oTar", "rati", "Salva", "jaba", "jondo", "zura",
    // Georgian first names, women's.
    "ana", "barbare", "dali", "eka", "elene", "eliso", "eTer", "gvanca", "ia", "inga", "irma",
    "keTevan", "qeTevan", "qeTino", "lali", "lamara", "lela", "lia", "liana", "maia", "manana",
    "mariam", "marine", "mzia", "nana", "nani", "nargiza", "natela", "natia", "nato", "nino",
    "nona", "nunu", "nuca", "rusudan", "salome", "sofio", "Tamar", "Tamuna", "Tea", "Teona",
    "xaTuna", "ciala", "ciuri", "zeinab", "darejan", "Sorena", "maka", "medea", "dodo",
    "anano", "Tako", "xatia", "TinaTin", "Tina", "ekaterine", "nestan", "lika", "naTia", "qeTi",
    "liza", "nini", "mzevinar", "sofo", "marika", "cicino",
    // Names of other countries, as Georgian writes them.
    "adam", "adolf", "alberto", "albert", "aleqsandr", "aleqsei", "alfred", "alisa", "anna",
    "andrea", "andrei", "andreas", "antonio", "artur", "boris", "Carlz", "Carli", "daniel",
    "deivid", "dmitri", "edgar", "edvard", "eduard", "elizabet", "ema", "emili", "erik", "ernest",
    "eva", "fedor", "feliqs", "ferdinand", "filip", "franc", "frank", "frans", "fridrix",
    "gabriela", "georg", "gerhard", "hans", "hainrix", "helen", "helga", "henri", "herman",
    "ingrid", "ioxan", "iulia", "ivan", "jeims", "jeki", "jek", "jesika", "jon",
    "jorj", "jozef", "JaneTa", "Jan", "Juli", "kaTrin", "karl", "karlo", "klara", "kristina",
    "kristofer", "leonid", "leo", "lev", "lizi", "lori", "lotar", "lui", "luiza", "lusi", "maikl",
    "maqs", "maqsim", "margarita", "maria", "mari", "marko", "marta", "martin", "mateo", "matilda",
    "meri", "mixail", "monika", "natali", "nikita", "nikolai", "nils", "ola", "olga", "oliver",
    "oskar", "oto", "otto", "pablo", "pavel", "peter", "piter", "pier", "piotr", "pol", "riCard",
    "robert", "rozali", "roza", "rudolf", "sara", "semion", "sergei", "simona", "sofia",
    "stefan", "susana", "Sarl", "Sarlota", "tatiana", "teodor", "tomas", "tom", "uiliam", "vera",
    "viqtor", "vilhelm", "vladimer", "vladimir", "volfgang", "iuri", "ieso", "xose", "xuan",
    "zigmund", "ali", "hasan", "husein", "ibrahim", "mahmud", "muhamed", "mustafa", "rustam",
    // Georgia and its lands, towns and rivers.
    "saqarTvelo", "Tbilis", "quTais", "baTum", "rusTav", "zugdid", "gor", "Telav", "foT", "soxum",
    "cxinval", "borjom", "mcxeTa", "axalcixe", "samtredia", "zestafon", "Wiatura", "sagarejo",
    "signaR", "kaxeT", "imereT", "guria", "samegrelo", "svaneT", "aWara", "afxazeT", "raWa",
    "qarTl", "javaxeT", "meskeT", "TuSeT", "xevsureT", "mTiuleT", "mtkvar", "rion", "aragv",
    "engur", "alazan", "yazbeg", "kavkasia",
    "gagra", "gal", "oCamCire", "ozurgeT", "lanCxuT", "xaSur", "kasp", "marneul", "bolnis",
    "gardaban", "axalqalaq", "ninowminda", "ambrolaur", "mestia", "wyaltubo", "tyibul", "senak",
    "martvil", "xob", "walenjixa", "Cxorowyu", "abaSa", "lagodex", "yvarel", "axmeta", "gurjaan",
    "duSeT", "TianeT", "saCxere", "Terjola", "baRdaT", "xaragaul", "adigen", "aspinZa", "qarel",
    "walka", "dmanis", "bakurian", "TeTriwyaro", "dedofliswyaro", "qobuleT", "xulo", "qeda",
    "Suaxev", "anaklia", "leCxum", "samcxe", "fasanaur", "gudaur",
    // Countries, continents, cities and rivers of the world.
    "ruseT", "somxeT", "azerbaijan", "TurqeT", "iran", "germania", "safrangeT", "inglis",
    "britaneT", "italia", "espaneT", "portugalia", "saberZneT", "ukraina", "poloneT", "avstria",
    "Sveicaria", "belgia", "holandia", "SvedeT", "norvegia", "dania", "fineT", "islandia",
    "irlandia", "Sotlandia", "ungreT", "rumineT", "bulgareT", "serbeT", "CexeT", "litva", "latvia",
    "estoneT", "belorusia", "moldova", "yazaxeT", "uzbekeT", "CineT", "iaponia", "korea", "indoeT",
    "pakistan", "avRaneT", "eray", "siria", "israel", "egvipte", "libia", "maroko", "alJir",
    "amerika", "kanada", "meqsika", "brazilia", "argentina", "Cile", "peru", "kuba", "evropa",
    "azia", "afrika", "avstralia", "moskov", "peterburg", "london", "pariz", "berlin", "rom",
    "venecia", "praga", "varSava", "kiev", "baqo", "erevan", "stambol", "konstantinopol",
    "aTen", "madrid", "lisabon", "amsterdam", "brusel", "stokholm", "oslo", "kopenhagen",
    "helsinki", "milan", "neapol", "florencia", "Jeneva", "ciurix", "miunxen", "hamburg", "drezden",
    "kioln", "pekin", "tokio", "kairo", "vaSington", "Cikago", "kalifornia", "texas", "florida",
    "ierusalim", "beTlem", "babilon", "bagdad", "damasko", "teheran", "Sanxai", "odesa", "volga",
    "dunai", "nil", "temza", "rain", "tibr", "evfrat", "tigros", "amazon", "himalai", "elbrus",
    "sicilia", "krete", "kvipros",
    "xorvatia", "slovenia", "slovakeT", "bosnia", "makedonia", "albaneT", "Cernogoria",
    "luqsemburg", "monako", "malta", "TurqmeneT", "tajikeT", "yirgizeT", "monRoleT", "vietnam",
    "tailand", "indonezia", "malaizia", "singapur", "bangladeS", "nepal", "iordania", "liban",
    "qaTar", "quveiT", "iemen", "oman", "sudan", "eTiopia", "kenia", "nigeria", "tunis", "senegal",
    "kongo", "angola", "madagaskar", "kolumbia", "venesuela", "ekvador", "bolivia", "paragvai",
    "urugvai", "gvatemala", "honduras", "nikaragua", "panama", "iamaika", "haiti", "vena", "bern",
    "budapeSt", "buqarest", "belgrad", "zagreb", "liubliana", "bratislava", "riga", "vilnius",
    "talin", "minsk", "kiSiniov", "dublin", "edinburg", "lion", "marsel", "barselona", "turin",
    "ankara", "astana", "taSkent", "biSkek", "duSanbe", "aSxabad", "deli", "bangkok", "hanoi",
    "seul", "manila", "jakarta", "qabul", "islamabad", "dubai", "beiruT", "boston", "filadelfia",
    "sidnei", "melburn", "toronto", "monreal",
});
// clang-format on

// Endings of surnames and patronymics (beriZe, mWedliSvili, petroviC, ivanovna), with
// the part of the stem before them that a name needs.
constexpr auto kSurnameEndings = std::to_array<std::string_view>({
    "Svil",
    "Svili",
    "Ze",
    "aZe",
    "oviC",
    "eviC",
    "ovna",
    "evna",
    "skaia",
    "skii",
    "iani",
});

struct Tail {
  std::string_view Ending;
  std::string_view Case;
};

// The endings of a declined name: the cases and the postpositions on them, longest
// first where one holds another.
constexpr auto kTails = std::to_array<Tail>({
    {"isaTvis", "Gen"}, {"saTvis", "Gen"}, {"isTvis", "Gen"}, {"sTvis", "Gen"}, {"isken", "Gen"},
    {"sken", "Gen"},    {"isgan", "Gen"},  {"sgan", "Gen"},   {"idan", "Ins"},  {"dan", "Ins"},
    {"iviT", "Ins"},    {"viT", "Ins"},    {"amde", "Ess"},   {"mde", "Ess"},   {"sTan", "Dat"},
    {"Tan", "Dat"},     {"Si", "Dat"},     {"ze", "Dat"},     {"ma", "Erg"},    {"m", "Erg"},
    {"is", "Gen"},      {"iT", "Ins"},     {"ad", "Ess"},     {"s", "Dat"},     {"i", "Nom"},
    {"o", "Voc"},       {"", "Nom"},
});

// The enclitics after a declined form: also, the same, the quoting -o, the copula -a;
// the form without one first (a name in -a is no shorter name with the copula).
constexpr auto kEnclitics = std::to_array<std::string_view>({"", "ac", "c", "vec", "ve", "o", "a"});

bool IsName(std::string_view stem) {
  return std::find(kNames.begin(), kNames.end(), stem) != kNames.end();
}

bool IsSurname(std::string_view stem) {
  return std::any_of(kSurnameEndings.begin(), kSurnameEndings.end(), [&](std::string_view e) {
    return stem.size() > e.size() + 2 && stem.ends_with(e);
  });
}

// The reading of a declined singular form: the stem, the case ending, the enclitic.
WordAnalysis Declined(std::string_view upos, std::string stem, std::string_view piece,
                      const Tail& tail, std::string_view enclitic) {
  WordAnalysis reading;
  reading.Upos = std::string(upos);
  reading.Stem = std::move(stem);
  const char last = reading.Stem.back();
  const bool vowel = last == 'a' || last == 'e' || last == 'i' || last == 'o' || last == 'u';
  reading.Lemma = vowel ? reading.Stem : reading.Stem + "i";
  reading.Pieces.emplace_back(piece);
  if (!tail.Ending.empty()) reading.Pieces.emplace_back(tail.Ending);
  if (!enclitic.empty()) reading.Pieces.emplace_back(enclitic);
  reading.Feats = {{"Case", std::string(tail.Case)}, {"Number", "Sing"}};
  return reading;
}

}  // namespace

std::vector<WordAnalysis> NameReadings(std::string_view word, bool loose) {
  for (std::string_view enclitic : kEnclitics) {
    if (!word.ends_with(enclitic)) continue;
    const std::string_view form = word.substr(0, word.size() - enclitic.size());
    for (const Tail& tail : kTails) {
      if (form.size() <= tail.Ending.size() + 1 || !form.ends_with(tail.Ending)) continue;
      const std::string_view stem = form.substr(0, form.size() - tail.Ending.size());
      // The -a of a name's stem gives way to the -i of the genitive and instrumental
      // (simona: simonis, simoniT).
      const bool truncated =
          loose && tail.Ending.starts_with('i') && IsName(std::string(stem) + "a");
      if (!IsName(stem) && !truncated && !(loose && IsSurname(stem))) continue;
      return {Declined("PROPN", truncated ? std::string(stem) + "a" : std::string(stem), stem, tail,
                       enclitic)};
    }
  }
  return {};
}

std::optional<WordAnalysis> DeclinedGuess(std::string_view word, std::string_view upos) {
  // A case ending with the least enclitic before it, the plural's -eb- before it (kac-eb-s),
  // and the -a of a noun in -oba that the genitive and instrumental drop (moTmenlob-is).
  // The bare nominative is no guess, for the word may be of any form, nor the vocative's
  // -o, which the quoting -o outnumbers.
  constexpr size_t kLeastStem = 3;
  for (std::string_view enclitic : kEnclitics) {
    if (!word.ends_with(enclitic)) continue;
    const std::string_view form = word.substr(0, word.size() - enclitic.size());
    for (const Tail& tail : kTails) {
      if (tail.Ending.empty() || tail.Ending == "o" || !form.ends_with(tail.Ending)) continue;
      std::string_view stem = form.substr(0, form.size() - tail.Ending.size());
      const bool plural = stem.size() >= kLeastStem + 2 && stem.ends_with("eb");
      if (plural) stem.remove_suffix(2);
      if (stem.size() < kLeastStem || (tail.Ending == "i" && !plural)) continue;
      const bool oba = !plural && tail.Ending.starts_with('i') && stem.ends_with("ob");
      WordAnalysis reading =
          Declined(upos, std::string(stem) + (oba ? "a" : ""), stem, tail, enclitic);
      if (plural) {
        reading.Pieces[1] = "eb" + std::string(tail.Ending);
        reading.Feats = {{"Case", std::string(tail.Case)}, {"Number", "Plur"}};
      }
      return reading;
    }
  }
  return std::nullopt;
}

bool IsNameTitle(std::string_view word) {
  // Not mis (his, her) nor xani (a while): words of other uses that a name rarely follows.
  // clang-format off
  static constexpr auto kTitles = std::to_array<std::string_view>({
    "batono", "batoni", "batons", "batonma", "batonis", "qalbatono", "qalbatoni", "qalbatons",
    "qalbatonma", "qalbatonis", "mister", "misis", "frau", "her", "madam", "musie", "senior",
    "seniora", "doqtor", "doqtori", "profesori", "profesor", "mefe", "mefem",
    "mefis", "dedofali", "dedoflis", "dedofalma", "wminda", "Zia", "bZia", "qalaqi", "qalaq",
    "sofeli", "sofel", "mdinare", "mdinaris", "general", "generali", "kapitan", "kapitani", "graf",
    "grafi", "Seix", "Seixi", "sulTan", "sulTani", "padiSah", "padiSahi",
});
  // clang-format on
  return std::find(kTitles.begin(), kTitles.end(), word) != kTitles.end();
}

}  // namespace zelvorin
