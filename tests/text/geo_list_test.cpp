// TGeoList access errors, comma forms and sentence splitting.
#include "text/geo_list.h"

#include <gtest/gtest.h>

#include "text/errors.h"

namespace zelvorin {
namespace {

using Items = std::vector<std::string>;

TEST(GeoList, IndexErrors) {
  TGeoList l;
  l.Add("a");
  EXPECT_EQ(l.Get(0), "a");
  // The message text is checked as well as the type, which EXPECT_THROW alone cannot do.
  try {
    l.Get(1);
    FAIL();
  } catch (const ListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (1)");
  }
  EXPECT_THROW(l.Put(-1, "x"), ListError);
  EXPECT_THROW(l.Delete(5), ListError);
  // The list still has its one item, so the failed Put and Delete changed nothing.
  l.Delete(0);
  EXPECT_EQ(l.Count(), 0);
}

TEST(GeoList, SplitLine) {
  struct Case {
    const char* line;
    Items items;
  };
  // A comma ends an item, so text after the last comma is dropped: "a,b" gives only a, and "abc"
  // gives nothing.
  const Case cases[] = {
      {"a,b,", {"a", "b"}}, {"a,,b,", {"a", "", "b"}}, {"a,b", {"a"}}, {",", {""}}, {"", {}},
      {"abc", {}},
  };
  for (const Case& c : cases) {
    TGeoList l;
    l.Line = c.line;
    // The old item must be gone afterwards, because splitting replaces the items and does not add
    // to them.
    l.Add("old");
    SplitLine(l);
    EXPECT_EQ(l.Items, c.items) << c.line;
    EXPECT_EQ(l.Line, c.line);
  }
}

TEST(GeoList, JoinItemsRoundTrip) {
  TGeoList l;
  JoinItems(l);
  EXPECT_EQ(l.Line, "");
  l.Items = {""};
  JoinItems(l);
  // Each item is followed by a comma, which keeps one empty item apart from an empty list.
  EXPECT_EQ(l.Line, ",");
  l.Items = {"a", "", "bc"};
  JoinItems(l);
  EXPECT_EQ(l.Line, "a,,bc,");
  l.Clear();
  EXPECT_EQ(l.Line, "a,,bc,");  // clearing the items leaves Line
  SplitLine(l);
  EXPECT_EQ(l.Items, (Items{"a", "", "bc"}));
}

TEST(GeoList, SplitSentence) {
  struct Case {
    const char* sentence;
    Items words;
  };
  // Runs of separators give no empty words, unlike commas in SplitLine.
  const Case cases[] = {
      {"deda  da mama.", {"deda", "da", "mama"}},
      {" ..(a)!? b_c-d\"e/f:g,", {"a", "b", "c", "d", "e", "f", "g"}},
      {"", {}},
      {"ab1 cd", {"ab1", "cd"}},  // digits stay inside words
      {"a\tb", {"a\tb"}},         // a tab is no separator
  };
  for (const Case& c : cases) {
    TGeoList l;
    l.Line = c.sentence;
    SplitSentence(l);
    EXPECT_EQ(l.Items, c.words) << c.sentence;
  }
  TGeoList l;
  l.Line = "a b.";
  SplitSentence(l);
  // Line is rewritten too, and keeps the empty piece behind the full stop that Items leaves out.
  EXPECT_EQ(l.Line, "a,b,,");
}

TEST(GeoList, CommaFieldsDropsTheLastPiece) {
  // The piece after the last comma is not counted, so z is lost here, and ",," gives two empty
  // fields.
  EXPECT_EQ(CommaFields("x,y,z").size(), 2u);
  EXPECT_EQ(CommaFields(",,").size(), 2u);
}

}  // namespace
}  // namespace zelvorin
