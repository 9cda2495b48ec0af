// The language server: the Language Server Protocol's messages answered over the
// engine's spelling check, suggestions and analysis, one message at a time.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cli/speller.h"
#include "engine/ranking.h"
#include "lsp/document.h"
#include "lsp/json.h"
#include "lsp/scanner.h"

namespace zelvorin {
class TGeorgian;
class TextCodec;
struct Token;
}  // namespace zelvorin

namespace zelvorin::lsp {

// What the client may set (initializationOptions, workspace/didChangeConfiguration), as
// {"maxSuggestions": N, "maxDiagnostics": N}, or the same inside {"zelvorin": {...}}.
struct ServerSettings {
  size_t MaxSuggestions = 5;      // replacements offered by a code action
  size_t MaxDiagnostics = 10000;  // misspellings reported for one document
};

// A misspelt word of a document: its bytes and its protocol range.
struct Misspelling {
  size_t Begin = 0;
  size_t End = 0;
  Range Where;
  std::string Written;  // as in the document
  std::string Word;     // internal coding
  bool AllCapitals = false;
};

class LanguageServer {
 public:
  // The command that adds a word (its one argument, as written) to the personal dictionary.
  static constexpr std::string_view kAddCommand = "zelvorin.addToDictionary";
  static constexpr size_t kMostDocument = size_t{128} << 20;

  // Words added go to the dictionary when one is given, else to the engine's own.
  LanguageServer(TGeorgian& engine, const TextCodec& codec,
                 cli::PersonalDictionary* dictionary = nullptr);
  ~LanguageServer();

  // Handles one message body and appends the bodies of the messages to send.
  void Handle(std::string_view body, std::vector<std::string>& out);
  // Answers bytes that framed no message (MessageReader's errors).
  void HandleFrameError(const std::string& error, std::vector<std::string>& out);
  // The diagnostics of every document changed since the last call, for a client that
  // does not ask for them (it declares no pull diagnostics).
  void PublishPending(std::vector<std::string>& out);

  bool Exited() const { return exited_; }
  // 0 after shutdown and exit, 1 after an exit without shutdown.
  int ExitCode() const { return shutdown_ ? 0 : 1; }

  // The misspelt words of an open document, at most MaxDiagnostics of them; empty for a
  // document that is not open.
  std::vector<Misspelling> Misspellings(std::string_view uri);
  const ServerSettings& Settings() const { return settings_; }
  const TextDocument* Document(std::string_view uri) const;

 private:
  struct OpenDocument {
    std::unique_ptr<TextDocument> Text;
    std::optional<std::vector<Span>> Spans;  // the checked spans of this version
    bool Dirty = true;                       // diagnostics not published since the change
  };

  Json Dispatch(const std::string& method, const Json& params, bool isRequest,
                std::vector<std::string>& out);
  Json Initialize(const Json& params);
  void DidOpen(const Json& params, std::vector<std::string>& out);
  void DidChange(const Json& params, std::vector<std::string>& out);
  void DidClose(const Json& params, std::vector<std::string>& out);
  Json PullDiagnostics(const Json& params);
  Json CodeActions(const Json& params);
  Json Hover(const Json& params);
  Json ExecuteCommand(const Json& params, std::vector<std::string>& out);
  void ApplySettings(const Json& settings, std::vector<std::string>& out);

  OpenDocument& Open(const Json& textDocument);
  const std::vector<Span>& SpansOf(OpenDocument& document);
  // Calls fn(token, begin, end) for every word of the checked spans that lies in the
  // lines from firstLine to lastLine, in order; stops when fn returns false.
  template <typename WordFn>
  void ForEachWord(OpenDocument& document, size_t firstLine, size_t lastLine, WordFn fn);
  std::vector<Misspelling> MisspellingsOf(OpenDocument& document, size_t firstLine, size_t lastLine,
                                          size_t most);
  Json DiagnosticsJson(OpenDocument& document);
  const std::vector<std::string>& SuggestionsFor(const std::string& word);
  void Notify(std::string_view method, Json params, std::vector<std::string>& out) const;
  void Log(int type, const std::string& message, std::vector<std::string>& out) const;

  TGeorgian& engine_;
  const TextCodec& codec_;
  cli::Speller speller_;
  ServerSettings settings_;
  std::unique_ptr<Suggester> suggester_;
  std::unordered_map<std::string, std::vector<std::string>> suggestions_;
  std::map<std::string, OpenDocument, std::less<>> documents_;
  bool initialized_ = false;
  bool shutdown_ = false;
  bool exited_ = false;
  bool pullDiagnostics_ = false;  // the client asks for diagnostics itself
  bool refreshSupport_ = false;   // and may be told to ask again
  int64_t nextRequest_ = 1;
};

// Serves the protocol on a file descriptor (standard input) and a stream until exit or
// the end of the input; returns the exit status.
int RunLanguageServer(TGeorgian& engine, const TextCodec& codec,
                      cli::PersonalDictionary* dictionary, int input, std::ostream& out);

}  // namespace zelvorin::lsp
