// The language server's messages (see server.h).
#include "lsp/server.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <ostream>

#include "cli/describe.h"
#include "engine/georgian.h"
#include "lsp/framing.h"
#include "text/hyphenation.h"
#include "text/utf8.h"

namespace zelvorin::lsp {

namespace {

// JSON-RPC and protocol error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;
constexpr int kServerNotInitialized = -32002;

constexpr int kLogError = 1;
constexpr int kLogWarning = 2;

constexpr int kSeverityInformation = 3;

// An error to answer a request with.
struct RequestError {
  int Code;
  std::string Message;
};

// For required members: the JsonError thrown here ends up in Handle, which answers with
// kInvalidParams. The reference points into object and lives no longer than it.
const Json& Member(const Json& object, std::string_view key) {
  const Json* found = object.Find(key);
  if (found == nullptr) throw JsonError("\"" + std::string(key) + "\" is missing");
  return *found;
}

Position PositionFrom(const Json& json) {
  // Positions are limited to what a signed 32-bit integer holds; negative or fractional numbers
  // raise JsonError, so the casts to size_t cannot wrap.
  constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
  return {static_cast<size_t>(Member(json, "line").AsInteger(0, kMost)),
          static_cast<size_t>(Member(json, "character").AsInteger(0, kMost))};
}

Range RangeFrom(const Json& json) {
  return {PositionFrom(Member(json, "start")), PositionFrom(Member(json, "end"))};
}

Json PositionJson(Position p) { return Json::Make({{"line", p.Line}, {"character", p.Character}}); }

Json RangeJson(const Range& r) {
  return Json::Make({{"start", PositionJson(r.Start)}, {"end", PositionJson(r.End)}});
}

std::string Response(const Json& id, Json result) {
  return Json::Make({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}}).Dump();
}

std::string ErrorResponse(const Json& id, int code, const std::string& message) {
  return Json::Make({{"jsonrpc", "2.0"},
                     {"id", id},
                     {"error", Json::Make({{"code", code}, {"message", message}})}})
      .Dump();
}

// Used both for published diagnostics and for the ones attached to code actions, so that the
// client can match an action to the mark it fixes.
Json DiagnosticJson(const Misspelling& m) {
  return Json::Make({{"range", RangeJson(m.Where)},
                     {"severity", kSeverityInformation},
                     {"code", "misspelt"},
                     {"source", "zelvorin"},
                     {"message", "Misspelt word: " + m.Written},
                     {"data", Json::Make({{"word", m.Written}})}});
}

// Where UTF-16 positions of one line are counted from: moves forward over the line.
class LineCursor {
 public:
  LineCursor(const TextDocument& document, size_t line)
      : text_(document.Text()), line_(line), offset_(document.LineStart(line)) {}
  // Offsets are bytes and must not go backwards between calls, as the length of the step is
  // unsigned. Only the bytes since the last call are counted, so a whole line is measured once.
  // Two Georgian letters take 6 bytes but 2 UTF-16 units, so a word after them begins at character
  // 2.
  Position At(size_t offset) {
    units_ += Utf16Length(std::string_view(text_).substr(offset_, offset - offset_));
    offset_ = offset;
    return {line_, units_};
  }

 private:
  const std::string& text_;
  size_t line_;
  size_t offset_;
  size_t units_ = 0;
};

}  // namespace

LanguageServer::LanguageServer(TGeorgian& engine, const TextCodec& codec,
                               cli::PersonalDictionary* dictionary)
    : engine_(engine), codec_(codec), speller_(engine, /*allowAnalysis=*/true) {
  speller_.SaveAdditionsTo(dictionary);
}

LanguageServer::~LanguageServer() = default;

void LanguageServer::Notify(std::string_view method, Json params,
                            std::vector<std::string>& out) const {
  // A message without an id is a notification, to which the client sends no answer.
  out.push_back(
      Json::Make({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}}).Dump());
}

