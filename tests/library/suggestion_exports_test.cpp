// The suggestion, hyphenation and root-filter exports called as a host calls them.
#include <gtest/gtest.h>

#include "library_host.h"

namespace zelvorin {
namespace {

using testing::CountedText;
using testing::Installation;
using testing::LoadedLibrary;
using testing::Narrow;

using VariantSuggest = ZVariant*(ZVariant*, const char*, int32_t, int32_t, int32_t, int32_t);
using PointerSuggest = const char*(const char*, int32_t, int32_t, int32_t, int32_t);
using VariantText = ZVariant*(ZVariant*, const char*);

// The expected lists in the tests follow from these entries: saxl and maxl share the last field
// ars and wer has zmn, the two texts the root filter is asked for, while saxli and deda are the
// listed words. Adding a word or an ending here can change the answers expected below.
LexiconSections SuggestionLexicon() {
  LexiconSections s;
  s.Stems = {"n1,4,saxl,ars", "n1,4,maxl,ars", "v1,3,wer,zmn"};
  s.Endings = {",n1,", "_,n1,", "_is,n1,", "_i,n1,", "_Si,n1,"};
  s.Words = {"saxli", "deda"};
  s.VerbRoots = {"wer,,c1,,"};
  s.CaseTable = {"bruna,kodi,x,ricxvi", "is,c,,mxoloobiTi,"};
  return s;
}

class SuggestionExports : public ::testing::Test {
 protected:
  // Narrow turns a null value into "", so a test that must tell null from an empty text checks
  // v_.value after the call.
  std::string Suggest(const std::string& word, int32_t useEndingHeadB, int32_t prefixLength,
                      int32_t maxDistance, int32_t useMorphology) {
    ZVariant* r = suggest_(&v_, CountedText(word).Get(), useEndingHeadB, prefixLength, maxDistance,
                           useMorphology);
    EXPECT_EQ(r, &v_);
    EXPECT_EQ(v_.vt, ZVARIANT_WIDE_STRING);
    EXPECT_STREQ(lib_.LastError(), "");
    return Narrow(v_.value);
  }
  std::string Variant(const char* name, const std::string& text) {
    lib_.Get<VariantText>(name)(&v_, CountedText(text).Get());
    EXPECT_EQ(v_.vt, ZVARIANT_WIDE_STRING);
    EXPECT_STREQ(lib_.LastError(), "");
    return Narrow(v_.value);
  }
  // Runs before the members are destroyed, while the library that clears the variant is still
  // loaded.
  void TearDown() override { lib_.Get<void(ZVariant*)>("zelvorin2_variant_clear")(&v_); }

