// Category labels: qualification codes and person codes as readable Georgian words.
#include <array>
#include <utility>

#include "engine/georgian.h"

namespace zelvorin {

namespace {

// Every code is distinct, so the order of the rows changes no result.
constexpr std::array<std::pair<std::string_view, std::string_view>, 42> kQualificationLabels = {{
    {"ars", "arsebiTi"},
    {"saw", "sawyisi"},
    {"sul", "sulieri"},
    {"usl", "usulo"},
    {"adm", "adamianTa"},
    {"aad", "araadamianTa"},
    {"knk", "konkretuli"},
    {"abs", "abstraqtuli"},
    {"saz", "sazogado"},
    {"sak", "sakuTari"},
    {"krb", "krebiTi"},
    {"niv", "nivTierebiTi"},
    {"saW", "sawyisi"},
    {"ter", "termini"},
    {"zed", "zedsarTavi"},
    {"vit", "viTarebiTi"},
    {"mim", "mimarTebiTi"},
    {"miR", "mimReoba"},
    {"ric", "ricxviTi"},
    {"rdn", "raodenobiTi"},
    {"rig", "rigobiTi"},
    {"wil", "wilobiTi"},
    {"nac", "nacvalsaxeli"},
    {"pir", "piris"},
    {"Cvn", "CvenebiTi"},
    {"kit", "kiTxviTi"},
    {"kut", "kuTvnilebiTi"},
    {"kkt", "kiTxviT-kuTvnilebiTi"},
    {"urt", "urTierTobiTi"},
    {"gan", "gansazRvrebiTi"},
    {"gnu", "ganusazRvelobiTi"},
    {"uar", "uaryofiTi"},
    {"zmn", "zmna"},
    {"udr", "udetrebi"},
    {"zms", "zmnissarTi"},
    {"tan", "Tandebuli"},
    {"kav", "kavSiri"},
    {"naw", "nawilaki"},
    {"sor", "Sorisdebuli"},
    {"abr", "abreviatura"},
    {"sem", "Semokleba"},
    {"war", "warmoqmnili"},
}};

}  // namespace

std::string TGeorgian::QualificationText(std::string_view code) const {
  for (const auto& [label_code, label] : kQualificationLabels) {
    if (label_code == code) return std::string(label);
  }
  return {};
}

std::string PersonPronoun(std::string_view code) {
  if (code.size() < 2) return {};
  const char caseLetter = code[1];
  switch (code[0]) {
    case '1':
      return "me";
    case '2':
      return "Sen";
    case '4':
      return "Cven";
    case '5':
      return "Tqven";
    case '3':
      if (caseLetter == 'd') return "mas";
      if (caseLetter == 'e') return "man";
      if (caseLetter == 'n') return "is";
      return {};
    case '6':
      if (caseLetter == 'd' || caseLetter == 'e') return "maT";
      if (caseLetter == 'n') return "isini";
      return {};
    default:
      return {};
  }
}

}  // namespace zelvorin
