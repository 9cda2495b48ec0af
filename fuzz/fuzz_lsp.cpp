// Fuzzes the language server's input: the first byte chooses between raw bytes, cut into
// messages by the framing and handled as they come, and a session built from the bytes
// (documents opened and changed at positions past the end, reversed or absurd ranges,
// code actions and hovers anywhere). Every document stays UTF-8, and every diagnostic
// names a word that the document holds at the range given.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/georgian.h"
#include "engine/morphology_lexicon.h"
#include "fixture.h"
#include "lsp/framing.h"
#include "lsp/json.h"
#include "lsp/server.h"
#include "text/utf8.h"

namespace {

using zelvorin::lsp::Json;

zelvorin::testing::Installation& Fixture() {
  static zelvorin::testing::Installation installation(zelvorin::testing::MorphologyLexicon());
  return installation;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_lsp: %s\n", what);
  std::abort();
}

// Reads the bytes of the input one by one; zeros once they are used up.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool More() const { return pos_ < size_; }
  uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }
  // A number that is mostly small, sometimes past any end.
  size_t Number() {
    const uint8_t b = Next();
    return b == 255 ? size_t{1} << 31 : b % 16;
  }
  // Text of Georgian letters, blanks, line breaks and a few other characters.
  std::string Text() {
    static const char* const kPieces[] = {"ა",    "ს", "ხ", "ლ",  "ო",  "ი", " ", "\n", "\r",
                                          "\r\n", "😀", "b", "\"", "/*", "#", "`", "\\", "Ს"};
    std::string text;
    for (size_t n = Next() % 24; n > 0; --n) text += kPieces[Next() % std::size(kPieces)];
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

Json Message(const std::string& method, Json params, int id = 0) {
  Json m = Json::Make({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
  if (id != 0) m.Set("id", id);
  return m;
}

Json Pos(Bytes& in) { return Json::Make({{"line", in.Number()}, {"character", in.Number()}}); }

void CheckDocuments(zelvorin::lsp::LanguageServer& server) {
  for (const char* uri : {"file:///a", "file:///b"}) {
    const zelvorin::lsp::TextDocument* doc = server.Document(uri);
    if (doc == nullptr) continue;
    try {
      zelvorin::ValidateUtf8(doc->Text());
    } catch (const zelvorin::Utf8Error&) {
      Fail("a document is no longer UTF-8");
    }
    for (const zelvorin::lsp::Misspelling& m : server.Misspellings(uri)) {
      if (doc->Offset(m.Where.Start) != m.Begin || doc->Offset(m.Where.End) != m.End ||
          doc->Text().substr(m.Begin, m.End - m.Begin) != m.Written) {
        Fail("a diagnostic's range is not its word");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fixture();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string dictionary = Fixture().File("Personal.dic");
  zelvorin::testing::WriteFile(dictionary, "");
  const auto engine =
      zelvorin::TGeorgian::FromConfigFile(Fixture().IniPath(), {.CustomDictionary = dictionary});
  const zelvorin::TextCodec codec(engine->Config(), false);
  zelvorin::lsp::LanguageServer server(*engine, codec);
  std::vector<std::string> out;

  if (data[0] % 2 == 0) {
    // Raw bytes in pieces whose sizes the bytes themselves give.
    zelvorin::lsp::MessageReader reader;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    for (size_t i = 0; i < input.size() && !server.Exited();) {
      const size_t piece = 1 + static_cast<unsigned char>(input[i]) % 64;
      reader.Append(input.substr(i, piece));
      i += piece;
      while (auto frame = reader.Next()) {
        if (frame->Error.empty()) {
          server.Handle(frame->Body, out);
        } else {
          server.HandleFrameError(frame->Error, out);
        }
      }
      server.PublishPending(out);
    }
    for (const std::string& reply : out) Json::Parse(reply);  // every reply is JSON
    CheckDocuments(server);
    return 0;
  }

  Bytes in(data + 1, size - 1);
  const auto send = [&](const Json& message) {
    server.Handle(message.Dump(), out);
    server.PublishPending(out);
  };
  send(Message("initialize", Json::Make({{"capabilities", Json::Object()}}), 1));
  static const char* const kLanguages[] = {"plaintext", "markdown",    "latex", "cpp",
                                           "python",    "shellscript", "go",    "html"};
  while (in.More()) {
    const char* uri = in.Next() % 2 == 0 ? "file:///a" : "file:///b";
    const Json doc = Json::Make({{"uri", uri}, {"version", 1}});
    switch (in.Next() % 6) {
      case 0:
        send(Message(
            "textDocument/didOpen",
            Json::Make({{"textDocument", Json::Make({{"uri", uri},
                                                     {"languageId", kLanguages[in.Next() % 8]},
                                                     {"version", 1},
                                                     {"text", in.Text()}})}})));
        break;
      case 1:
      case 2: {
        Json::Array changes;
        for (size_t n = 1 + in.Next() % 3; n > 0; --n) {
          Json change = Json::Make({{"text", in.Text()}});
          if (in.Next() % 4 != 0)
            change.Set("range", Json::Make({{"start", Pos(in)}, {"end", Pos(in)}}));
          changes.push_back(std::move(change));
        }
        send(Message(
            "textDocument/didChange",
            Json::Make({{"textDocument", doc}, {"contentChanges", Json(std::move(changes))}})));
        break;
      }
      case 3:
        send(Message("textDocument/codeAction",
                     Json::Make({{"textDocument", doc},
                                 {"range", Json::Make({{"start", Pos(in)}, {"end", Pos(in)}})}}),
                     2));
        break;
      case 4:
        send(Message("textDocument/hover",
                     Json::Make({{"textDocument", doc}, {"position", Pos(in)}}), 3));
        break;
      default:
        send(Message("workspace/didChangeConfiguration",
                     Json::Make({{"settings", Json::Make({{"maxSuggestions", in.Number()},
                                                          {"maxDiagnostics", in.Number()}})}})));
        break;
    }
    CheckDocuments(server);
  }
  for (const std::string& reply : out) Json::Parse(reply);
  return 0;
}
