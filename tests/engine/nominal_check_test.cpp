// The verdict of the nominal check (the classes of the stems and of the ending rows as
// made at load) against the literal walk over every cut: on the bundled lexicon, and on
// generated lexicons with rows that the classes made at load must answer as the searches
// do, or where none are made.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/georgian.h"
#include "fixture.h"
#include "literal_analysis.h"

namespace zelvorin {
namespace {

// The verdicts of AcceptsWord and of the literal check agree under both heads; returns
// how many words were accepted.
int ExpectSameVerdicts(TGeorgian& engine, const std::vector<std::string>& words) {
  int accepted = 0;
  for (const int head : {0, 1}) {
    for (const std::string& word : words) {
      const bool fast = engine.AcceptsWord(word, head, 1);
      EXPECT_EQ(fast, testing::LiteralCheckWord(engine, word, head))
          << "word \"" << word << "\" head " << head;
      if (fast != testing::LiteralCheckWord(engine, word, head)) return accepted;
      accepted += fast ? 1 : 0;
    }
  }
  return accepted;
}

// Words made of the lexicon's stems and ending keys, now and then changed by a letter.
std::vector<std::string> NounWords(const TGeorgian& engine, size_t count, uint64_t seed) {
  std::mt19937_64 random(seed);
  const auto pick = [&](const TGeoList& list) -> const std::string& {
    return list.Items[random() % list.Items.size()];
  };
  std::vector<std::string> words;
  while (words.size() < count) {
    const std::vector<std::string_view> fields = CommaFields(pick(engine.Stems));
    if (fields.size() < 3) continue;
    std::string word(fields[2]);
    const std::string& key = pick(engine.EndingKeys);
    if (random() % 8 != 0) word += key.substr(key.starts_with('_') ? 1 : 0);
    if (random() % 5 == 0 && !word.empty()) word[random() % word.size()] = "aeiosT"[random() % 6];
    words.push_back(word);
  }
  return words;
}

TEST(NominalCheck, SameVerdictsAsTheLiteralWalkOnTheBundledLexicon) {
  const std::string ini = std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2/Geo.ini";
  if (!std::filesystem::exists(ini)) GTEST_SKIP() << "no bundled lexicon";
  const auto engine = TGeorgian::FromConfigFile(ini, {.CustomDictionary = "/dev/null"});
  const std::vector<std::string> words = NounWords(*engine, 2000, 1);
  // Many of the made words are forms: the classes answer, not only the filters.
  EXPECT_GT(ExpectSameVerdicts(*engine, words), 600);
}

// A lexicon of nominals in the given number of classes, with rows that the searches read
// in their own way: stems in several classes, length fields that are not the stem's,
// ending rows naming classes without stems, heads of different classes, a repeated key.
LexiconSections NominalLexicon(int classes, uint64_t seed) {
  std::mt19937_64 random(seed);
  const auto piece = [&](size_t from, size_t to) {
    static const std::string letters = "abdeilmorsT";
    std::string w(from + random() % (to - from + 1), ' ');
    for (char& c : w) c = letters[random() % letters.size()];
    return w;
  };
  const auto someClass = [&] { return "c" + std::to_string(random() % classes); };
  LexiconSections s = testing::MinimalLexicon();
  s.Stems.clear();
  for (int i = 0; i < 300; ++i) {
    const std::string stem = piece(1, 4);
    const size_t length = stem.size() + (i % 17 == 0 ? 1 : 0);  // now and then wrong
    s.Stems.push_back(someClass() + "," + std::to_string(length) + "," + stem + ",ars");
    if (i % 3 == 0)
      s.Stems.push_back(someClass() + "," + std::to_string(length) + "," + stem + ",");
  }
  s.Endings = {"," + someClass() + "," + someClass() + ",",
               "_," + someClass() + ",c" + std::to_string(classes) + ","};
  for (int i = 0; i < 40; ++i) {
    std::string row = "_" + piece(1, 3);
    for (int n = static_cast<int>(random() % 4); n >= 0; --n) row += "," + someClass();
    s.Endings.push_back(row + (i % 9 == 0 ? "" : ","));  // some without the last comma
  }
  s.Endings.push_back(s.Endings.back() + "c0,");  // the same key again
  return s;
}

std::vector<std::string> WordsOf(const LexiconSections& s, size_t count, uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<std::string> words;
  while (words.size() < count) {
    const std::vector<std::string_view> stem = CommaFields(s.Stems[random() % s.Stems.size()]);
    const std::string_view ending = KeyOf(s.Endings[random() % s.Endings.size()]);
    std::string word = std::string(stem[2]) + std::string(ending.substr(ending.empty() ? 0 : 1));
    if (random() % 6 == 0) word += "ab"[random() % 2];
    words.push_back(word);
  }
  return words;
}

TEST(NominalCheck, SameVerdictsOnGeneratedLexicons) {
  // Classes in one machine word of the ending's bits and in several; unsorted rows are
  // searched as stored.
  for (const int classes : {20, 70, 200}) {
    for (const bool sort : {true, false}) {
      const LexiconSections s = NominalLexicon(classes, 5 + classes);
      const testing::Installation inst(s, {.Sort = sort});
      const auto engine = inst.Engine();
      const int accepted = ExpectSameVerdicts(*engine, WordsOf(s, 1500, 9));
      if (sort) {
        EXPECT_GT(accepted, 100) << classes;
      }
    }
  }
}

}  // namespace
}  // namespace zelvorin