void LanguageServer::Log(int type, const std::string& message,
                         std::vector<std::string>& out) const {
  Notify("window/logMessage", Json::Make({{"type", type}, {"message", "zelvorin: " + message}}),
         out);
}

void LanguageServer::HandleFrameError(const std::string& error, std::vector<std::string>& out) {
  // The bytes gave no message, so there is no id to answer to and null takes its place.
  out.push_back(ErrorResponse(Json(), kParseError, error));
}

// Takes one message body and appends whatever must be sent in return to out, in order. Errors in
// the message are answered or logged here and do not reach the caller as exceptions. id, method
// and name point into message, which must therefore stay unchanged until the end.
void LanguageServer::Handle(std::string_view body, std::vector<std::string>& out) {
  Json message;
  try {
    message = Json::Parse(body);
  } catch (const JsonError& error) {
    out.push_back(ErrorResponse(Json(), kParseError, error.what()));
    return;
  }
  const Json* id = message.Find("id");
  const Json* method = message.Find("method");
  // Find gives null pointers for a value that is no object, so the lookups above are harmless for
  // an array or a number. Such a value, a JSON-RPC batch included, is refused here.
  if (!message.IsObject() ||
      (id != nullptr && !id->IsNumber() && !id->IsString() && !id->IsNull()) ||
      (method == nullptr && id == nullptr) || (method != nullptr && !method->IsString())) {
    // Echoes the id only when it has a valid kind; else the answer carries null.
    out.push_back(ErrorResponse(id != nullptr && (id->IsNumber() || id->IsString()) ? *id : Json(),
                                kInvalidRequest, "not a JSON-RPC request or notification"));
    return;
  }
  if (method == nullptr) return;  // a response to a request of ours
  // An id that is present but null still makes a request, which gets an answer.
  const bool isRequest = id != nullptr;
  const std::string& name = method->AsString();
  // A failed request is answered with the error; a failed notification is logged.
  const auto fail = [&](int code, const std::string& message) {
    if (isRequest) {
      out.push_back(ErrorResponse(*id, code, message));
    } else {
      Log(kLogError, name + ": " + message, out);
    }
  };
  // Stands in for absent params, so that a handler complains about the member it needs and not
  // about params.
  static const Json kNoParams = Json(Json::Object());
  const Json* params = message.Find("params");
  if (params == nullptr) params = &kNoParams;
  try {
    // Tested before the state checks below, so the client can end the server before initialize and
    // after shutdown alike. It gets no answer, even when sent with an id.
    if (name == "exit") {
      exited_ = true;
      return;
    }
    // Until initialize arrives, requests are refused and notifications dropped without a log
    // entry.
    if (!initialized_ && name != "initialize") {
      if (isRequest)
        out.push_back(ErrorResponse(*id, kServerNotInitialized, "the server is not initialized"));
      return;
    }
    // From here on nothing but exit, handled above, has an effect.
    if (shutdown_) {
      if (isRequest) out.push_back(ErrorResponse(*id, kInvalidRequest, "the server is shut down"));
      return;
    }
    // Handlers may add notifications of their own to out while they run; these precede the
    // response.
    Json result = Dispatch(name, *params, isRequest, out);
    if (isRequest) out.push_back(Response(*id, std::move(result)));
  } catch (const RequestError& error) {
    // RequestError is not derived from std::exception and needs its own clause. JsonError is, so
    // its clause must stand before the general one, or bad parameters would be reported as
    // internal errors.
    fail(error.Code, error.Message);
  } catch (const JsonError& error) {
    fail(kInvalidParams, error.what());
  } catch (const std::exception& error) {
    fail(kInternalError, error.what());
  }
}

