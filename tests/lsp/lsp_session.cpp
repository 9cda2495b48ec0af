// The in-process language server of the tests (see lsp_session.h).
#include "lsp_session.h"

#include "engine/georgian.h"

namespace zelvorin::testing {

using lsp::Json;

// The server is built on references to the engine and the codec. The members are declared in the
// order they are built here and destroyed in reverse, so the server goes first; reordering them in
// the class would break this.
LspSession::LspSession()
    : install_(ToolLexicon(), {.ExtraIni = ToolExtraIni()}),
      engine_(install_.Engine()),
      codec_(std::make_unique<TextCodec>(engine_->Config(), false)),
      server_(std::make_unique<lsp::LanguageServer>(*engine_, *codec_)) {}

// Takes the body unparsed, so a test can send text that is not valid JSON, which Send cannot.
std::vector<Json> LspSession::SendText(const std::string& body) {
  std::vector<std::string> out;
  server_->Handle(body, out);
  server_->PublishPending(out);
  std::vector<Json> replies;
  for (const std::string& reply : out) replies.push_back(Json::Parse(reply));
  all_.insert(all_.end(), replies.begin(), replies.end());
  return replies;
}

std::vector<Json> LspSession::Send(const Json& message, bool publish) {
  std::vector<std::string> out;
  server_->Handle(message.Dump(), out);
  // PublishPending adds to the same list, so diagnostics stand after the replies. With publish
  // false they are not asked for in this call.
  if (publish) server_->PublishPending(out);
  std::vector<Json> replies;
  for (const std::string& reply : out) replies.push_back(Json::Parse(reply));
  // Everything received is also kept here, since Notify discards the returned replies and
  // Published searches this list.
  all_.insert(all_.end(), replies.begin(), replies.end());
  return replies;
}

Json LspSession::Request(int id, const std::string& method, Json params) {
  for (const Json& reply :
       Send(Json::Make({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}}))) {
    const Json* replyId = reply.Find("id");
    // A message from the server with a method is not a response, even if its id is the same.
    // Without a match the caller gets a null value.
    if (reply.Find("method") == nullptr && replyId != nullptr && replyId->IsNumber() &&
        replyId->AsNumber() == id) {
      return reply;
    }
  }
  return {};
}

void LspSession::Notify(const std::string& method, Json params) {
  Send(Json::Make({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}));
}

Json LspSession::Start(Json options, Json capabilities) {
  Json params = Json::Make({{"processId", nullptr}, {"capabilities", capabilities}});
  if (!options.IsNull()) params.Set("initializationOptions", options);
  // The reply is kept before initialized is sent, as the protocol wants that order. Id 1 is used
  // up here; what the server sends after initialized is found through All or Published.
  Json reply = Request(1, "initialize", params);
  Notify("initialized", Json::Object());
  return reply;
}

void LspSession::OpenDocument(const std::string& uri, const std::string& language,
                              const std::string& text) {
  Notify("textDocument/didOpen",
         Json::Make(
             {{"textDocument",
               Json::Make(
                   {{"uri", uri}, {"languageId", language}, {"version", 1}, {"text", text}})}}));
}

// Only the end's character is printed, not its line, so a range is taken to stay on one line. A
// word of five letters after "# " on the first line gives "0:2-7" and the word. Each diagnostic
// must carry data with the word, because the lookups are not checked.
std::vector<std::string> DiagnosticTexts(const Json& diagnostics) {
  std::vector<std::string> out;
  for (const Json& d : diagnostics.AsArray()) {
    const Json& start = *d.Find("range")->Find("start");
    const Json& end = *d.Find("range")->Find("end");
    out.push_back(std::to_string(start.Find("line")->AsInteger(0, 1 << 30)) + ":" +
                  std::to_string(start.Find("character")->AsInteger(0, 1 << 30)) + "-" +
                  std::to_string(end.Find("character")->AsInteger(0, 1 << 30)) + " " +
                  d.Find("data")->Find("word")->AsString());
  }
  return out;
}

std::vector<std::string> LspSession::Published(const std::string& uri) const {
  // Searches from the newest message back, so the first match is the document's current state. An
  // empty result means an empty list was published, which differs from the text returned when
  // nothing was.
  for (auto reply = all_.rbegin(); reply != all_.rend(); ++reply) {
    const Json* method = reply->Find("method");
    if (method == nullptr || method->AsString() != "textDocument/publishDiagnostics") continue;
    const Json& params = *reply->Find("params");
    if (params.Find("uri")->AsString() != uri) continue;
    return DiagnosticTexts(*params.Find("diagnostics"));
  }
  return {"none published"};
}

}  // namespace zelvorin::testing
