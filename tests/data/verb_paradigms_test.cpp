// Paradigms of common verbs written out in tests/data/paradigms/: every form must be a
// word with the reading its table gives (voice, version, screeve, the pronouns of
// subject and object in their cases) and the case tag from which the syntax report
// takes the roles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bundled_suite.h"
#include "engine/georgian.h"
#include "fixture.h"

namespace zelvorin {
namespace {

// The Georgian letters U+10D0..U+10F0 of a UTF-8 text in the internal coding.
std::string Internal(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c == 0xE1 && i + 2 < utf8.size()) {
      const int cp = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
      if (cp >= 0x10D0 && cp <= 0x10F0) out += testing::kInternalLetters[cp - 0x10D0];
      i += 3;
    } else {
      out += static_cast<char>(c);
      ++i;
    }
  }
  return out;
}

const std::map<std::string, int> kScreeves = {
    {"present", 1},     {"imperfect", 2},       {"pres-subjunctive", 3}, {"future", 4},
    {"conditional", 5}, {"fut-subjunctive", 6}, {"aorist", 7},           {"optative", 8},
    {"imperative", 9},  {"perfect", 10},        {"pluperfect", 11},      {"perf-subjunctive", 12}};
constexpr std::array<const char*, 13> kScreeveNames = {"",
                                                       "awmyo",
                                                       "uwyveteli",
                                                       "awmyos kavSirebiTi",
                                                       "myofadi",
                                                       "xolmeobiT-SedegobiTi",
                                                       "myofadis kavSirebiTi",
                                                       "uwyveteli",
                                                       "II kavSirebiTi",
                                                       "brZanebiTi",
                                                       "I TurmeobiTi",
                                                       "II TurmeobiTi",
                                                       "III kavSirebiTi"};
const std::map<std::string, std::string> kVoices = {{"transitive", "moqmedebiTi"},
                                                    {"intransitive", "vnebiTi"},
                                                    {"medial", "saSuali"},
                                                    {"indirect", "saSualo-vnebiTi"}};
const std::map<std::string, std::string> kVersions = {{"neutral", "neitraluri"},
                                                      {"subjective", "saTaviso"},
                                                      {"objective", "sasxviso"},
                                                      {"relative", "sasxviso"}};

// The pronoun of a person in the nominative (n), ergative (e) or dative (d).
std::string Pronoun(int person, char grammaticalCase) {
  switch (person) {
    case 1:
      return "me";
    case 2:
      return "Sen";
    case 4:
      return "Cven";
    case 5:
      return "Tqven";
    case 3:
      return grammaticalCase == 'n' ? "is" : grammaticalCase == 'e' ? "man" : "mas";
    default:
      return grammaticalCase == 'n' ? "isini" : "maT";
  }
}

struct Expected {
  std::string Form;
  std::string Reading;  // "voice;version;screeve;(pronouns);"
  std::string Tag;
  std::string Group;  // class and series, for the summary
};

// The reading and tag of one cell: the cases follow the class and the series.
Expected Cell(const std::string& form, const std::string& cls, const std::string& version,
              int screeve, int subject, int object) {
  const int series = screeve <= 6 ? 1 : screeve <= 9 ? 2 : 3;
  std::string persons;
  std::string tag;
  const bool withObject = object != 0;
  if (cls == "transitive" && version == "objective" && series < 3) {
    persons = series == 1 ? Pronoun(subject, 'n') + ";" + Pronoun(object, 'd') + ";mas"
                          : Pronoun(subject, 'e') + ";" + Pronoun(object, 'd') + ";is";
    tag = series == 1 ? "aef" : "bdf";
  } else if (cls == "transitive") {
    const char subjectCase = "ned"[series - 1];
    const char objectCase = series == 1 ? 'd' : 'n';
    persons = Pronoun(subject, subjectCase) + ";" + Pronoun(object, objectCase);
    tag = series == 1 ? "ae" : series == 2 ? "bd" : "cd";
  } else if (cls == "intransitive") {
    persons = Pronoun(subject, 'n') + (withObject ? ";" + Pronoun(object, 'd') : "");
    tag = withObject ? "af" : "a";
  } else if (cls == "medial") {
    persons = Pronoun(subject, "ned"[series - 1]);
    tag = std::string(1, "abc"[series - 1]);
  } else {
    persons = Pronoun(subject, 'd') + (withObject ? ";" + Pronoun(object, 'n') : "");
    tag = withObject ? "cd" : "c";
  }
  const std::string reading = kVoices.at(cls) + ";" + kVersions.at(version) + ";" +
                              kScreeveNames[static_cast<size_t>(screeve)] + ";(" + persons + ");";
  return {form, reading, tag, cls + " " + std::string(series, 'I')};
}