// Returns the result for a request. Notifications return null, which Handle throws away, as it
// does for a request method sent without an id.
Json LanguageServer::Dispatch(const std::string& method, const Json& params, bool isRequest,
                              std::vector<std::string>& out) {
  if (method == "initialize") {
    if (initialized_) throw RequestError{kInvalidRequest, "initialize was sent twice"};
    Json result = Initialize(params);
    // The options are applied after Initialize, so a bad setting is only logged as a warning and
    // the client still gets its capabilities.
    if (const Json* options = params.Find("initializationOptions")) ApplySettings(*options, out);
    return result;
  }
  if (method == "initialized") return {};
  if (method == "shutdown") {
    // Only sets the state; the process runs on until exit arrives or the input ends.
    shutdown_ = true;
    return {};
  }
  if (method == "textDocument/didOpen") {
    DidOpen(params, out);
  } else if (method == "textDocument/didChange") {
    DidChange(params, out);
  } else if (method == "textDocument/didClose") {
    DidClose(params, out);
  } else if (method == "workspace/didChangeConfiguration") {
    if (const Json* settings = params.Find("settings")) ApplySettings(*settings, out);
  } else if (method == "textDocument/diagnostic") {
    return PullDiagnostics(params);
  } else if (method == "textDocument/codeAction") {
    return CodeActions(params);
  } else if (method == "textDocument/hover") {
    return Hover(params);
  } else if (method == "workspace/executeCommand") {
    return ExecuteCommand(params, out);
  } else if (isRequest) {
    // Thrown for requests alone, because the client waits for an answer to each of them.
    throw RequestError{kMethodNotFound, "no method " + method};
  }
  // Other notifications ($/cancelRequest, didSave, ...) need nothing from this server.
  return {};
}

Json LanguageServer::Initialize(const Json& params) {
  initialized_ = true;
  if (const Json* capabilities = params.Find("capabilities")) {
    const Json* textDocument = capabilities->Find("textDocument");
    // Decides how diagnostics travel for the whole session: a client that can ask for them gets
    // them through PullDiagnostics, others through PublishPending.
    pullDiagnostics_ = textDocument != nullptr && textDocument->Find("diagnostic") != nullptr;
    if (const Json* workspace = capabilities->Find("workspace")) {
      if (const Json* diagnostics = workspace->Find("diagnostics")) {
        const Json* refresh = diagnostics->Find("refreshSupport");
        // A value of the wrong kind counts as no support and does not make initialize fail.
        refreshSupport_ = refresh != nullptr && refresh->IsBool() && refresh->AsBool();
      }
    }
  }
  // The encoding named here is the one LineCursor counts in; the two must change together.
  Json capabilities = Json::Make({
      {"positionEncoding", "utf-16"},
      {"textDocumentSync",
       Json::Make({{"openClose", true}, {"change", 2}})},  // 2: incremental changes
      {"hoverProvider", true},
      {"codeActionProvider", Json::Make({{"codeActionKinds", Json::Array{"quickfix"}}})},
      {"executeCommandProvider", Json::Make({{"commands", Json::Array{kAddCommand}}})},
      {"diagnosticProvider", Json::Make({{"identifier", "zelvorin"},
                                         {"interFileDependencies", false},
                                         {"workspaceDiagnostics", false}})},
  });
  return Json::Make({{"capabilities", std::move(capabilities)},
                     {"serverInfo", Json::Make({{"name", "zelvorin"}, {"version", "2.0.0"}})}});
}