  // The order of these members matters: lib_ needs the path from inst_, and suggest_ points into
  // lib_.
  Installation inst_{SuggestionLexicon(), {.CustomDictionary = "saxlSi\r\n"}};
  LoadedLibrary lib_{inst_.IniPath()};
  VariantSuggest* suggest_ = lib_.Get<VariantSuggest>("suggest");
  ZVariant v_{};
};

TEST_F(SuggestionExports, SuggestFiltersTheWord) {
  EXPECT_EQ(Suggest("saxli", 0, 0, 0, 0), "saxli,");
  EXPECT_EQ(Suggest("saxli. deda", 0, 0, 0, 0), "saxli,");  // cut at the full stop
  EXPECT_EQ(Suggest("saxli", 0, 1, 1, 0), "saxli,saxlSi,");
  EXPECT_EQ(Suggest("9saxli", 0, 0, 3, 0), "");  // the empty word
  EXPECT_EQ(v_.value, nullptr);
  EXPECT_EQ(Suggest("qqqqqqq", 0, 0, 1, 1), "");
  // The morphology recombines stems and endings: maxli and maxlSi are no words of the
  // lists; saxlSi is a word of the custom dictionary.
  EXPECT_EQ(Suggest("maxlSi", 0, 0, 1, 1), "maxli,maxlSi,saxlSi,");
  // A prefix of one letter keeps only what begins with m, so saxlSi drops out of the list above.
  EXPECT_EQ(Suggest("maxlSi", 0, 1, 1, 1), "maxli,maxlSi,");
  // Without morphology only listed words count: saxlSi is one replaced letter away, saxli two
  // edits.
  EXPECT_EQ(Suggest("maxlSi", 0, 0, 1, 0), "saxlSi,");
}

TEST_F(SuggestionExports, AnySettingIsSafe) {
  // The largest distance takes every entry and every stem of every length; no hang.
  const std::string all = Suggest("saxli", 0, 0, INT32_MAX, 1);
  EXPECT_NE(all.find("deda,"), std::string::npos);
  EXPECT_NE(all.find("maxlSi,"), std::string::npos);
  // The whole word as prefix: the near words are the word alone, the stems those that
  // begin with the whole root.
  EXPECT_EQ(Suggest("saxli", 1, INT32_MAX, INT32_MAX, 0), "saxli,");
  EXPECT_EQ(Suggest("saxli", 1, INT32_MAX, INT32_MAX, 1), "saxl,saxli,saxlis,saxlSi,");
  for (int32_t negative : {-1, -1000000, INT32_MIN}) {
    // A negative distance admits nothing, not even the word itself at distance 0; the next line
    // shows that the distance alone is enough.
    EXPECT_EQ(Suggest("saxli", negative, negative, negative, negative), "") << negative;
    EXPECT_EQ(Suggest("saxli", 0, 0, negative, 1), "") << negative;
  }
  EXPECT_EQ(Suggest("saxli", INT32_MIN, INT32_MIN, 0, INT32_MIN), "saxli,");
}

TEST_F(SuggestionExports, PointerFormsTakeTheWordAsGiven) {
  for (const char* name : {"suggest_pchar", "suggestoo"}) {
    auto* pointer = lib_.Get<PointerSuggest>(name);
    EXPECT_STREQ(pointer("saxli", 0, 0, 0, 0), "saxli,") << name;
    EXPECT_STREQ(pointer("saxli.", 0, 0, 0, 0), "") << name;  // not cut: no such word
    EXPECT_STREQ(pointer("saxli.", 0, 0, 1, 0), "saxli,") << name;
    const char* none = pointer(nullptr, 0, 0, 0, 0);
    ASSERT_NE(none, nullptr) << name;
    EXPECT_STREQ(none, "") << name;
    // One edit from saxlis are maxlis (s to m) and saxli (last s dropped); saxlSi needs two and
    // stays out.
    EXPECT_STREQ(pointer("saxlis", 0, 0, 1, 1), "maxlis,saxli,saxlis,") << name;
    EXPECT_STREQ(pointer("saxli", 0, 0, INT32_MAX, INT32_MAX),
                 Suggest("saxli", 0, 0, INT32_MAX, INT32_MAX).c_str());
    EXPECT_STREQ(lib_.LastError(), "");
  }
}

TEST_F(SuggestionExports, HyphenationMarks) {
  EXPECT_EQ(Variant("geohyp1", "saqarTvelo"), "sa\x1fqar\x1fTve\x1flo");
  EXPECT_EQ(Variant("geohyp1", "saqarTvelo deda"), "sa\x1fqar\x1fTve\x1flo");  // first word only
  // The literal is split after \xac because d and a are hex digits and would be read as part of
  // the escape. The mark already there comes back as a single \x1f.
  EXPECT_EQ(Variant("geohyp1",
                    "de\xac"
                    "da"),
            "de\x1f"
            "da");
  EXPECT_EQ(Variant("geohyp1", "1deda"), "");
  EXPECT_EQ(v_.value, nullptr);
  EXPECT_EQ(Variant("remove_hyp1", "sa\x1fqar\x1eTve\xaclo"), "saqarTvelo");
  EXPECT_EQ(Variant("remove_hyp1",
                    "de\x1f"
                    "da mama"),
            "deda");
  EXPECT_EQ(Variant("remove_hyp1", "\x1f\x1f"), "");
  lib_.Get<VariantText>("geohyp1")(&v_, nullptr);
  EXPECT_EQ(v_.value, nullptr);
}

TEST_F(SuggestionExports, RootFilterTakesTheRequestAsGiven) {
  EXPECT_EQ(Variant("filter_roots1", "ars"), "maxl,saxl,");
  EXPECT_EQ(Variant("filter_roots1", "zmn,"), "wer,");  // not cut at the comma
  // The roots of both requests come in one sorted list: maxl stands before saxl though the lexicon
  // names saxl first.
  EXPECT_EQ(Variant("filter_roots1", "zmn,ars"), "maxl,saxl,wer,");
  EXPECT_EQ(Variant("filter_roots1", ""), "");
  EXPECT_EQ(Variant("filter_roots1", " ars"), "");
}

}  // namespace
}  // namespace zelvorin
