// A language server over the tool's test lexicon, driven one message at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/run_tool.h"
#include "lsp/json.h"
#include "lsp/server.h"
#include "text/utf8.h"

namespace zelvorin::testing {

class LspSession {
 public:
  LspSession();
  // Sends one message; the replies as they came, with the diagnostics published after it.
  std::vector<lsp::Json> Send(const lsp::Json& message, bool publish = true);
  std::vector<lsp::Json> SendText(const std::string& body);
  // A request with this id and method; its response among the replies.
  lsp::Json Request(int id, const std::string& method, lsp::Json params);
  void Notify(const std::string& method, lsp::Json params);
  // initialize (with these options and capabilities) and initialized.
  lsp::Json Start(lsp::Json options = {}, lsp::Json capabilities = lsp::Json::Object());
  void OpenDocument(const std::string& uri, const std::string& language, const std::string& text);

  // The diagnostics last published for a document, as (line, character, end character,
  // word) texts "line:start-end word".
  std::vector<std::string> Published(const std::string& uri) const;
  lsp::LanguageServer& Server() { return *server_; }
  const Installation& Install() const { return install_; }
  const std::vector<lsp::Json>& All() const { return all_; }

 private:
  Installation install_;
  std::unique_ptr<TGeorgian> engine_;
  std::unique_ptr<TextCodec> codec_;
  std::unique_ptr<lsp::LanguageServer> server_;
  std::vector<lsp::Json> all_;
};

// "line:start-end word" for each diagnostic of a list.
std::vector<std::string> DiagnosticTexts(const lsp::Json& diagnostics);

}  // namespace zelvorin::testing