void LanguageServer::ApplySettings(const Json& given, std::vector<std::string>& out) {
  const Json* settings = &given;
  // Clients send either the settings themselves or an object that holds them under the server's
  // name; both forms are taken.
  if (const Json* nested = given.Find("zelvorin")) settings = nested;
  if (!settings->IsObject()) return;
  // Reads one limit into its field. A missing or null setting leaves the field alone, and one that
  // is no whole number from 0 to most is logged and the old value kept: 101 for maxSuggestions
  // changes nothing.
  const auto read = [&](std::string_view key, size_t most, size_t& into) {
    const Json* value = settings->Find(key);
    if (value == nullptr || value->IsNull()) return;
    try {
      into = static_cast<size_t>(value->AsInteger(0, static_cast<int64_t>(most)));
    } catch (const JsonError& error) {
      Log(kLogWarning,
          "setting " + std::string(key) + ": " + error.what() + "; kept " + std::to_string(into),
          out);
    }
  };
  // The old values are kept to see what really changed, so that repeated equal settings cost no
  // new work.
  const size_t suggestions = settings_.MaxSuggestions;
  const size_t diagnostics = settings_.MaxDiagnostics;
  read("maxSuggestions", 100, settings_.MaxSuggestions);
  read("maxDiagnostics", 100'000'000, settings_.MaxDiagnostics);
  if (settings_.MaxSuggestions != suggestions) {
    // The suggester was built with the old limit and the cached lists were cut to it, so both go;
    // SuggestionsFor builds them again when needed.
    suggester_.reset();
    suggestions_.clear();
  }
  if (settings_.MaxDiagnostics != diagnostics) {
    // Another limit can lengthen or shorten the list of any document, so each is published again.
    for (auto& [uri, document] : documents_) document.Dirty = true;
  }
}

// Finds the open document that a request names, or throws. The reference points into documents_
// and must not be used once the entry is erased.
LanguageServer::OpenDocument& LanguageServer::Open(const Json& textDocument) {
  const std::string& uri = Member(textDocument, "uri").AsString();
  const auto found = documents_.find(uri);
  if (found == documents_.end()) throw RequestError{kInvalidParams, "no open document " + uri};
  return found->second;
}

const TextDocument* LanguageServer::Document(std::string_view uri) const {
  const auto found = documents_.find(uri);
  return found == documents_.end() ? nullptr : found->second.Text.get();
}

void LanguageServer::DidOpen(const Json& params, std::vector<std::string>& out) {
  const Json& item = Member(params, "textDocument");
  const std::string& uri = Member(item, "uri").AsString();
  const std::string& text = Member(item, "text").AsString();
  const Json* language = item.Find("languageId");
  const Json* version = item.Find("version");
  if (text.size() > kMostDocument) {
    Log(kLogError, uri + " is larger than " + std::to_string(kMostDocument) + " bytes: not checked",
        out);
    return;
  }
  OpenDocument& document = documents_[uri];
  document.Text = std::make_unique<TextDocument>(
      uri, language != nullptr && language->IsString() ? language->AsString() : "plaintext",
      version != nullptr && version->IsNumber() ? version->AsInteger(INT32_MIN, INT32_MAX) : 0,
      text);
  // Any spans kept from an earlier text under this uri would point at the wrong bytes.
  document.Spans.reset();
  document.Dirty = true;
}

void LanguageServer::DidChange(const Json& params, std::vector<std::string>& out) {
  OpenDocument& document = Open(Member(params, "textDocument"));
  const Json* version = Member(params, "textDocument").Find("version");
  const int64_t number = version != nullptr && version->IsNumber()
                             ? version->AsInteger(INT32_MIN, INT32_MAX)
                             : document.Text->Version();
  // The changes are applied in the order given: by the protocol each range refers to the text as
  // the changes before it left it, and a change without a range carries the whole new text.
  for (const Json& change : Member(params, "contentChanges").AsArray()) {
    const std::string& text = Member(change, "text").AsString();
    std::optional<Range> range;
    if (const Json* r = change.Find("range"); r != nullptr && !r->IsNull()) range = RangeFrom(*r);
    if (document.Text->Text().size() + text.size() > kMostDocument) {
      Log(kLogError,
          document.Text->Uri() + " would grow past " + std::to_string(kMostDocument) +
              " bytes: it is no longer checked",
          out);
      // The client shows the last list it was sent, so an empty one takes the old marks away.
      Notify("textDocument/publishDiagnostics",
             Json::Make({{"uri", document.Text->Uri()}, {"diagnostics", Json::Array{}}}), out);
      documents_.erase(document.Text->Uri());
      // document refers to the entry just erased, so nothing below may run.
      return;
    }
    document.Text->Change(range, text, number);
  }
  // The spans are found anew once, on the next use, however many changes came in this message.
  document.Spans.reset();
  document.Dirty = true;
}

