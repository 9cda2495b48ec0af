// Fuzzes the tool's UTF-8 decoding against a literal decoder, and the tokens and
// conversions of a line in both of the tool's text forms.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/utf8.h"
#include "fixture.h"
#include "text/geo_config.h"
#include "text/ini_file.h"

namespace {

using zelvorin::Utf8Error;

// Ends the process by abort, which libFuzzer records as a crash together with the input that
// caused it.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_utf8: %s\n", what);
  std::abort();
}

// The code points of text, or nothing when it is not UTF-8: the well-formed sequences
// written out byte range by byte range, as the Unicode standard tables them.
std::optional<std::vector<char32_t>> LiteralDecode(std::string_view text) {
  std::vector<char32_t> out;
  // Past the end this gives -1, which lies outside every range below, so a sequence cut short
  // fails its test without reading beyond the text.
  const auto at = [&](size_t i) -> int {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
  };
  const auto in = [](int b, int lo, int hi) { return b >= lo && b <= hi; };
  for (size_t i = 0; i < text.size();) {
    const int b0 = at(i), b1 = at(i + 1), b2 = at(i + 2), b3 = at(i + 3);
    if (in(b0, 0x00, 0x7F)) {
      out.push_back(static_cast<char32_t>(b0));
      i += 1;
    } else if (in(b0, 0xC2, 0xDF) && in(b1, 0x80, 0xBF)) {
      out.push_back(static_cast<char32_t>(((b0 & 0x1F) << 6) | (b1 & 0x3F)));
      i += 2;
    } else if (((b0 == 0xE0 && in(b1, 0xA0, 0xBF)) || (in(b0, 0xE1, 0xEC) && in(b1, 0x80, 0xBF)) ||
                (b0 == 0xED && in(b1, 0x80, 0x9F)) || (in(b0, 0xEE, 0xEF) && in(b1, 0x80, 0xBF))) &&
               in(b2, 0x80, 0xBF)) {
      // The masks strip the marker bits and keep 4, 6 and 6 payload bits: E1 83 90 gives 0x1000 |
      // 0xC0 | 0x10 = 0x10D0, the letter ა.
      out.push_back(static_cast<char32_t>(((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F)));
      i += 3;
    } else if (((b0 == 0xF0 && in(b1, 0x90, 0xBF)) || (in(b0, 0xF1, 0xF3) && in(b1, 0x80, 0xBF)) ||
                (b0 == 0xF4 && in(b1, 0x80, 0x8F))) &&
               in(b2, 0x80, 0xBF) && in(b3, 0x80, 0xBF)) {
      out.push_back(static_cast<char32_t>(((b0 & 0x07) << 18) | ((b1 & 0x3F) << 12) |
                                          ((b2 & 0x3F) << 6) | (b3 & 0x3F)));
      i += 4;
    } else {
      // One bad sequence rejects the whole text, with no partial result. Stray continuation bytes
      // and the leads C0, C1 and F5 to FF end up here, since no branch admits them.
      return std::nullopt;
    }
  }
  return out;
}

const zelvorin::TGeoConfig& Config() {
  // Built on the first call and shared by all later inputs, so it must stay const.
  static const zelvorin::TGeoConfig config = zelvorin::TGeoConfig::FromIni(
      zelvorin::IniFile::Parse(zelvorin::testing::InternalCodingSection()));
  return config;
}

void CheckTokens(const zelvorin::TextCodec& codec, std::string_view line) {
  std::vector<zelvorin::Token> tokens;
  try {
    tokens = codec.Tokens(line);
  } catch (const Utf8Error&) {
    if (codec.Internal()) Fail("the internal coding has no UTF-8 errors");
    return;
  }
  // End of the previous token in bytes. Tokens must come in text order without overlapping, though
  // gaps between them are allowed.
  size_t end = 0;
  for (const zelvorin::Token& t : tokens) {
    if (t.Word.empty() || t.Written.empty()) Fail("an empty token");
    if (t.Byte < end || line.substr(t.Byte, t.Written.size()) != t.Written) {
      Fail("a token is not the text at its place");
    }
    end = t.Byte + t.Written.size();
    // Only the internal form must keep the word byte for byte; in the other form Word may differ
    // from Written.
    if (codec.Internal() && t.Word != t.Written) Fail("an internal token changed");
    (void)codec.Output(t.Word, t.AllCapitals);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Empty input yields an empty vector, not nullopt, so it counts as valid.
  const std::optional<std::vector<char32_t>> expected = LiteralDecode(text);
  bool valid = true;
  try {
    zelvorin::ValidateUtf8(text);
  } catch (const Utf8Error& e) {
    valid = false;
    // A sequence cut short by the end of the text is reported at the end.
    if (e.Offset > size) Fail("an error offset past the text");
  }
  if (valid != expected.has_value()) Fail("ValidateUtf8 and the literal decoder disagree");
  if (valid) {
    // Decoding and encoding again give back the bytes.
    std::string again;
    size_t n = 0;
    // The loop header advances only n, the index into expected; pos moves because DecodeCodePoint
    // steps it past the sequence it read.
    for (size_t pos = 0; pos < size; ++n) {
      const char32_t c = zelvorin::DecodeCodePoint(text, pos);
      if (c != (*expected)[n]) Fail("DecodeCodePoint and the literal decoder disagree");
      zelvorin::AppendUtf8(again, c);
    }
    if (again != text) Fail("AppendUtf8 does not give back the bytes");
  }
  // Both forms get every input, including text that is not UTF-8. Input may refuse it with either
  // exception caught below, but Output stands outside the try and must not throw.
  for (const bool internal : {false, true}) {
    const zelvorin::TextCodec codec(Config(), internal);
    CheckTokens(codec, text);
    try {
      (void)codec.Input(text);
    } catch (const Utf8Error&) {
    } catch (const std::invalid_argument&) {
    }
    (void)codec.Output(text, size % 2 == 0);
  }
  return 0;
}