// Every cell of every table, with the table's file name.
std::vector<std::pair<std::string, Expected>> ReadTables() {
  std::vector<std::pair<std::string, Expected>> cells;
  const std::filesystem::path dir =
      std::filesystem::path(ZELVORIN_SOURCE_DIR) / "tests" / "data" / "paradigms";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path);
    std::string line;
    std::string cls;
    std::string version;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::vector<std::string> items;
      for (std::string item; fields >> item;) items.push_back(item);
      if (items[0] == "verb") {
        cls = items.at(1);
        version = items.at(2);
        continue;
      }
      if (items[0] == "version") {
        version = items.at(1);
        continue;
      }
      EXPECT_EQ(items.size(), 8u) << path << ": " << line;
      const int screeve = kScreeves.at(items[0]);
      const int object = std::stoi(items[1]);
      for (size_t p = 2; p < items.size(); ++p) {
        if (items[p] == "-") continue;
        cells.emplace_back(path.filename().string(), Cell(Internal(items[p]), cls, version, screeve,
                                                          static_cast<int>(p - 1), object));
      }
    }
  }
  return cells;
}

class VerbParadigms : public testing::BundledSuite {};

TEST_F(VerbParadigms, EveryFormHasTheReadingOfItsTable) {
  const auto cells = ReadTables();
  ASSERT_GT(cells.size(), 1000u);
  std::map<std::string, std::pair<int, int>> byGroup;  // right, all
  for (const auto& [file, cell] : cells) {
    SCOPED_TRACE(file + ": " + cell.Form);
    const std::vector<std::string> lines = testing::CommaItems(engine_->DescribeWord(cell.Form));
    const bool reading = std::find(lines.begin(), lines.end(), cell.Reading) != lines.end();
    const bool tag =
        engine_->SyntaxTags(cell.Form).find("v:" + cell.Tag + ";") != std::string::npos;
    EXPECT_TRUE(reading) << cell.Reading << " not in " << engine_->DescribeWord(cell.Form);
    EXPECT_TRUE(tag) << cell.Tag << " not in " << engine_->SyntaxTags(cell.Form);
    auto& [right, all] = byGroup[cell.Group];
    right += reading && tag;
    ++all;
  }
  for (const auto& [group, counts] : byGroup) {
    std::cout << "  " << group << ": " << counts.first << " of " << counts.second << " forms\n";
  }
}

// Any finite form takes the particle of reported speech -o, with the form's own reading:
// waikiTxao "he read, (they) say" is the aorist waikiTxa, gavideo the optative gavide.
TEST_F(VerbParadigms, ReportedSpeechParticleKeepsTheReading) {
  for (const auto& [quoted, plain] : {std::pair{"waikiTxao", "waikiTxa"},
                                      {"gavideo", "gavide"},
                                      {"grZnobso", "grZnobs"},
                                      {"vmuSaobTo", "vmuSaobT"}}) {
    EXPECT_TRUE(engine_->CheckWord(plain, 1, 1)) << plain;
    EXPECT_TRUE(engine_->CheckWord(quoted, 1, 1)) << quoted;
    EXPECT_NE(engine_->SyntaxTags(quoted).find(engine_->SyntaxTags(plain)), std::string::npos)
        << quoted << ": " << engine_->SyntaxTags(quoted) << " / " << engine_->SyntaxTags(plain);
  }
  // The ungrammatical stay so with the particle.
  for (const char* word : {"vwerso", "viTamaSao"})
    EXPECT_FALSE(engine_->CheckWord(word, 1, 1)) << word;
}

// Combinations the language does not have: no reading, or none with these persons.
TEST_F(VerbParadigms, UngrammaticalCombinationsHaveNoReading) {
  for (const char* word : {"vwers", "viTamaSa", "vmwer", "vgvwers", "mgvwers"}) {
    EXPECT_EQ(engine_->SyntaxTags(word).rfind("v:", 0), std::string::npos) << word;
  }
  // davwera is no first person; mwerT is "you all write to me", never "we write to me".
  for (const auto& [word, persons] : {std::pair{"davwera", "(me;"},
                                      {"mwerT", "(Cven;me)"},
                                      {"gwerT", "(Tqven;Tqven)"},
                                      {"damiweria", "(me;me)"}}) {
    EXPECT_EQ(engine_->DescribeWord(word).find(persons), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace zelvorin