void LanguageServer::DidClose(const Json& params, std::vector<std::string>& out) {
  const std::string& uri = Member(Member(params, "textDocument"), "uri").AsString();
  // Published marks would stay on screen after closing, so they are cleared with an empty list. A
  // client that pulls diagnostics manages its own list, and a uri that was not open needs nothing.
  if (documents_.erase(uri) > 0 && !pullDiagnostics_) {
    Notify("textDocument/publishDiagnostics",
           Json::Make({{"uri", uri}, {"diagnostics", Json::Array{}}}), out);
  }
}

// Finds the prose spans on first use and keeps them. DidOpen and DidChange reset them whenever the
// text changes; without that, offsets would refer to the old text.
const std::vector<Span>& LanguageServer::SpansOf(OpenDocument& document) {
  if (!document.Spans) {
    document.Spans = CheckedSpans(document.Text->LanguageId(), document.Text->Text());
  }
  return *document.Spans;
}

// Calls fn for each word of the prose on the lines firstLine to lastLine, in the order of the
// text, with the word's byte range in the document and its line. fn returns false to end the whole
// walk. Spans are cut to single lines before they are split into words, so no word reaches across
// a line end.
template <typename WordFn>
void LanguageServer::ForEachWord(OpenDocument& document, size_t firstLine, size_t lastLine,
                                 WordFn fn) {
  const TextDocument& doc = *document.Text;
  const std::vector<Span>& spans = SpansOf(document);
  // Callers pass the largest size_t to mean the rest of the document.
  lastLine = std::min(lastLine, doc.LineCount() - 1);
  if (firstLine > lastLine) return;
  const size_t from = doc.LineStart(firstLine);
  const size_t to = doc.LineEnd(lastLine);
  // The first span that ends after the first line begins.
  auto span = std::upper_bound(spans.begin(), spans.end(), from,
                               [](size_t offset, const Span& s) { return offset < s.End; });
  // The spans are in order, so the search above can skip those that end too early: with spans [0,
  // 10) and [20, 40) and from at 15, the walk starts at the second. It stops at the first span
  // that begins past to.
  for (; span != spans.end() && span->Begin <= to; ++span) {
    const size_t begin = std::max(span->Begin, from);
    const size_t end = std::min(span->End, to);
    if (begin >= end) continue;
    // The lines of the span, each cut to the span.
    for (size_t line = doc.LineOf(begin); line <= lastLine; ++line) {
      const size_t lineStart = doc.LineStart(line);
      if (lineStart >= end) break;
      // A span may begin and end in the middle of a line, as a comment after code does; only the
      // part inside it is split into words.
      const size_t a = std::max(begin, lineStart);
      const size_t b = std::min(end, doc.LineEnd(line));
      if (a >= b) continue;
      std::vector<Token> tokens;
      try {
        tokens = codec_.Tokens(std::string_view(doc.Text()).substr(a, b - a), a);
      } catch (const Utf8Error&) {
        continue;  // cannot happen for text read from JSON; nothing to check there
      }
      for (const Token& token : tokens) {
        // token.Byte counts from the start of the piece, so a is added to get the place in the
        // document.
        if (!fn(token, a + token.Byte, a + token.Byte + token.Written.size(), line)) return;
      }
    }
  }
}

