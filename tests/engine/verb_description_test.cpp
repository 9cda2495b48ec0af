// Verb form descriptions: the names, the person slots, the pronouns and the case tags.
#include <gtest/gtest.h>

#include "engine/georgian.h"
#include "fixture.h"
#include "morphology_lexicon.h"

namespace zelvorin {
namespace {

using testing::FormCode;

// Google Test builds a new fixture for each test, so a test starts with its own installation and
// engine.
class VerbDescription : public ::testing::Test {
 protected:
  testing::Installation inst_{testing::MorphologyLexicon()};
  // Declared after inst_ because its initializer calls inst_.Engine(); members are built in
  // declaration order and destroyed in reverse, so the engine also goes first.
  std::unique_ptr<TGeorgian> engine_ = inst_.Engine();
};

TEST_F(VerbDescription, FeatureTextInModeOne) {
  // A code is seven characters: voice, version, a two-digit screeve, two person digits and a last
  // character. FormCode(1, 1, 1, 1, 3) gives 1101130, where person 1 is me and person 3 is mas.
  // Voice, version and screeve set the number and case of the slots: screeve 7 turns the same
  // object into is, and version 3 adds a third slot. Numbers without a name drop their item, as in
  // code 4, 4, 13. The last two rows, one a character short and one with a letter for a digit,
  // give no text at all.
  const std::pair<std::string, const char*> cases[] = {
      {FormCode(1, 1, 1, 1, 3), "moqmedebiTi;neitraluri;awmyo;(me;mas);"},
      {FormCode(1, 1, 7), "moqmedebiTi;neitraluri;uwyveteli;(me;is);"},
      {FormCode(1, 1, 2), "moqmedebiTi;neitraluri;uwyveteli;(me;mas);"},
      {FormCode(1, 1, 8, 3, 1), "moqmedebiTi;neitraluri;II kavSirebiTi;(man;me);"},
      {FormCode(1, 1, 10), "moqmedebiTi;neitraluri;I TurmeobiTi;(me;is);"},
      {FormCode(1, 3, 2, 1, 2), "moqmedebiTi;sasxviso;uwyveteli;(me;Sen;mas);"},
      {FormCode(1, 3, 8, 1, 3), "moqmedebiTi;sasxviso;II kavSirebiTi;(me;mas;is);"},
      {FormCode(1, 3, 10, 1, 3), "moqmedebiTi;sasxviso;I TurmeobiTi;(;;);"},
      {FormCode(2, 3, 4, 3, 6), "vnebiTi;sasxviso;myofadi;(is;maT);"},
      {FormCode(2, 2, 1), "vnebiTi;saTaviso;awmyo;();"},
      {FormCode(3, 1, 8, 3, 1), "saSuali;neitraluri;II kavSirebiTi;(man);"},
      {FormCode(3, 3, 9, 6, 3), "saSuali;sasxviso;brZanebiTi;(maT;mas);"},
      {FormCode(1, 1, 0), "moqmedebiTi;neitraluri;(;);"},
      {FormCode(4, 4, 13), "saSualo-vnebiTi;(me;is);"},
      {FormCode(4, 3, 1, 3, 0), "saSualo-vnebiTi;sasxviso;awmyo;(mas);"},
      {FormCode(5, 4, 13), "();"},
      {FormCode(2, 1, 11, 6, 0), "vnebiTi;neitraluri;II TurmeobiTi;(isini);"},
      {FormCode(3, 1, 10, 5, 0), "saSuali;neitraluri;I TurmeobiTi;(Tqven);"},
      {FormCode(1, 2, 12, 5, 4), "moqmedebiTi;saTaviso;III kavSirebiTi;(Tqven;Cven);"},
      {FormCode(1, 1, 5), "moqmedebiTi;neitraluri;xolmeobiT-SedegobiTi;(me;mas);"},
      {FormCode(1, 1, 6), "moqmedebiTi;neitraluri;myofadis kavSirebiTi;(me;mas);"},
      {FormCode(1, 1, 3), "moqmedebiTi;neitraluri;awmyos kavSirebiTi;(me;mas);"},
      {FormCode(1, 1, 11), "moqmedebiTi;neitraluri;II TurmeobiTi;(me;is);"},
      {"110113", ""},
      {"1x01130", ""},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(engine_->VerbFeatureText(code, 1), text) << code;
  // Only modes 1 and 2 yield text; a valid code in another mode gives an empty string.
  EXPECT_EQ(engine_->VerbFeatureText(FormCode(1, 1, 1), 3), "");
  EXPECT_EQ(engine_->VerbFeatureText(FormCode(1, 1, 1), 0), "");
}

// The case tag of every voice, version and screeve: series I with a nominative subject,
// series II with an ergative one (but intransitives keep the nominative), series III of
// transitive and medial verbs and voice 4 with a dative one.
std::string ExpectedTag(int v, int r, int s) {
  // Screeves 0, 13 and 14 belong to none of the three series, so each return below must also
  // settle what they get.
  const bool first = s >= 1 && s <= 6;
  const bool second = s >= 7 && s <= 9;
  const bool third = s >= 10 && s <= 12;
  if (v == 1 && (r == 1 || r == 2)) return first ? "ae" : second ? "bd" : third ? "cd" : "";
  if (v == 1 && r == 3) {
    if (first) return "aef";
    if (second) return "bdf";
    // Screeve 10 is left out here and has no tag, just as mode 1 lists its three slots empty.
    return s == 11 || s == 12 ? "cd" : "";
  }
  if (v == 2 && r == 1) return "a";
  if (v == 2 && r == 3) return "af";
  // The last branch takes in screeves outside the series too, so 0, 13 and 14 give "a", unlike in
  // version 3 below.
  if (v == 3 && r == 1) return second ? "b" : third ? "c" : "a";
  if (v == 3 && r == 3) return first || third ? "af" : second ? "bf" : "";
  // Version and screeve play no part for voice 4: even version 0 with screeve 14 gives "cd".
  if (v == 4) return "cd";
  return "";
}

TEST_F(VerbDescription, EveryTagOfTheTable) {
  for (int v = 0; v <= 5; ++v) {
    for (int r = 0; r <= 4; ++r) {
      // Each loop runs past the valid numbers at both ends, so the fallbacks are checked too.
      // Persons 2 and 5 differ from the usual 1 and 3, yet the expected tag takes no account of
      // them.
      for (int s = 0; s <= 14; ++s) {
        EXPECT_EQ(engine_->VerbFeatureText(FormCode(v, r, s, 2, 5), 2), ExpectedTag(v, r, s))
            << v << r << s;
      }
    }
  }
  EXPECT_EQ(engine_->VerbFeatureText(FormCode(1, 1, 99), 2), "");
}

TEST_F(VerbDescription, DescribeVerb) {
  EXPECT_EQ(engine_->DescribeVerb("", "", "wer", "s", 1),
            "zmna --wer-s,wer=fuZe,s=sufiqsi,moqmedebiTi;neitraluri;awmyo;(me;mas);,");
  // Mode 1 keeps the order of the codes AnalyseVerb returns: screeves 7 and 4 of voice 1, then
  // screeve 2 of voice 3, which has a single slot.
  EXPECT_EQ(engine_->DescribeVerb("da", "", "wer", "T", 1),
            "zmna da--wer-T,da=zmniswini,wer=fuZe,T=sufiqsi,"
            "moqmedebiTi;neitraluri;uwyveteli;(me;is);,"
            "moqmedebiTi;neitraluri;myofadi;(me;mas);,"
            "saSuali;neitraluri;uwyveteli;(me);,");
  // An empty piece keeps its hyphen in the joined form but gets no label, hence the trailing
  // hyphen after wer.
  EXPECT_EQ(engine_->DescribeVerb("", "i", "wer", "", 1),
            "zmna -i-wer-,i=prefiqsi,wer=fuZe,moqmedebiTi;sasxviso;awmyo;(me;mas;mas);,");
  // Pieces are written as received, before the cleaning.
  EXPECT_EQ(engine_->DescribeVerb("", "", "wer", "s1", 1),
            "zmna --wer-s1,wer=fuZe,s1=sufiqsi,moqmedebiTi;neitraluri;awmyo;(me;mas);,");
  // Duplicates: two descriptions in mode 1, one tag in mode 2.
  const std::string twice = "moqmedebiTi;neitraluri;awmyo;(me;mas);,";
  EXPECT_EQ(engine_->DescribeVerb("", "", "xat", "i", 1),
            "zmna --xat-i,xat=fuZe,i=sufiqsi," + twice + twice);
  EXPECT_EQ(engine_->DescribeVerb("", "", "xat", "i", 2), "ae,");
  // Mode 2 sorts the tags and leaves out the heading and pieces: the codes yield bd, ae and a in
  // that order, written as a, ae, bd.
  EXPECT_EQ(engine_->DescribeVerb("da", "", "wer", "T", 2), "a,ae,bd,");
  // With no fitting row even the zmna heading is dropped, so an empty result means no analysis.
  EXPECT_EQ(engine_->DescribeVerb("", "", "wer", "x", 1), "");
  EXPECT_EQ(engine_->DescribeVerb("", "", "wer", "x", 2), "");
  EXPECT_EQ(engine_->DescribeVerb("", "", "wer", "s", 3), "");
  // An empty tag is an empty item, first in order.
  EXPECT_EQ(engine_->DescribeVerb("", "", "tes", "o", 2), ",a,ae,aef,af,b,bd,bdf,bf,c,cd,");
}

}  // namespace
}  // namespace zelvorin
