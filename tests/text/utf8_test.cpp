// UTF-8 decoding with byte offsets, the Georgian letter mapping and the tokens of a line.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <random>

#include "fixture.h"
#include "text/geo_config.h"
#include "text/ini_file.h"

namespace zelvorin::cli {
namespace {

TGeoConfig InternalConfig() {
  return TGeoConfig::FromIni(IniFile::Parse(testing::InternalCodingSection()));
}

TEST(Utf8, DecodesAndRejectsWithTheOffsetOfTheBadByte) {
  struct Case {
    std::string text;
    long bad;  // offset of the bad byte, -1 when the text is valid
  };
  const Case cases[] = {
      {"", -1},
      {"abc", -1},
      {"\xc2\xad", -1},          // soft hyphen
      {"\xe1\x83\x90", -1},      // U+10D0
      {"\xf0\x9f\x98\x80", -1},  // U+1F600
      {"\xf4\x8f\xbf\xbf", -1},  // U+10FFFF
      {"a\xff", 1},              // never a UTF-8 byte
      {"a\x80", 1},              // continuation without a lead
      {"\xc0\xaf", 0},           // overlong
      {"\xe0\x80\xaf", 0},       // overlong
      {"\xed\xa0\x80", 0},       // surrogate
      {"\xf4\x90\x80\x80", 0},   // above U+10FFFF
      {"ab\xe1\x83", 4},         // cut short at the end
      {"\xe1\x83"
       "a",
       2},  // cut short by an ASCII byte
      {"\xe1\x83\x90\xe1\x83", 5},
  };
  for (const Case& c : cases) {
    if (c.bad < 0) {
      EXPECT_NO_THROW(ValidateUtf8(c.text)) << c.text;
      continue;
    }
    try {
      ValidateUtf8(c.text, 100);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const Utf8Error& error) {
      EXPECT_EQ(error.Offset, 100 + static_cast<size_t>(c.bad)) << c.text;
      EXPECT_EQ(std::string(error.what()), "invalid UTF-8 at byte " + std::to_string(100 + c.bad));
    }
  }
}

TEST(Utf8, EncodingRoundTripsEveryScalarValue) {
  std::mt19937 random(7);
  std::uniform_int_distribution<uint32_t> any(0, 0x10FFFF);
  for (int i = 0; i < 20000; ++i) {
    char32_t c = any(random);
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string bytes;
    AppendUtf8(bytes, c);
    size_t pos = 0;
    EXPECT_EQ(DecodeCodePoint(bytes, pos), c);
    EXPECT_EQ(pos, bytes.size());
  }
}

// The decoder's quick paths against the full one: the same code point and end, or the
// same error offset, for every lead byte followed by continuation bytes and others, cut
// short at every length.
TEST(Utf8, QuickDecodingAsTheFullDecoder) {
  const auto decode = [](auto&& decoder, std::string_view text, size_t from) {
    size_t pos = from;
    try {
      const char32_t c = decoder(text, pos, 100);
      return std::to_string(c) + "@" + std::to_string(pos);
    } catch (const Utf8Error& error) {
      return "error " + std::to_string(error.Offset);
    }
  };
  const auto quick = [](std::string_view t, size_t& p, size_t b) {
    return DecodeCodePoint(t, p, b);
  };
  const unsigned char others[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90,
                                  0x9F, 0xA0, 0xBF, 0xC0, 0xE1, 0xFF};
  for (int lead = 0; lead < 256; ++lead) {
    for (unsigned char second : others) {
      for (unsigned char third : others) {
        const std::string full = {'x', static_cast<char>(lead), static_cast<char>(second),
                                  static_cast<char>(third), static_cast<char>(0x80)};
        for (size_t length = 2; length <= full.size(); ++length) {
          const std::string_view text = std::string_view(full).substr(0, length);
          ASSERT_EQ(decode(quick, text, 1), decode(DecodeLongCodePoint, text, 1))
              << lead << " " << int{second} << " " << int{third} << " " << length;
        }
      }
    }
  }
}

TEST(Utf8, TokensAreRunsOfLettersAndSoftHyphensWithCharacterColumns) {
  const TGeoConfig config = InternalConfig();
  const TextCodec codec(config, false);
  // A Latin word, a soft hyphen alone, a word with a soft hyphen, a Mtavruli word, a
  // mixed word, an archaic letter (U+10F1) that ends a word.
  const std::string line = "ok \u00ad სა\u00adხლი, ᲡᲐᲮᲚᲘ-Ჰა აჱბ";
  const std::vector<Token> tokens = codec.Tokens(line);
  ASSERT_EQ(tokens.size(), 5u);
  struct Want {
    std::string written, word;
    size_t column;
    bool capitals;
  };
  // The soft hyphen alone holds no letter and is no token.
  const Want want[] = {{"სა\u00adხლი", "sa\x1fxli", 5, false},
                       {"ᲡᲐᲮᲚᲘ", "saxli", 13, true},
                       {"Ჰა", "ha", 19, false},
                       {"ა", "a", 22, false},
                       {"ბ", "b", 24, false}};
  size_t k = 0;
  for (const Want& w : want) {
    const Token& t = tokens[k++];
    EXPECT_EQ(t.Written, w.written);
    EXPECT_EQ(t.Word, w.word);
    EXPECT_EQ(t.Column, w.column) << w.written;
    EXPECT_EQ(line.substr(t.Byte, t.Written.size()), t.Written);
    EXPECT_EQ(t.AllCapitals, w.capitals) << w.written;
  }
}

// The sentence the syntax report reads: the words, and between them the marks that cut
// clauses, Unicode's and the 8-bit codings' dashes and quotation marks as ASCII.
TEST(Utf8, SentenceTextKeepsTheMarksBetweenWords) {
  const TGeoConfig config = InternalConfig();
  const TextCodec utf8(config, false);
  const std::pair<const char*, const char*> cases[] = {
      {"– კარგად გეძინათ? – მკითხა მან.", "kargad geZinaT? - mkiTxa man"},
      {"კაცმა თქვა, „დედა მოვიდა“; და წავიდა", "kacma Tqva, \"deda movida\", da wavida"},
      // A digit is no word of the report: a blank.
      {"ნელ-ნელა სა\u00adხლში … 5 წელს", "nel-nela saxlSi .   wels"},
      {"", ""},
      {"?!", ""},
  };
  for (const auto& [text, sentence] : cases) EXPECT_EQ(utf8.SentenceText(text), sentence) << text;
  const TextCodec internal(config, true);
  EXPECT_EQ(internal.SentenceText("kargad geZinaT? \x96 mkiTxa \x84man\x93"),
            "kargad geZinaT? - mkiTxa \"man");
}

TEST(Utf8, InternalCodingTokensAndOutput) {
  const TGeoConfig config = InternalConfig();
  const TextCodec internal(config, true);
  const std::vector<Token> tokens = internal.Tokens("saxli, AB Tbi\x1fl1isi");
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].Word, "saxli");
  EXPECT_EQ(tokens[1].Word, "Tbi\x1fl");
  EXPECT_EQ(tokens[1].Column, 10u);
  EXPECT_EQ(tokens[2].Word, "isi");
  EXPECT_EQ(internal.Output("a\x1f"
                            "b"),
            "a\x1f"
            "b");