// Collects at most most misspelt words of the given lines, in order. Diagnostics and code actions
// both use it, so their ranges agree.
std::vector<Misspelling> LanguageServer::MisspellingsOf(OpenDocument& document, size_t firstLine,
                                                        size_t lastLine, size_t most) {
  std::vector<Misspelling> found;
  // The limit is tested after a word is added, so without this line a limit of 0 would still give
  // one.
  if (most == 0) return found;
  std::optional<LineCursor> cursor;
  size_t cursorLine = 0;
  ForEachWord(document, firstLine, lastLine,
              [&](const Token& token, size_t begin, size_t end, size_t line) {
                if (speller_.Check(token.Word).Kind != cli::Verdict::Misspelt) return true;
                // Words arrive in order, so one cursor serves a whole line, and a new one is made
                // when the line changes. Measuring each word from the line start would cost
                // quadratic time on long lines.
                if (!cursor || cursorLine != line) {
                  cursor.emplace(*document.Text, line);
                  cursorLine = line;
                }
                Misspelling m;
                m.Begin = begin;
                m.End = end;
                // The start must be asked for before the end, since the cursor only moves forward.
                m.Where.Start = cursor->At(begin);
                m.Where.End = cursor->At(end);
                m.Written = token.Written;
                m.Word = token.Word;
                m.AllCapitals = token.AllCapitals;
                found.push_back(std::move(m));
                return found.size() < most;
              });
  return found;
}

// Gives an empty list for a uri that is not open, where Open would throw.
std::vector<Misspelling> LanguageServer::Misspellings(std::string_view uri) {
  const auto found = documents_.find(uri);
  if (found == documents_.end()) return {};
  return MisspellingsOf(found->second, 0, std::numeric_limits<size_t>::max(),
                        settings_.MaxDiagnostics);
}

Json LanguageServer::DiagnosticsJson(OpenDocument& document) {
  Json::Array items;
  for (const Misspelling& m :
       MisspellingsOf(document, 0, std::numeric_limits<size_t>::max(), settings_.MaxDiagnostics)) {
    items.push_back(DiagnosticJson(m));
  }
  return Json(std::move(items));
}

// Sends the diagnostics of each document marked Dirty since the last call. The marks let several
// changes to one document end in a single check.
void LanguageServer::PublishPending(std::vector<std::string>& out) {
  if (pullDiagnostics_ || shutdown_) return;
  for (auto& [uri, document] : documents_) {
    if (!document.Dirty) continue;
    document.Dirty = false;
    // The version tells the client which state of the text the ranges belong to. A document
    // without misspellings is published too, with an empty list, which removes older marks.
    Notify("textDocument/publishDiagnostics",
           Json::Make({{"uri", uri},
                       {"version", document.Text->Version()},
                       {"diagnostics", DiagnosticsJson(document)}}),
           out);
  }
}

Json LanguageServer::PullDiagnostics(const Json& params) {
  OpenDocument& document = Open(Member(params, "textDocument"));
  document.Dirty = false;
  // The whole list is sent each time, so the client need not combine it with an earlier report.
  return Json::Make({{"kind", "full"}, {"items", DiagnosticsJson(document)}});
}

// Suggestions are worked out once for each word and kept until the limit changes or a word is
// added to the dictionary. The reference points into that cache, so it must not be held across
// ApplySettings or ExecuteCommand.
const std::vector<std::string>& LanguageServer::SuggestionsFor(const std::string& word) {
  if (auto found = suggestions_.find(word); found != suggestions_.end()) return found->second;
  // Built on first use, so a session that never asks for fixes does not pay for it, and with the
  // limit in force at that time.
  if (!suggester_) {
    RankingSettings ranking;
    ranking.Max = settings_.MaxSuggestions;
    suggester_ = std::make_unique<Suggester>(engine_, ranking);
  }
  return suggestions_.emplace(word, suggester_->Suggestions(word)).first->second;
}

