// The language server's base layers: JSON, Content-Length framing, and documents with
// their UTF-16 positions and changes, against a literal model in UTF-16.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lsp/document.h"
#include "lsp/framing.h"
#include "lsp/json.h"
#include "text/utf8.h"

namespace zelvorin::lsp {
namespace {

TEST(LspJson, ReadsAndWritesMessages) {
  const Json m = Json::Parse(
      R"( {"id": 7, "s": "a\"\\\/\b\f\n\r\t\u10D0\ud83d\ude00", "n": [-1.5e2, 0, true, false, null],
           "o": {}, "k": 1, "k": 2} )");
  EXPECT_EQ(m.Find("id")->AsInteger(0, 10), 7);
  EXPECT_EQ(m.Find("s")->AsString(), "a\"\\/\b\f\n\r\t\u10D0\U0001F600");
  EXPECT_EQ(m.Find("n")->AsArray()[0].AsNumber(), -150);
  EXPECT_EQ(m.Find("k")->AsNumber(), 2);  // the last of repeated keys
  EXPECT_EQ(m.Find("missing"), nullptr);
  EXPECT_EQ(Json::Parse(m.Dump()).Dump(), m.Dump());
  EXPECT_EQ(Json::Make({{"a", "ა\n\x01"}, {"b", Json::Array{1, 2.5, nullptr}}}).Dump(),
            R"({"a":"ა\u000a\u0001","b":[1,2.5,null]})");
  // A lone surrogate names no character.
  EXPECT_EQ(Json::Parse(R"("\ud800x")").AsString(), "\uFFFDx");
  EXPECT_THROW(m.Find("s")->AsInteger(0, 1), JsonError);
  EXPECT_THROW(Json(1.5).AsInteger(0, 10), JsonError);
  EXPECT_THROW(Json(11).AsInteger(0, 10), JsonError);
}

TEST(LspJson, RefusesWhatIsNotJson) {
  const std::string deep(Json::kMostDepth + 5, '[');
  for (const std::string bad :
       {"", "{", "[1,]", "{\"a\" 1}", "01", "1.", "-", "1e", "tru", "\"abc", "\"\\x\"", "\"\\u12\"",
        "\"\x01\"", "\"\xC3\x28\"", "\"\xED\xA0\x80\"", "1 2", "nul", "1e400", deep.c_str()}) {
    EXPECT_THROW(Json::Parse(bad), JsonError) << bad;
  }
}

std::vector<Frame> ReadAll(MessageReader& reader) {
  std::vector<Frame> frames;
  while (auto frame = reader.Next()) frames.push_back(*frame);
  return frames;
}

TEST(LspFraming, MessagesInPiecesOfAnySize) {
  const std::string stream = FrameMessage("{\"a\":1}") +
                             "Content-Type: x\r\ncontent-length:  2\r\n\r\n[]" +
                             "Content-Length: 4\n\nnull" + FrameMessage("");
  for (size_t piece : {size_t{1}, size_t{3}, size_t{7}, stream.size()}) {
    MessageReader reader;
    std::vector<Frame> frames;
    for (size_t i = 0; i < stream.size(); i += piece) {
      reader.Append(std::string_view(stream).substr(i, piece));
      for (Frame& f : ReadAll(reader)) frames.push_back(f);
    }
    ASSERT_EQ(frames.size(), 4u) << piece;
    EXPECT_EQ(frames[0].Body, "{\"a\":1}");
    EXPECT_EQ(frames[1].Body, "[]");
    EXPECT_EQ(frames[2].Body, "null");
    EXPECT_EQ(frames[3].Body, "");
    for (const Frame& f : frames) EXPECT_TRUE(f.Error.empty()) << f.Error;
    EXPECT_FALSE(reader.Pending());
  }
}

TEST(LspFraming, BadHeadersAreDroppedAndReadingGoesOn) {
  MessageReader reader;
  reader.Append("Content-Type: json\r\n\r\n" + std::string("Content-Length: x1\r\n\r\n") +
                "no colon\r\n\r\n" + FrameMessage("ok"));
  const std::vector<Frame> frames = ReadAll(reader);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_NE(frames[0].Error.find("without Content-Length"), std::string::npos);
  EXPECT_NE(frames[1].Error.find("not a number"), std::string::npos);
  EXPECT_NE(frames[2].Error.find("without ':'"), std::string::npos);
  EXPECT_EQ(frames[3].Body, "ok");

  // A body over the limit is skipped as it arrives; what follows it is read.
  MessageReader big(100);
  big.Append("Content-Length: 103\r\n\r\nab");
  ASSERT_EQ(ReadAll(big).size(), 1u);
  std::string rest(101, 'x');
  big.Append(rest);
  big.Append(FrameMessage("after"));
  const std::vector<Frame> after = ReadAll(big);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].Body, "after");

  // A header that never ends is dropped once it is longer than any header may be.
  MessageReader endless;
  endless.Append(std::string(MessageReader::kMostHeader + 1, 'h'));
  const std::vector<Frame> dropped = ReadAll(endless);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_FALSE(dropped[0].Error.empty());
  EXPECT_FALSE(endless.Pending());
}

