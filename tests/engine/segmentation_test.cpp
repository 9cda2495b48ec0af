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

// Each test gets its own installation and engine, so a selected ending head or leftover results in
// one test cannot reach another.
class Segmentation : public ::testing::Test {
 protected:
  // Clears first because Analyse appends to Results, and returns a copy, so a later Run does not
  // change items already taken.
  Items Run(std::string_view word, int mode) {
    engine_->Results.Clear();
    engine_->Analyse(word, mode);
    return engine_->Results.Items;
  }
  testing::Installation inst_{testing::MorphologyLexicon()};
  // Must stay declared after inst_: members are initialised in declaration order, and this
  // initialiser calls inst_.
  std::unique_ptr<TGeorgian> engine_ = inst_.Engine();
};

TEST_F(Segmentation, ModeOneNounLinesThenAnEmptyLineThenVerbLines) {
  const std::string verbForm = "moqmedebiTi;neitraluri;awmyo;(me;mas);";
  // xati reads both as stem xat with ending i and as verb root xat with suffix i. Two verb
  // analyses print the same line and mode 1 keeps both, while mode 3 below gives a single "v:ae;".
  EXPECT_EQ(Run("xati", 1),
            (Items{"xat-i", "xat=fuZe", "mxoloobiTi=ricxvi", "saxelobiTi=brunva", "", "arsebiTi",
                   "konkretuli", "", "zmna --xat-i", "xat=fuZe", "i=sufiqsi", verbForm, verbForm}));
  // With no noun reading the empty separator still comes first, so callers can find the verb part
  // after it.
  EXPECT_EQ(Run("dawerT", 1), (Items{"", "zmna da--wer-T", "da=zmniswini", "wer=fuZe", "T=sufiqsi",
                                     "moqmedebiTi;neitraluri;uwyveteli;(me;is);",
                                     "moqmedebiTi;neitraluri;myofadi;(me;mas);",
                                     "saSuali;neitraluri;uwyveteli;(me);"}));
}

TEST_F(Segmentation, ModeThreeSortsAndDropsDuplicates) {
  EXPECT_EQ(Run("saxlis", 3), Items{"n:c;"});
  // The expected order is not byte order, as "v:ae;" stands before "n:a;"; sorting these lists
  // with std::sort would break the comparison.
  EXPECT_EQ(Run("xati", 3), (Items{"", "v:ae;", "n:a;"}));
  EXPECT_EQ(Run("dawerT", 3), (Items{"", "v:a;", "v:ae;", "v:bd;"}));
}

TEST_F(Segmentation, NothingForShortWordsOrOtherModes) {
  engine_->Results.Clear();
  // This item reveals both kinds of mistake: an unwanted append would follow it, and an unwanted
  // clear would remove it.
  engine_->Results.Add("kept");
  for (int mode : {0, 1, 2, 3, 4, -1}) {
    engine_->Analyse("x", mode);
    engine_->Analyse("", mode);
  }
  // xati has analyses in modes 1 and 3, so getting nothing here is due to the mode and not to the
  // word.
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
  // A fixed seed repeats the words within one build. Another standard library or compiler may give
  // others, since the distributions and the order in which operands of + draw are not fixed by the
  // language.
  explicit WordMaker(uint64_t seed) : random_(seed) {}
  // The list must not be empty, or size() - 1 wraps round. Listing a piece twice doubles its
  // chance, which is how the empty preverb below gets two chances in five.
  std::string Pick(const std::vector<std::string>& pieces) {
    return pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random_)];
  }
  // Gives 0 to n - 1, so n must be at least 1.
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
    // Below(4) - 1 runs from -1 to 2: half the words get no noise, a quarter one piece and a
    // quarter two. The + 1 in the position lets noise land after the last letter too.
    for (int n = Below(4) - 1; n > 0; --n) {
      w.insert(static_cast<size_t>(Below(static_cast<int>(w.size()) + 1)), Noise());
    }
    return w;
  }
  // Pieces of verb forms with non-letters between them, so that cleaned pieces stop
  // short in every place.
  std::string TokenWord() {
    static const std::vector<std::string> tokens = {"da",  "mi",   "a", "i",    "wer", "xat",
                                                    "tes", "s",    "T", "o",    "e",   "1",
                                                    ".",   "\x1f", "0", "saxl", "is",  ""};
    std::string w;
    // Takes two to seven tokens, but one token is empty, so the word may be shorter than two bytes
    // or even empty.
    for (int n = 2 + Below(6); n > 0; --n) w += Pick(tokens);
    return w;
  }
  std::string RandomWord() {
    static const std::string letters = "abdeiklmnostwxTZSr";
    std::string w;
    for (int n = 2 + Below(14); n > 0; --n) {
      // The 18 is the length of letters and must change with it.
      w += Below(8) == 0 ? Noise() : std::string(1, letters[static_cast<size_t>(Below(18))]);
    }
    return w;
  }

 private:
  std::mt19937_64 random_;
};