// Offers, for each misspelt word that touches the range, one replacement for each suggestion and
// then a command to add the word to the dictionary.
Json LanguageServer::CodeActions(const Json& params) {
  const Json& textDocument = Member(params, "textDocument");
  OpenDocument& document = Open(textDocument);
  const std::string& uri = Member(textDocument, "uri").AsString();
  const Range range = RangeFrom(Member(params, "range"));
  const TextDocument& doc = *document.Text;
  const size_t from = doc.Offset(range.Start);
  // A range given backwards shrinks to its start and does not become an inverted interval.
  const size_t to = std::max(from, doc.Offset(range.End));
  Json::Array actions;
  const size_t lastLine = std::max(range.Start.Line, range.End.Line);
  // Only the lines of the range are checked. MaxDiagnostics is not applied, so a word past that
  // limit can still be fixed.
  for (const Misspelling& m :
       MisspellingsOf(document, std::min(range.Start.Line, doc.LineCount() - 1), lastLine,
                      std::numeric_limits<size_t>::max())) {
    // A word touches the range when they overlap or the range is a cursor at its edge.
    if (m.End < from || m.Begin > to) continue;
    const Json diagnostic = DiagnosticJson(m);
    bool first = true;
    for (const std::string& suggestion : SuggestionsFor(RemoveHyphens(m.Word))) {
      // The suggestion is turned back into the document's way of writing, in capitals if the word
      // was.
      const std::string replacement = codec_.Output(suggestion, m.AllCapitals);
      Json::Object changes;
      changes.emplace_back(
          uri, Json::Array{Json::Make({{"range", RangeJson(m.Where)}, {"newText", replacement}})});
      actions.push_back(
          Json::Make({{"title", "Replace with " + replacement},
                      {"kind", "quickfix"},
                      {"isPreferred", first},
                      {"diagnostics", Json::Array{diagnostic}},
                      {"edit", Json::Make({{"changes", Json(std::move(changes))}})}}));
      first = false;
    }
    // The action carries the word as written; ExecuteCommand splits it again to get the form the
    // dictionary takes.
    const std::string title = "Add " + m.Written + " to the personal dictionary";
    actions.push_back(
        Json::Make({{"title", title},
                    {"kind", "quickfix"},
                    {"diagnostics", Json::Array{diagnostic}},
                    {"command", Json::Make({{"title", title},
                                            {"command", kAddCommand},
                                            {"arguments", Json::Array{m.Written}}})}}));
  }
  return Json(std::move(actions));
}

Json LanguageServer::Hover(const Json& params) {
  OpenDocument& document = Open(Member(params, "textDocument"));
  const Position position = PositionFrom(Member(params, "position"));
  const TextDocument& doc = *document.Text;
  // Answers null, meaning no hover, for a line past the end. The same null is returned when no
  // word is at the position.
  if (position.Line >= doc.LineCount()) return {};
  const size_t offset = doc.Offset(position);
  Json result;
  ForEachWord(document, position.Line, position.Line,
              [&](const Token& token, size_t begin, size_t end, size_t line) {
                // Words come in order: those that end before the position are passed over, and the
                // first that begins after it ends the search. A position right behind the last
                // letter still counts as on the word.
                if (end < offset) return true;
                if (begin > offset) return false;
                const std::string word = RemoveHyphens(token.Word);
                std::string text =
                    cli::FormatDescription(token.Written, engine_.DescribeWord(word), codec_);
                if (speller_.Check(word).Kind == cli::Verdict::Misspelt) text += "misspelt\n";
                LineCursor cursor(doc, line);
                // Kept in a variable so that the start is measured before the end; the cursor
                // cannot go back.
                const Position start = cursor.At(begin);
                // The text fence makes the client show the description as it stands, without
                // reading Markdown marks in it.
                result = Json::Make(
                    {{"contents",
                      Json::Make({{"kind", "markdown"}, {"value", "```text\n" + text + "```"}})},
                     {"range", RangeJson({start, cursor.At(end)})}});
                return false;
              });
  return result;
}

