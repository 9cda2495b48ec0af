// The exports called as a host calls them: through dlopen, with counted texts and
// variants built by hand.
#include <gtest/gtest.h>

#include "library_host.h"

namespace zelvorin {
namespace {

using testing::CountedText;
using testing::Installation;
using testing::LoadedLibrary;
using testing::Narrow;

// Class b has codes for the first three letters only and class c has none, which gives the
// conversions below a letter without a counterpart. Class a comes from the installation itself.
constexpr const char* kFonts =
    "[FontsClassCounts]\nb=2\nc=1\n"
    "[FontsClass=b]\nf1=BPG Nino Mtavruli\nf2=Sylfaen\n"
    "[FontsClass=c]\nf1=AcadNusx\n"
    "[CodesClass=b]\na1=4304\na2=4305\na3=4306\n";

class Exports : public ::testing::Test {
 protected:
  // Declared before the library, so the files exist when it loads and are removed only after lib_
  // is destroyed.
  Installation inst_{testing::MinimalLexicon(), {.ExtraIni = kFonts}};
  LoadedLibrary lib_{inst_.IniPath()};
};

TEST_F(Exports, CodeTables) {
  auto* decode = lib_.Get<int32_t(int32_t, int32_t)>("chardecode1");
  auto* encode = lib_.Get<int32_t(int32_t, int32_t)>("charencode1");
  auto* convert = lib_.Get<int32_t(int32_t, int32_t, int32_t)>("charconvert1");
  // The arguments are a letter number and a class number, with a as 1 and b as 2. T is the eighth
  // internal letter; 46 is one past the last number that class a defines.
  EXPECT_EQ(decode(8, 1), 'T');
  EXPECT_EQ(decode(46, 1), 0);
  EXPECT_EQ(decode(1, 27), 0);
  EXPECT_EQ(encode('T', 1), 8);
  EXPECT_EQ(encode(4306, 2), 3);
  EXPECT_EQ(encode('!', 1), 0);
  // The letter number links the two classes: g is number 3 in class a, and a3 of class b is 4306.
  // The letter d is number 4, which class b lacks, so it gives 0.
  EXPECT_EQ(convert('g', 1, 2), 4306);
  EXPECT_EQ(convert(4304, 2, 1), 'a');
  EXPECT_EQ(convert('d', 1, 2), 0);
  EXPECT_EQ(convert('a', -5, 99), 0);
  // A zero for an unknown code, number or class is an ordinary answer and leaves no error message.
  EXPECT_STREQ(lib_.LastError(), "");
}

TEST_F(Exports, FontCodes) {
  auto* counted = lib_.Get<int32_t(const char*)>("fontcode1");
  auto* zero = lib_.Get<int32_t(const char*)>("fontcode1oo");
  // The result is the number of the class that lists the font: 2 for b, 3 for c, 0 for none. Names
  // must match in case.
  EXPECT_EQ(counted(CountedText("Sylfaen").Get()), 2);
  EXPECT_EQ(zero("Sylfaen"), 2);
  EXPECT_EQ(zero("AcadNusx"), 3);
  EXPECT_EQ(counted(CountedText("AcadNusx").Get()), 3);
  EXPECT_EQ(zero("acadnusx"), 0);
  EXPECT_EQ(counted(nullptr), 0);
  EXPECT_EQ(zero(nullptr), 0);
  // The counted length decides, not a zero byte inside the name.
  EXPECT_EQ(counted(CountedText(std::string("Sylfaen\0x", 9)).Get()), 0);
  EXPECT_EQ(counted(CountedText("BPG Nino Mtavruli").Get()), 2);
}

TEST_F(Exports, SentenceWord) {
  auto* word = lib_.Get<ZVariant*(ZVariant*, const char*, int32_t)>("sentence_word");
  auto* clear = lib_.Get<void(ZVariant*)>("zelvorin2_variant_clear");
  const CountedText sentence("ab1 (deda), mama.");
  ZVariant v{};
  EXPECT_EQ(word(&v, sentence.Get(), 0), &v);
  EXPECT_EQ(v.vt, ZVARIANT_WIDE_STRING);
  EXPECT_EQ(Narrow(v.value), "ab1");  // not filtered: the digit stays
  // The length is in bytes: three characters of two bytes each, with the terminator checked next
  // not counted.
  EXPECT_EQ(testing::WideLength(v.value), 6u);
  EXPECT_EQ(v.value[3], 0);
  // The same variant again: the earlier string is released (ASan would see a leak).
  word(&v, sentence.Get(), 2);
  EXPECT_EQ(Narrow(v.value), "mama");
  // The sentence has words 0 to 2, so 3 is the first index past the end. Such an index still sets
  // the string type, but with a null value.
  for (int32_t index : {-1, 3, INT32_MAX, INT32_MIN}) {
    word(&v, sentence.Get(), index);
    EXPECT_EQ(v.vt, ZVARIANT_WIDE_STRING);
    EXPECT_EQ(v.value, nullptr) << index;
  }
  word(&v, nullptr, 0);
  EXPECT_EQ(v.value, nullptr);
  clear(&v);
  EXPECT_EQ(v.vt, 0);
  // Without a variant there is nowhere to put a result, so this call, unlike a null sentence,
  // leaves a message.
  EXPECT_EQ(word(nullptr, sentence.Get(), 0), nullptr);
  EXPECT_STRNE(lib_.LastError(), "");
}

TEST_F(Exports, HighBytesConvertByTheAnsiCodePage) {
  auto* word = lib_.Get<ZVariant*(ZVariant*, const char*, int32_t)>("sentence_word");
  ZVariant v{};
  word(&v, CountedText("\x1e\x1f\x80\x81\xa0\xff").Get(), 0);
  ASSERT_EQ(testing::WideLength(v.value), 12u);
  // Only 0x80 changes its value here, to the euro sign; 0x81 has no character in code page 1252
  // and passes through as it is.
  const uint16_t expected[] = {0x1E, 0x1F, 0x20AC, 0x81, 0xA0, 0xFF};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(v.value[i], expected[i]) << i;
  // Frees the string itself instead of clearing the variant; doing both would free it twice.
  lib_.Get<void(uint16_t*)>("zelvorin2_free_bstr")(v.value);
}

TEST(ExportsLoad, FailedLoadFailsEveryCallWithItsMessage) {
  const Installation inst(testing::MinimalLexicon(), {.WriteCustomDictionary = false});
  const LoadedLibrary lib(inst.IniPath());
  const std::string expected = "Cannot open file \"" + inst.File("Custom.dic") + "\". ";
  // After a good load this call would return 97, the code of a, so 0 shows the failure.
  EXPECT_EQ(lib.Get<int32_t(int32_t, int32_t)>("chardecode1")(1, 1), 0);
  // Finding the text at position 0 tests only the beginning of the message, so whatever follows it
  // may vary.
  EXPECT_EQ(std::string(lib.LastError()).rfind(expected, 0), 0u) << lib.LastError();
  ZVariant v{};
  v.vt = 3;  // whatever the host left there stays
  // After a good load a null sentence would still set the string type; here the variant must not
  // be touched.
  lib.Get<ZVariant*(ZVariant*, const char*, int32_t)>("sentence_word")(&v, nullptr, 0);
  EXPECT_EQ(v.vt, 3);
  EXPECT_EQ(std::string(lib.LastError()).rfind(expected, 0), 0u);
}

TEST(ExportsLoad, OnlyTheBoundaryIsVisible) {
  const Installation inst(testing::MinimalLexicon());
  const LoadedLibrary lib(inst.IniPath());
  // An exported name must be found first, or the two negative checks would prove nothing.
  EXPECT_TRUE(lib.Exports("charencode1"));
  // These are mangled names of a TGeoConfig constructor and of LoadCodeTables, so they must follow
  // any change of name or parameters.
  EXPECT_FALSE(lib.Exports("_ZN8zelvorin10TGeoConfigC2Ev"));
  EXPECT_FALSE(
      lib.Exports("_ZN8zelvorin10TGeoConfig13LoadCodeTablesERKNSt7__cxx1112basic_stringIcSt11char_"
                  "traitsIcESaIcEEE"));
}

}  // namespace
}  // namespace zelvorin