// The literal model: the text as UTF-16 lines, changed in UTF-16 units.
struct Model {
  std::u16string text;

  static std::u16string From(std::string_view utf8) {
    std::u16string out;
    for (size_t pos = 0; pos < utf8.size();) {
      const char32_t c = DecodeCodePoint(utf8, pos);
      if (c >= 0x10000) {
        out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      } else {
        out += static_cast<char16_t>(c);
      }
    }
    return out;
  }
  std::string Utf8() const {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
      char32_t c = text[i];
      if (c >= 0xD800 && c <= 0xDBFF) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
      AppendUtf8(out, c);
    }
    return out;
  }
  // The index of a position as the protocol reads it: clamped to its line, a position
  // between the halves of a pair moved to the pair's start.
  size_t Index(Position p) const {
    size_t i = 0;
    for (size_t line = 0; line < p.Line; ++line) {
      while (i < text.size() && text[i] != u'\n' && text[i] != u'\r') ++i;
      if (i == text.size()) return i;
      i += text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
    }
    size_t end = i;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
    size_t at = std::min(i + p.Character, end);
    if (at > i && at < text.size() && text[at] >= 0xDC00 && text[at] <= 0xDFFF) --at;
    return at;
  }
};

TEST(LspDocument, PositionsInUtf16AndLineBreaks) {
  TextDocument doc("file:///a", "plaintext", 1, "ა😀ბ\r\nგ\rდ\n");
  ASSERT_EQ(doc.LineCount(), 4u);
  EXPECT_EQ(doc.Offset({0, 0}), 0u);
  EXPECT_EQ(doc.Offset({0, 1}), 3u);
  EXPECT_EQ(doc.Offset({0, 2}), 3u);  // inside the pair: its start
  EXPECT_EQ(doc.Offset({0, 3}), 7u);
  EXPECT_EQ(doc.Offset({0, 99}), 10u);  // past the line's end: its end
  EXPECT_EQ(doc.Offset({1, 0}), 12u);
  EXPECT_EQ(doc.Offset({2, 1}), 19u);
  EXPECT_EQ(doc.Offset({3, 0}), 20u);
  EXPECT_EQ(doc.Offset({50, 3}), 20u);  // past the last line: the end
  EXPECT_EQ(doc.PositionOf(7), (Position{0, 3}));
  EXPECT_EQ(doc.PositionOf(16), (Position{2, 0}));
  EXPECT_EQ(doc.PositionOf(20), (Position{3, 0}));
  // A CR and an LF inserted after it make one line break.
  doc.Change(Range{{2, 0}, {2, 0}}, "\n", 2);
  EXPECT_EQ(doc.Text(), "ა😀ბ\r\nგ\r\nდ\n");
  EXPECT_EQ(doc.LineCount(), 4u);
  EXPECT_EQ(doc.Version(), 2);
  doc.Change(std::nullopt, "", 3);
  EXPECT_EQ(doc.LineCount(), 1u);
  EXPECT_EQ(doc.Offset({4, 4}), 0u);
}

TEST(LspDocument, ChangesAgreeWithTheLiteralModel) {
  static const std::vector<std::string> kPieces = {"ა", "b", "😀", "\n", "\r", "\r\n", "ქართ", " "};
  std::mt19937 random(3);
  const auto piece = [&] { return kPieces[random() % kPieces.size()]; };
  for (int round = 0; round < 300; ++round) {
    std::string start;
    for (int n = random() % 12; n > 0; --n) start += piece();
    TextDocument doc("u", "plaintext", 0, start);
    Model model{Model::From(start)};
    for (int step = 0; step < 20; ++step) {
      const auto position = [&] { return Position{random() % 6, random() % 8}; };
      Range range{position(), position()};  // ends may be past the end or reversed
      std::string text;
      for (int n = random() % 3; n > 0; --n) text += piece();
      const size_t a = model.Index(range.Start);
      const size_t b = std::max(a, model.Index(range.End));
      ASSERT_EQ(doc.Offset(range.Start), Model{model.text.substr(0, a)}.Utf8().size());
      model.text.replace(a, b - a, Model::From(text));
      doc.Change(range, text, step);
      ASSERT_EQ(doc.Text(), model.Utf8()) << round << " " << step;
      // Every character start maps to its position and back.
      for (size_t offset = 0; offset <= doc.Text().size(); ++offset) {
        if (offset < doc.Text().size() &&
            (static_cast<unsigned char>(doc.Text()[offset]) & 0xC0) == 0x80)
          continue;
        const Position p = doc.PositionOf(offset);
        if (offset < doc.Text().size() &&
            (doc.Text()[offset] == '\n' || doc.Text()[offset] == '\r')) {
          ASSERT_EQ(doc.Offset(p), doc.LineEnd(p.Line));
        } else {
          ASSERT_EQ(doc.Offset(p), offset) << round << " " << step << " " << offset;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zelvorin::lsp