// Runs the one command that Initialize announces: adding a word to the dictionary. Arguments can
// come from any client, so they are checked in full before anything changes.
Json LanguageServer::ExecuteCommand(const Json& params, std::vector<std::string>& out) {
  const std::string& command = Member(params, "command").AsString();
  if (command != kAddCommand) throw RequestError{kInvalidParams, "no command " + command};
  const Json* arguments = params.Find("arguments");
  if (arguments == nullptr || !arguments->IsArray() || arguments->AsArray().size() != 1 ||
      !arguments->AsArray()[0].IsString()) {
    throw RequestError{kInvalidParams, std::string(kAddCommand) + " takes one word"};
  }
  const std::string& written = arguments->AsArray()[0].AsString();
  std::vector<Token> tokens;
  try {
    tokens = codec_.Tokens(written);
  } catch (const Utf8Error& error) {
    throw RequestError{kInvalidParams, error.what()};
  }
  // The sizes must agree so that the word is the whole argument: a trailing space or full stop
  // makes it longer than its one token, and it is refused.
  if (tokens.size() != 1 || tokens[0].Written.size() != written.size()) {
    throw RequestError{kInvalidParams, "\"" + written + "\" is not one Georgian word"};
  }
  speller_.AddToDictionary(tokens[0].Word);
  // Lists made before the word was known could lack it.
  suggestions_.clear();
  // The word may be marked as misspelt in any open document, not just the one where the action was
  // chosen.
  for (auto& [uri, document] : documents_) document.Dirty = true;
  // PublishPending sends nothing to a client that pulls, so it is asked to pull again, if it said
  // it can be. Its reply has an id but no method, and Handle drops it.
  if (pullDiagnostics_ && refreshSupport_) {
    out.push_back(Json::Make({{"jsonrpc", "2.0"},
                              {"id", "zelvorin-" + std::to_string(nextRequest_++)},
                              {"method", "workspace/diagnostic/refresh"}})
                      .Dump());
  }
  return {};
}

// Reads messages from input until exit, the end of the input or a read error, and writes the
// replies to out. Everything runs on this one thread, so messages are handled strictly in the
// order they arrive.
int RunLanguageServer(TGeorgian& engine, const TextCodec& codec,
                      cli::PersonalDictionary* dictionary, int input, std::ostream& out) {
  LanguageServer server(engine, codec, dictionary);
  MessageReader reader;
  std::vector<std::string> replies;
  // Flushes after each batch, since the client may wait for this reply before it sends anything
  // more.
  const auto send = [&] {
    for (const std::string& reply : replies) out << FrameMessage(reply);
    replies.clear();
    out.flush();
  };
  char block[1 << 16];
  while (!server.Exited()) {
    const ssize_t n = read(input, block, sizeof block);
    // A signal can interrupt the read before any byte came; that is neither an error nor the end
    // of the input.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    reader.Append(std::string_view(block, static_cast<size_t>(n)));
    // One read can hold several messages or only a piece of one, so frames are taken until the
    // reader has no complete one left.
    while (std::optional<Frame> frame = reader.Next()) {
      if (frame->Error.empty()) {
        server.Handle(frame->Body, replies);
      } else {
        server.HandleFrameError(frame->Error, replies);
      }
      send();
      // Messages that follow exit in the same block are not handled.
      if (server.Exited()) break;
    }
    if (server.Exited()) break;
    // Diagnostics wait until the client has sent all it had: a burst of changes while
    // one types is checked once.
    pollfd waiting{input, POLLIN, 0};
    // A timeout of 0 makes this a test and not a wait: the result 0 means that no input is ready
    // now. If there is some, the documents stay marked and the next round of the loop reads on
    // first.
    if (poll(&waiting, 1, 0) == 0) {
      server.PublishPending(replies);
      send();
    }
  }
  // Input that ends without an exit message counts as a failure.
  return server.Exited() ? server.ExitCode() : 1;
}

}  // namespace zelvorin::lsp
