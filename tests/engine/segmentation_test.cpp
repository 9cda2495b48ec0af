// The segmentation driver: the layout of its results in each mode, and the engine's
// walk against the plain walk over every cut on many words.
#include <gtest/gtest.h>

#include <random>

#include "engine/georgian.h"
#include "fixture.h"
#include "literal_analysis.h"
#include "morphology_lexicon.h"

namespace zelvorin {
namespace {

using Items = std::vector<std::string>;

class Segmentation : public ::testing::Test {
 protected:
  Items Run(std::string_view word, int mode) {
    engine_->Results.Clear();
    engine_->Analyse(word, mode);
    return engine_->Results.Items;
  }
  testing::Installation inst_{testing::MorphologyLexicon()};
  std::unique_ptr<TGeorgian> engine_ = inst_.Engine();
};

TEST_F(Segmentation, ModeOneNounLinesThenAnEmptyLineThenVerbLines) {
  const std::string verbForm = "moqmedebiTi;neitraluri;awmyo;(me;mas);";
  EXPECT_EQ(Run("xati", 1),
            (Items{"xat-i", "xat=fuZe", "mxoloobiTi=ricxvi", "saxelobiTi=brunva", "", "arsebiTi",
                   "konkretuli", "", "zmna --xat-i", "xat=fuZe", "i=sufiqsi", verbForm, verbForm}));
  EXPECT_EQ(Run("dawerT", 1), (Items{"", "zmna da--wer-T", "da=zmniswini", "wer=fuZe", "T=sufiqsi",
                                     "moqmedebiTi;neitraluri;uwyveteli;(me;is);",
                                     "moqmedebiTi;neitraluri;myofadi;(me;mas);",
                                     "saSuali;neitraluri;uwyveteli;(me);"}));
}

TEST_F(Segmentation, ModeThreeSortsAndDropsDuplicates) {
  EXPECT_EQ(Run("saxlis", 3), Items{"n:c;"});
  EXPECT_EQ(Run("xati", 3), (Items{"", "v:ae;", "n:a;"}));
  EXPECT_EQ(Run("dawerT", 3), (Items{"", "v:a;", "v:ae;", "v:bd;"}));
}

TEST_F(Segmentation, NothingForShortWordsOrOtherModes) {
  engine_->Results.Clear();
  engine_->Results.Add("kept");
  for (int mode : {0, 1, 2, 3, 4, -1}) {
    engine_->Analyse("x", mode);
    engine_->Analyse("", mode);
  }
  engine_->Analyse("xati", 0);
  engine_->Analyse("xati", 4);
  EXPECT_EQ(engine_->Results.Items, Items{"kept"});
  // Analyse appends: it never clears what a caller left.
  engine_->Analyse("saxlis", 3);
  EXPECT_EQ(engine_->Results.Items, (Items{"kept", "n:c;"}));
}

// Words of the fixture's pieces with noise: digits, hyphenation marks, separators.
class WordMaker {
 public:
  explicit WordMaker(uint64_t seed) : random_(seed) {}
  std::string Pick(const std::vector<std::string>& pieces) {
    return pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random_)];
  }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::string Noise() {
    static const std::vector<std::string> noise = {"1", "0", "\x1e", "\x1f", "\xac", ".", ",",
                                                   "_", "-", " ",    "!",    "\x80", "A"};
    return Pick(noise);
  }
  std::string LexiconWord() {
    static const std::vector<std::string> preverbs = {"", "", "da", "mi", "ga"};
    static const std::vector<std::string> prefixes = {"", "", "a", "i"};
    static const std::vector<std::string> roots = {"wer", "xat",   "tes",   "saxl", "deda", "mama",
                                                   "kac", "mgela", "wyali", "tba",  "zrd",  "Zma"};
    static const std::vector<std::string> endings = {"",  "s", "i", "is", "ma",  "T",
                                                     "o", "a", "e", "u",  "ebi", "Si"};
    static const std::vector<std::string> forms = {
        "saxlis", "dedas", "dawerT", "miwerT",  "werT",  "xati",   "teso",   "dateso", "aweri",
        "iwer",   "wers",  "wera",   "wero",    "were",  "weri",   "weru",   "kacma",  "mama",
        "saxl",   "wyali", "tbai",   "mamaebi", "Zagls", "mgelas", "dedama", "daxati", "saxlSi"};
    std::string w =
        Below(2) == 0 ? Pick(forms) : Pick(preverbs) + Pick(prefixes) + Pick(roots) + Pick(endings);
    for (int n = Below(4) - 1; n > 0; --n) {
      w.insert(static_cast<size_t>(Below(static_cast<int>(w.size()) + 1)), Noise());
    }
    return w;
  }
  std::string RandomWord() {
    static const std::string letters = "abdeiklmnostwxTZSr";
    std::string w;
    for (int n = 2 + Below(14); n > 0; --n) {
      w += Below(8) == 0 ? Noise() : std::string(1, letters[static_cast<size_t>(Below(18))]);
    }
    return w;
  }

 private:
  std::mt19937_64 random_;
};

void ExpectSameAsLiteral(TGeorgian& engine, const std::string& word) {
  for (int mode : {1, 2, 3}) {
    engine.Results.Clear();
    engine.Analyse(word, mode);
    const Items fast = engine.Results.Items;
    engine.Results.Clear();
    testing::LiteralAnalyse(engine, word, mode);
    ASSERT_EQ(fast, engine.Results.Items) << "word \"" << word << "\" mode " << mode;
  }
}

TEST_F(Segmentation, SameResultsAsTheWalkOverEveryCut) {
  WordMaker maker(20261222);
  int analysed = 0;
  for (int head : {0, 1}) {
    engine_->SelectEndingHead(head);
    for (int n = 0; n < 2500; ++n) {
      const std::string word = n % 2 == 0 ? maker.LexiconWord() : maker.RandomWord();
      ExpectSameAsLiteral(*engine_, word);
      engine_->Results.Clear();
      engine_->Analyse(word, 1);
      analysed += engine_->Results.Count() > 0;
    }
  }
  // The lexicon-derived words reach the analysers, not only the filters.
  EXPECT_GT(analysed, 500);
}

TEST(SegmentationBundled, SameResultsOnTheBundledLexicon) {
  const std::string ini = std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2/Geo.ini";
  const auto engine = TGeorgian::FromConfigFile(ini);
  std::vector<std::string> words;
  for (int i = 0; i < engine->Words.Count() && i < 200; ++i) words.push_back(engine->Words.Get(i));
  WordMaker maker(7);
  for (const std::string& w : std::vector<std::string>(words)) {
    words.push_back(w + maker.Noise() + w.substr(0, 3));
    words.push_back(maker.Noise() + w);
  }
  for (int n = 0; n < 300; ++n) words.push_back(maker.RandomWord());
  for (const std::string& word : words) ExpectSameAsLiteral(*engine, word);
}

}  // namespace
}  // namespace zelvorin