  const TextCodec utf8(config, false);
  // Marks left as control characters are marks in UTF-8 text too.
  const std::vector<Token> marked = utf8.Tokens("სა\x1fხ\x1eლი\x1f");
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(marked[0].Word, "sa\x1fx\x1eli\x1f");
  EXPECT_EQ(utf8.Output("saxl=fuZe, Q"), "სახლ=ფუძე, Q");
  EXPECT_EQ(utf8.Output("ab\x1f"
                        "g",
                        true),
            "ᲐᲑ\u00adᲒ");
  EXPECT_EQ(utf8.Input("ars,zmn"), "ars,zmn");
  EXPECT_EQ(utf8.Input("სახლ\u00adი"), "saxl\x1fi");
  EXPECT_EQ(utf8.Input("ᲡᲐᲮᲚᲘ"), "saxli");
  EXPECT_THROW(utf8.Input("saxli\u00e9"), std::invalid_argument);
  EXPECT_THROW(utf8.Input("\xff"), Utf8Error);
  // Every letter there and back.
  for (int n = 1; n <= kAlphabetLetters; ++n) {
    std::string letter;
    AppendUtf8(letter, kFirstLetter + n - 1);
    EXPECT_EQ(utf8.Output(utf8.Input(letter)), letter);
  }
}

}  // namespace
}  // namespace zelvorin::cli