// A failed ASSERT leaves only this function, so the calling loops go on to their next word.
void ExpectSameAsLiteral(TGeorgian& engine, const std::string& word) {
  for (int mode : {1, 2, 3}) {
    engine.Results.Clear();
    engine.Analyse(word, mode);
    // Copied before the clear because both walks write into the same Results.
    const Items fast = engine.Results.Items;
    engine.Results.Clear();
    testing::LiteralAnalyse(engine, word, mode);
    ASSERT_EQ(fast, engine.Results.Items) << "word \"" << word << "\" mode " << mode;
  }
  // The verdict alone agrees with the full check, under both heads.
  const int32_t selected = engine.EndingHead() == engine.EndingHeadA ? 0 : 1;
  for (int head : {0, 1}) {
    const bool accepted = engine.AcceptsWord(word, head, 1);
    ASSERT_EQ(accepted, engine.CheckWord(word, head, 1)) << "word \"" << word << "\" head " << head;
  }
  engine.SelectEndingHead(selected);
}

TEST_F(Segmentation, SameResultsAsTheWalkOverEveryCut) {
  WordMaker maker(20261222);
  int analysed = 0;
  for (int head : {0, 1}) {
    engine_->SelectEndingHead(head);
    for (int n = 0; n < 4000; ++n) {
      const std::string word = n % 3 == 0   ? maker.LexiconWord()
                               : n % 3 == 1 ? maker.TokenWord()
                                            : maker.RandomWord();
      ExpectSameAsLiteral(*engine_, word);
      // The helper ends with mode 3 of the literal walk, so the word is analysed again to count
      // what the engine itself finds in mode 1.
      engine_->Results.Clear();
      engine_->Analyse(word, 1);
      analysed += engine_->Results.Count() > 0;
    }
  }
  // The lexicon-derived words reach the analysers, not only the filters.
  EXPECT_GT(analysed, 500);
  // Forms repeated between non-letters: ranges of cuts whose pieces clean alike.
  for (const char* word :
       {"1dawerT1wers1dawerT", "dawerT1wers1dawerT1", "wers.wers.wers.wers", "1wer1s1wer1s1",
        "\x1f"
        "dawerT\x1f"
        "1wers",
        "i1wer1i1wer", "dadadawers1", "saxlis1saxlis1saxlis", "1.1.1.1.1.1.1", "ddddddddddddddd"}) {
    // Runs under head 1, the last one selected above. The marks in the list are separate literals
    // because a hex escape swallows following hex digits, such as the d of dawerT.
    ExpectSameAsLiteral(*engine_, word);
  }
  // Words about as long as a machine word has bits, and longer: the walk's sets of
  // positions are laid out otherwise from 64 positions on.
  for (const size_t length : {62, 63, 64, 65, 66, 130}) {
    for (int n = 0; n < 3; ++n) {
      // The leading "1" shifts the pieces by one position; the third round uses lexicon words
      // instead of tokens.
      std::string word = n == 0 ? std::string() : "1";
      while (word.size() < length) word += n == 2 ? maker.LexiconWord() : maker.TokenWord();
      // Cuts to the exact length, possibly inside a piece, so each side of the 64 boundary is met
      // precisely.
      word.resize(length);
      ExpectSameAsLiteral(*engine_, word);
    }
  }
}

