// Verb form description: voice, version, screeve and the persons of a form code, and
// the case tag that tells in which cases a verb wants its subject and objects.
#include <array>

#include "engine/georgian.h"

namespace zelvorin {

namespace {

// Voice 4: the verbs whose subject is the dative person (u-yvar-s, m-Zinav-s).
constexpr std::array<std::string_view, 5> kVoiceNames = {"", "moqmedebiTi;", "vnebiTi;", "saSuali;",
                                                         "saSualo-vnebiTi;"};
constexpr std::array<std::string_view, 4> kVersionNames = {"", "neitraluri;", "saTaviso;",
                                                           "sasxviso;"};
constexpr std::array<std::string_view, 13> kScreeveNames = {
    "",
    "awmyo;",
    "uwyveteli;",
    "awmyos kavSirebiTi;",
    "myofadi;",
    "xolmeobiT-SedegobiTi;",
    "myofadis kavSirebiTi;",
    "uwyveteli;",
    "II kavSirebiTi;",
    "brZanebiTi;",
    "I TurmeobiTi;",
    "II TurmeobiTi;",
    "III kavSirebiTi;",
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The screeve groups that the case rules use.
bool InFirstOrThird(int screeve) {
  return (screeve >= 1 && screeve <= 6) || (screeve >= 10 && screeve <= 12);
}
bool InSecond(int screeve) { return screeve >= 7 && screeve <= 9; }

// The second character of a slot of exactly two characters, or 0.
char CaseLetterOf(const std::string& slot) { return slot.size() == 2 ? slot[1] : '\0'; }

}  // namespace

std::string TGeorgian::VerbFeatureText(std::string_view code, int32_t mode) const {
  if (code.size() < 7 || (mode != 1 && mode != 2)) return {};
  // A code with a non-digit among voice, version and screeve is malformed: no text.
  for (size_t p = 0; p < 4; ++p) {
    if (!IsDigit(code[p])) return {};
  }
  const int voice = code[0] - '0';
  const int version = code[1] - '0';
  const int screeve = 10 * (code[2] - '0') + (code[3] - '0');
  // The person characters are put into the slots as they stand; a non-digit there has
  // no pronoun.
  const std::string p(1, code[4]);
  const std::string q(1, code[5]);

  std::string first;
  std::string second;
  std::string third;
  if (voice == 1 && (version == 1 || version == 2)) {
    first = p;
    second = q;
  } else if (voice == 1 && version == 3) {
    first = p;
    second = q;
    if (screeve <= 10) third = "3";
  } else if ((voice == 2 || voice == 3) && version == 1) {
    first = p;
  } else if ((voice == 2 || voice == 3) && version == 3) {
    first = p;
    second = q;
  } else if (voice == 4) {
    // The dative subject, and the nominative object when the verb has one.
    first = p;
    if (q[0] >= '1' && q[0] <= '6') second = q;
  }

  // The pattern is taken once, before the rules add case letters.
  int pattern = 0;
  if (!first.empty() && !second.empty() && !third.empty()) {
    pattern = 3;
  } else if (!first.empty() && !second.empty()) {
    pattern = 2;
  } else if (!first.empty() && second.empty() && third.empty()) {
    pattern = 1;
  }
  // Series III of the transitive and medial verbs is inverted: the subject is the
  // dative person, the object the nominative one (da-m-i-wer-ia "I have written it").
  const bool inverted = screeve >= 10 && screeve <= 12;
  if (voice == 1 && pattern == 2 && screeve >= 1 && screeve <= 6) {
    first += 'n';
    second += 'd';
  }
  if (voice == 1 && pattern == 2 && inverted) {
    first += 'd';
    second += 'n';
  }
  if (voice == 1 && pattern == 2 && InSecond(screeve)) {
    first += 'e';
    second += 'n';
  }
  // Series II with an indirect object: the second slot is the indirect object that the
  // marker names (m-o-m-c-a "he gave it to me"), the third the direct object.
  if (voice == 1 && pattern == 3 && InSecond(screeve)) {
    first += 'e';
    second += 'd';
    third += 'n';
  }
  // Series I with an indirect object: the subject in the nominative, both objects in
  // the dative (u-keT-eb-s).
  if (voice == 1 && pattern == 3 && screeve >= 1 && screeve <= 6) {
    first += 'n';
    second += 'd';
    third += 'd';
  }
  // The medial aorist has an ergative subject, the medial perfect a dative one.
  if (voice == 2 && pattern == 1) first += 'n';
  if (voice == 3 && pattern == 1 && !InSecond(screeve) && !inverted) first += 'n';
  // The indirect object of a relative verb (e-xmar-eb-a) keeps its slot, so the tag
  // names it.
  if (voice == 2 && pattern == 2) {
    first += 'n';
    second += 'd';
  }
  if (voice == 3 && pattern == 2 && InFirstOrThird(screeve)) {
    first += 'n';
    second += 'd';
  }
  if (voice == 3 && pattern == 2 && InSecond(screeve)) {
    first += 'e';
    second += 'd';
  }
  if (voice == 3 && pattern == 1 && InSecond(screeve)) first += 'e';
  if (voice == 3 && pattern == 1 && inverted) first += 'd';
  if (voice == 4) {
    first += 'd';
    if (!second.empty()) second += 'n';
  }

  std::string text;
  if (mode == 1) {
    if (voice >= 1 && voice <= 4) text += kVoiceNames[static_cast<size_t>(voice)];
    if (version >= 1 && version <= 3) text += kVersionNames[static_cast<size_t>(version)];
    if (screeve >= 1 && screeve <= 12) text += kScreeveNames[static_cast<size_t>(screeve)];
    text += '(';
    text += PersonPronoun(first);
    for (const std::string* slot : {&second, &third}) {
      if (slot->empty()) continue;
      text += ';';
      text += PersonPronoun(*slot);
    }
    text += ");";
    return text;
  }

  switch (CaseLetterOf(first)) {
    case '\0':
      break;
    case 'd':
      text += 'c';
      break;
    case 'e':
      text += 'b';
      break;
    case 'n':
      text += 'a';
      break;
    default:
      text += '0';
      break;
  }
  const char secondCase = CaseLetterOf(second);
  const char thirdCase = CaseLetterOf(third);
  if (secondCase != '\0' && third.empty()) {
    if (secondCase == 'n') text += 'd';
    if (secondCase == 'd') text += voice == 1 ? 'e' : 'f';
  }
  if (secondCase != '\0' && thirdCase != '\0') {
    if (secondCase == 'n' || thirdCase == 'n') text += "df";
    if (secondCase == 'd' && thirdCase == 'd') text += "ef";
  }
  return text;
}

std::string TGeorgian::DescribeVerb(std::string_view preverb, std::string_view prefix,
                                    std::string_view root, std::string_view ending,
                                    int32_t mode) const {
  if (mode != 1 && mode != 2) return {};
  const std::string codes = AnalyseVerb(preverb, prefix, root, ending);
  if (codes.empty()) return {};
  std::string text;
  if (mode == 1) {
    text = "zmna ";
    text += preverb;
    text += '-';
    text += prefix;
    text += '-';
    text += root;
    text += '-';
    text += ending;
    text += ',';
    if (!preverb.empty()) text += std::string(preverb) + "=zmniswini,";
    if (!prefix.empty()) text += std::string(prefix) + "=prefiqsi,";
    text += std::string(root) + "=fuZe,";
    if (!ending.empty()) text += std::string(ending) + "=sufiqsi,";
    for (std::string_view code : CommaFields(codes)) text += VerbFeatureText(code, 1) + ",";
    return text;
  }
  TGeoList tags;
  for (std::string_view code : CommaFields(codes)) tags.Add(VerbFeatureText(code, 2));
  collation_.SortUnique(tags);
  for (const std::string& tag : tags.Items) text += tag + ",";
  return text;
}

}  // namespace zelvorin
