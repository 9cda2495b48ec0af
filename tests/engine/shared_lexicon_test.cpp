// Engines over one shared lexicon: what one writes (Results, the choice of the ending head, the
// suggestion settings, the custom words) no other sees, and the lexicon stays as loaded.
#include <gtest/gtest.h>

#include "engine/georgian.h"
#include "fixture.h"
#include "morphology_lexicon.h"

namespace zelvorin {
namespace {

using Items = std::vector<std::string>;

TEST(SharedLexicon, EachEngineKeepsItsOwnState) {
  const testing::Installation inst(testing::MorphologyLexicon(), {.CustomDictionary = "deda\n"});
  const std::shared_ptr<const TLexicon> lexicon =
      TLexicon::FromConfigFile(inst.IniPath(), EngineFiles{inst.File("Custom.dic")});
  TGeorgian a(lexicon);
  TGeorgian b(lexicon);
  EXPECT_EQ(&a.Words, &b.Words);  // one lexicon, not copies
  EXPECT_EQ(&a.Stems, &lexicon->Stems);
  EXPECT_EQ(&a.Endings, &b.Endings);  // the heads are chosen apart from the rows

  // The bare stem "saxl" is accepted only under EndingHeadA (see WordCheck tests).
  EXPECT_TRUE(a.CheckWord("saxl", 0, 1));
  EXPECT_EQ(a.EndingHead(), a.EndingHeadA);
  EXPECT_EQ(b.EndingHead(), b.EndingHeadB);
  EXPECT_FALSE(b.CheckWord("saxl", 1, 1));
  EXPECT_TRUE(b.Results.Items.empty());
  EXPECT_FALSE(a.Results.Items.empty());

  b.Suggest("saxli", 1, 0, 3, 1);
  EXPECT_EQ(b.MaxDistance, 3);
  EXPECT_EQ(a.MaxDistance, 0);

  a.AddCustomWord("kalami");
  EXPECT_TRUE(a.IsKnownWord("kalami"));
  EXPECT_FALSE(b.IsKnownWord("kalami"));
  EXPECT_TRUE(b.IsKnownWord("deda"));
  EXPECT_EQ(lexicon->CustomWords.Items, Items{"deda"});
  EXPECT_EQ(lexicon->Endings.Get(0), lexicon->EndingHeadB);
  // A new engine starts from the lexicon as loaded.
  EXPECT_FALSE(TGeorgian(lexicon).IsKnownWord("kalami"));
}

TEST(SharedLexicon, AnEngineOfItsOwnAnswersAsOneOverASharedLexicon) {
  const auto own = testing::BundledEngine();
  if (!own) GTEST_SKIP() << "the build has made no bundled lexicon";
  TGeorgian shared(own->Lexicon());
  for (const char* word : {"saxlSi", "lamzi", "Tamaobs", "kompiutri", "wignebi"}) {
    EXPECT_EQ(shared.CheckWord(word, 1, 1), own->CheckWord(word, 1, 1)) << word;
    EXPECT_EQ(shared.Results.Items, own->Results.Items) << word;
    EXPECT_EQ(shared.Suggest(word, 1, 0, 2, 1), own->Suggest(word, 1, 0, 2, 1)) << word;
    EXPECT_EQ(shared.DescribeWord(word), own->DescribeWord(word)) << word;
  }
}

}  // namespace
}  // namespace zelvorin