// A generated lexicon: short random pieces, so that words made of them have many
// analyses, with several preverbs, prefixes of one and two letters and empty endings.
TEST(SegmentationGenerated, SameResultsOnAGeneratedLexicon) {
  std::mt19937_64 random(99);
  const auto piece = [&](int from, int to) {
    static const std::string letters = "abdeiolmrstTw";
    std::string w;
    for (int n = std::uniform_int_distribution<int>(from, to)(random); n > 0; --n)
      w += letters[std::uniform_int_distribution<size_t>(0, letters.size() - 1)(random)];
    return w;
  };
  const std::vector<std::string> preverbs = {"", "da", "mi", "a", "wa"};
  const std::vector<std::string> prefixes = {"", "a", "i", "ie"};
  LexiconSections s = testing::MinimalLexicon();
  std::vector<std::string> roots, endings;
  for (int i = 0; i < 40; ++i) roots.push_back(piece(1, 3));
  for (int i = 0; i < 12; ++i) endings.push_back(piece(0, 2));
  for (int i = 0; i < 200; ++i) {
    const std::string stem = piece(1, 4);
    // The length field is the stem's true size, since a row with a wrong length is not matched.
    // Classes run n0 to n2, but the generated endings name only n1 and n2.
    s.Stems.push_back("n" + std::to_string(i % 3) + "," + std::to_string(stem.size()) + "," + stem +
                      ",ars," + (i % 2 ? "adm" : "sul"));
  }
  for (const std::string& e : endings) s.Endings.push_back("_" + e + ",n1,n2,");
  for (int i = 0; i < 120; ++i) {
    // Since 40 is a multiple of both 5 and 4, a root's slot fixes its preverb and class. Rows 0,
    // 40 and 80 share all three and differ in the letters field: empty, "ab", "ab".
    s.VerbRoots.push_back(roots[static_cast<size_t>(i) % roots.size()] + "," +
                          preverbs[static_cast<size_t>(i) % preverbs.size()] + ",k" +
                          std::to_string(i % 4) + "," + (i % 3 == 0 ? "" : "ab") + ",");
  }
  for (int i = 0; i < 300; ++i) {
    const std::string letter = i % 3 == 0 ? "" : i % 3 == 1 ? "a," : "b,";
    // Every field depends on i % 12 alone, so the 300 rows are twelve patterns stored 25 times
    // each, and the prefix goes with the class.
    s.Conjugations.push_back("k" + std::to_string(i % 4) + "," +
                             prefixes[static_cast<size_t>(i) % prefixes.size()] + "_" +
                             endings[static_cast<size_t>(i) % endings.size()] + "," + letter +
                             testing::FormCode(1 + i % 3, 1 + i % 3, 1 + i % 12) + ",");
  }
  for (int i = 0; i < 12; ++i) s.CaseTable.push_back(endings[static_cast<size_t>(i)] + ",c,,x,");
  const auto engine = testing::Installation(s).Engine();
  WordMaker maker(5);
  int analysed = 0;
  for (int n = 0; n < 3000; ++n) {
    // Forms of the lexicon: a VerbRoots row with a conjugation row of its class, or a
    // stem with an ending; now and then any pieces.
    std::string w;
    for (int parts = 1 + maker.Below(3); parts > 0; --parts) {
      const auto i = static_cast<size_t>(maker.Below(120));
      // Keeps j % 4 equal to i % 4, so conjugation row j has the class of root row i. With i = 10
      // and a draw of 74, j is 298: both are k2, and the word takes prefix "i" and ending 298 % 12
      // = 10.
      const size_t j = i % 4 + 4 * static_cast<size_t>(maker.Below(75));
      // Field 2 of a stem row is the stem; indexes up to 199 exist because 200 rows were added
      // above.
      const std::string stem(CommaFields(s.Stems[static_cast<size_t>(maker.Below(200))])[2]);
      switch (maker.Below(3)) {
        case 0:
          w += preverbs[i % 5] + prefixes[j % 4] + roots[i % 40] + endings[j % 12];
          break;
        case 1:
          w += stem + maker.Pick(endings);
          break;
        default:
          w +=
              maker.Pick(preverbs) + maker.Pick(prefixes) + maker.Pick(roots) + maker.Pick(endings);
      }
      if (maker.Below(2) == 0) w += maker.Noise();
    }
    if (maker.Below(4) == 0) w.insert(0, maker.Noise());
    ExpectSameAsLiteral(*engine, w);
    analysed += engine->Results.Count() > 0;
  }
  // Guards against a run in which both walks agree merely because neither finds anything.
  EXPECT_GT(analysed, 300);
}

TEST(SegmentationBundled, SameResultsOnTheBundledLexicon) {
  const std::string ini = std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2/Geo.ini";
  const auto engine = TGeorgian::FromConfigFile(ini);
  std::vector<std::string> words;
  for (int i = 0; i < engine->Words.Count() && i < 200; ++i) words.push_back(engine->Words.Get(i));
  WordMaker maker(7);
  // Loops over a copy, because push_back on the vector being walked would invalidate its
  // iterators.
  for (const std::string& w : std::vector<std::string>(words)) {
    // Adds the word's own start after a non-letter; substr simply gives less for words under three
    // bytes.
    words.push_back(w + maker.Noise() + w.substr(0, 3));
    words.push_back(maker.Noise() + w);
  }
  for (int n = 0; n < 300; ++n) words.push_back(maker.RandomWord());
  for (const std::string& word : words) ExpectSameAsLiteral(*engine, word);
}

}  // namespace
}  // namespace zelvorin
