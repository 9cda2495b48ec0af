// Scripted protocol exchanges with the language server's message handler: the life
// cycle, bad messages, diagnostics of each kind of document as they change, code
// actions, the personal dictionary, hover and the settings.
#include <gtest/gtest.h>

#include "lsp_session.h"

namespace zelvorin::testing {
namespace {

using lsp::Json;

// Null when the reply holds a result, so callers test the pointer before reading a code.
const Json* ErrorOf(const Json& reply) { return reply.Find("error"); }
// Gives 0 for a reply without an error. A check against a negative code therefore also proves that
// the request failed.
int64_t ErrorCode(const Json& reply) {
  const Json* error = ErrorOf(reply);
  return error == nullptr ? 0 : error->Find("code")->AsInteger(-40000, 0);
}

Json Doc(const std::string& uri) { return Json::Make({{"uri", uri}}); }
// Lines and characters count from 0, and characters count UTF-16 units, as the server announces in
// its capabilities.
Json Pos(size_t line, size_t character) {
  return Json::Make({{"line", line}, {"character", character}});
}
// A range within one line whose end is exclusive: 3 to 8 covers the five units 3, 4, 5, 6 and 7.
Json RangeOf(size_t line, size_t from, size_t to) {
  return Json::Make({{"start", Pos(line, from)}, {"end", Pos(line, to)}});
}

// The order of the calls is the test: a request before initialize, a second initialize, then
// requests after shutdown each meet a different state of the server.
TEST(LspServer, LifeCycle) {
  LspSession s;
  // Before initialize, a request is refused with -32002, the protocol's code for a server that is
  // not yet initialized.
  EXPECT_EQ(ErrorCode(s.Request(5, "textDocument/hover", Json::Object())), -32002);
  const Json init = s.Start();
  const Json& capabilities = *init.Find("result")->Find("capabilities");
  // 2 is the protocol's value for incremental sync, which lets the client send ranges instead of
  // whole texts.
  EXPECT_EQ(capabilities.Find("textDocumentSync")->Find("change")->AsNumber(), 2);
  EXPECT_EQ(capabilities.Find("positionEncoding")->AsString(), "utf-16");
  EXPECT_TRUE(capabilities.Find("hoverProvider")->AsBool());
  EXPECT_EQ(ErrorCode(s.Request(2, "initialize", Json::Object())), -32600);
  EXPECT_EQ(ErrorCode(s.Request(3, "textDocument/definition", Json::Object())), -32601);
  // This message has no id, so it is a notification and must get no reply, even though the server
  // need not know the method.
  EXPECT_TRUE(s.Send(Json::Make({{"jsonrpc", "2.0"}, {"method", "$/cancelRequest"}})).empty());
  // A string id is answered with the same id.
  const std::vector<Json> shutdown =
      s.Send(Json::Make({{"jsonrpc", "2.0"}, {"id", "x-1"}, {"method", "shutdown"}}));
  ASSERT_EQ(shutdown.size(), 1u);
  EXPECT_EQ(shutdown[0].Find("id")->AsString(), "x-1");
  EXPECT_TRUE(shutdown[0].Find("result")->IsNull());
  // After shutdown the same hover request is an invalid one, -32600, and no longer the -32002 of
  // the uninitialized state.
  EXPECT_EQ(ErrorCode(s.Request(4, "textDocument/hover", Json::Object())), -32600);
  // Shutdown alone does not end the server; it waits for the exit notification, and the exit code
  // is 0 because shutdown came first.
  EXPECT_FALSE(s.Server().Exited());
  s.Notify("exit", Json::Object());
  EXPECT_TRUE(s.Server().Exited());
  EXPECT_EQ(s.Server().ExitCode(), 0);

  // A fresh session, because the first has already exited and its exit code is settled.
  LspSession early;
  early.Start();
  early.Notify("exit", Json::Object());
  EXPECT_EQ(early.Server().ExitCode(), 1);  // exit without shutdown
}

TEST(LspServer, BadMessagesGetClearErrors) {
  LspSession s;
  s.Start();
  // Broken JSON, a byte that is not UTF-8, a body that is not an object, an id of a wrong type, a
  // method of a wrong type, and no method at all. Each gets exactly one reply, with a null id
  // because no usable one could be read.
  for (const std::string body :
       {"{", "\xff", "[1]", "{\"id\":{},\"method\":\"x\"}", "{\"method\":5}", "{}"}) {
    const std::vector<Json> replies = s.SendText(body);
    ASSERT_EQ(replies.size(), 1u) << body;
    EXPECT_TRUE(replies[0].Find("id")->IsNull()) << body;
    // The bound accepts both the parse error -32700 and the invalid request -32600, without fixing
    // which body gets which. A reply without an error would count as 0 and fail here.
    EXPECT_LT(ErrorCode(replies[0]), -32000) << body;
  }
  std::vector<std::string> out;
  // A broken frame has no body to parse, so the reader's reason is passed in as text and the
  // answer is appended to the given list.
  s.Server().HandleFrameError("a message header without Content-Length", out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(ErrorCode(Json::Parse(out[0])), -32700);
  // Bad parameters: an error for a request, a log message for a notification.
  EXPECT_EQ(ErrorCode(s.Request(
                7, "textDocument/hover",
                Json::Make({{"textDocument", Doc("file:///none")}, {"position", Pos(0, 0)}}))),
            -32602);
  EXPECT_EQ(ErrorCode(s.Request(8, "textDocument/hover", Json::Make({{"position", Pos(0, 0)}}))),
            -32602);
  // A notification has no id to answer, so its fault reaches the client as one window/logMessage
  // that names the missing member.
  const std::vector<Json> logged = s.Send(
      Json::Make({{"jsonrpc", "2.0"},
                  {"method", "textDocument/didOpen"},
                  {"params", Json::Make({{"textDocument", Json::Make({{"uri", "file:///a"}})}})}}));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].Find("method")->AsString(), "window/logMessage");
  EXPECT_NE(logged[0].Find("params")->Find("message")->AsString().find("\"text\" is missing"),
            std::string::npos);
  // This names the document whose opening just failed, and it also lacks a context; the server
  // answers with an error and not with an empty list.
  const Json negative =
      s.Request(9, "textDocument/codeAction",
                Json::Make({{"textDocument", Doc("file:///a")}, {"range", RangeOf(0, 0, 0)}}));
  EXPECT_EQ(ErrorCode(negative), -32602);
}

TEST(LspServer, DiagnosticsOfEachKindOfDocumentInUtf16) {
  LspSession s;
  s.Start();
  // An astral character takes two UTF-16 units; capitals are checked as small letters.
  s.OpenDocument(
      "file:///a.txt", "plaintext",
      "😀სახლო სახლი\n\tᲡᲐᲮᲚᲝ კაცი წერს");
  // The emoji fills units 0 and 1, so the first word starts at 2 and ends at 7. On the second line
  // the tab counts as one unit. The capitals are reported as written, although they are checked as
  // small letters.
  EXPECT_EQ(s.Published("file:///a.txt"),
            (std::vector<std::string>{"0:2-7 სახლო", "1:1-6 ᲡᲐᲮᲚᲝ"}));
  s.OpenDocument("file:///a.md", "markdown", "სახლო `სახლო`\n```\nსახლო\n```\n[კაცო](სახლო)");
  EXPECT_EQ(s.Published("file:///a.md"), (std::vector<std::string>{"0:0-5 სახლო", "4:1-5 კაცო"}));
  s.OpenDocument("file:///a.tex", "latex", "\\სახლო{სახლო} % კაცო");
  // The command name at 1 to 6 is skipped though it is misspelt; its argument and the comment
  // after the percent sign are checked.
  EXPECT_EQ(s.Published("file:///a.tex"),
            (std::vector<std::string>{"0:7-12 სახლო", "0:16-20 კაცო"}));
  s.OpenDocument("file:///a.py", "python", "სახლო = 'კაცო'  # სახლო\n");
  // The variable's name at 0 to 5 is code and is left out; the string starts after its quote at 8,
  // and the comment's word after the number sign and a space.
  EXPECT_EQ(s.Published("file:///a.py"),
            (std::vector<std::string>{"0:9-13 კაცო", "0:18-23 სახლო"}));
  // The published version is the document's.
  const Json& last = s.All().back();
  EXPECT_EQ(last.Find("params")->Find("version")->AsNumber(), 1);
}

TEST(LspServer, IncrementalAndFullChanges) {
  LspSession s;
  s.Start();
  s.OpenDocument("file:///c.cpp", "cpp", "// სახლო\nint x; // კაცო\n");
  EXPECT_EQ(s.Published("file:///c.cpp"),
            (std::vector<std::string>{"0:3-8 სახლო", "1:10-14 კაცო"}));
  // Sends all the changes of one call in a single notification, with the version the document has
  // after them.
  const auto change = [&](Json changes, int version) {
    s.Notify(
        "textDocument/didChange",
        Json::Make({{"textDocument", Json::Make({{"uri", "file:///c.cpp"}, {"version", version}})},
                    {"contentChanges", changes}}));
  };
  // სახლო becomes სახლი (one letter replaced), and a line is put before the second.
  change(Json::Array{Json::Make({{"range", RangeOf(0, 7, 8)}, {"text", "ი"}}),
                     Json::Make({{"range", RangeOf(1, 0, 0)}, {"text", "/* სახლო */\n"}})},
         2);
  EXPECT_EQ(s.Published("file:///c.cpp"),
            (std::vector<std::string>{"1:3-8 სახლო", "2:10-14 კაცო"}));
  EXPECT_EQ(s.Server().Document("file:///c.cpp")->Text(),
            "// სახლი\n/* სახლო */\nint x; // კაცო\n");
  // Positions past the end are the end; a reversed range is read from its start.
  change(Json::Array{Json::Make({{"range", RangeOf(9, 0, 4)}, {"text", "// წერილო"}}),
                     Json::Make({{"range", Json::Make({{"start", Pos(1, 11)}, {"end", Pos(0, 0)}})},
                                 {"text", "x"}})},
         3);
  EXPECT_EQ(s.Server().Document("file:///c.cpp")->Text(),
            "// სახლი\n/* სახლო */x\nint x; // კაცო\n// წერილო");
  EXPECT_EQ(s.Published("file:///c.cpp"),
            (std::vector<std::string>{"1:3-8 სახლო", "2:10-14 კაცო", "3:3-9 წერილო"}));
  // A change without a range replaces the whole text.
  change(Json::Array{Json::Make({{"text", "x = \"კაცი\";"}})}, 4);
  // An empty list was published here, which clears the client's old marks; a document with nothing
  // published would read as "none published" instead.
  EXPECT_EQ(s.Published("file:///c.cpp"), std::vector<std::string>{});
  // A change to a document that is not open is reported, not applied.
  const std::vector<Json> logged =
      s.Send(Json::Make({{"jsonrpc", "2.0"},
                         {"method", "textDocument/didChange"},
                         {"params", Json::Make({{"textDocument", Doc("file:///other")},
                                                {"contentChanges", Json::Array{}}})}}));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].Find("method")->AsString(), "window/logMessage");
  s.Notify("textDocument/didClose", Json::Make({{"textDocument", Doc("file:///c.cpp")}}));
  // Closing publishes an empty list too, since the client would otherwise keep showing the last
  // diagnostics of a document the server has dropped.
  EXPECT_EQ(s.Published("file:///c.cpp"), std::vector<std::string>{});
  EXPECT_EQ(s.Server().Document("file:///c.cpp"), nullptr);
}

TEST(LspServer, PulledDiagnosticsAreNotPushed) {
  LspSession s;
  // The second argument holds the client's capabilities. One that announces
  // textDocument/diagnostic asks for diagnostics itself, so the server must not push them as well.
  s.Start(Json(), Json::Make({{"textDocument", Json::Make({{"diagnostic", Json::Object()}})}}));
  s.OpenDocument("file:///p.txt", "plaintext", "კაცო კაცი");
  EXPECT_EQ(s.Published("file:///p.txt"), std::vector<std::string>{"none published"});
  const Json reply =
      s.Request(2, "textDocument/diagnostic", Json::Make({{"textDocument", Doc("file:///p.txt")}}));
  EXPECT_EQ(reply.Find("result")->Find("kind")->AsString(), "full");
  EXPECT_EQ(DiagnosticTexts(*reply.Find("result")->Find("items")),
            std::vector<std::string>{"0:0-4 კაცო"});
}

TEST(LspServer, CodeActionsReplaceOrAddToTheDictionary) {
  LspSession s;
  // The settings stand here without the "zelvorin" section around them; the server takes them in
  // either form, as the changes of settings below show.
  s.Start(Json::Make({{"maxSuggestions", 1}}));
  s.OpenDocument("file:///d.txt", "plaintext", "ok სახლო ᲡᲐᲮᲚᲝ");
  // Returns the array by value, so that it outlives the temporary reply it is read from.
  const auto actions = [&](size_t from, size_t to) {
    return s
        .Request(3, "textDocument/codeAction",
                 Json::Make({{"textDocument", Doc("file:///d.txt")},
                             {"range", RangeOf(0, from, to)},
                             {"context", Json::Make({{"diagnostics", Json::Array{}}})}}))
        .Find("result")
        ->AsArray();
  };
  // The range touches only "ok", which is not reported as misspelt, so there is nothing to offer.
  EXPECT_TRUE(actions(0, 1).empty());
  // A cursor at the word's end still touches it.
  const Json::Array one = actions(8, 8);
  // With maxSuggestions at 1, a word gets one replacement followed by the action that adds it to
  // the dictionary.
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0].Find("title")->AsString(), "Replace with სახლი");
  const Json& edit = one[0].Find("edit")->Find("changes")->Find("file:///d.txt")->AsArray()[0];
  EXPECT_EQ(edit.Find("newText")->AsString(), "სახლი");
  // The edit covers the whole word, 3 to 8, although the request was an empty range at 8.
  EXPECT_EQ(edit.Find("range")->Dump(), RangeOf(0, 3, 8).Dump());
  EXPECT_EQ(one[1].Find("command")->Find("command")->AsString(), "zelvorin.addToDictionary");
  // A replacement keeps the capitals of the word; a range over both words gives both.
  const Json::Array both = actions(0, 14);
  // Two actions for each of the two words, in text order, so index 2 is the replacement for the
  // second word.
  ASSERT_EQ(both.size(), 4u);
  EXPECT_EQ(both[2].Find("title")->AsString(), "Replace with ᲡᲐᲮᲚᲘ");

  // More suggestions once the setting says so; a bad value is reported and ignored.
  s.Notify(
      "workspace/didChangeConfiguration",
      Json::Make({{"settings", Json::Make({{"zelvorin", Json::Make({{"maxSuggestions", 3}})}})}}));
  EXPECT_EQ(s.Server().Settings().MaxSuggestions, 3u);
  // A cursor at the word's start touches it as well. More than two actions means more than one
  // replacement beside the dictionary action.
  EXPECT_GT(actions(3, 3).size(), 2u);
  const std::vector<Json> bad = s.Send(
      Json::Make({{"jsonrpc", "2.0"},
                  {"method", "workspace/didChangeConfiguration"},
                  {"params", Json::Make({{"settings", Json::Make({{"maxSuggestions", -1}})}})}}));
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_EQ(bad[0].Find("method")->AsString(), "window/logMessage");
  // The refused value leaves the earlier setting of 3 in force instead of falling back to a
  // default.
  EXPECT_EQ(s.Server().Settings().MaxSuggestions, 3u);

  // Adding the word saves it in the personal dictionary and withdraws both diagnostics.
  const Json added = s.Request(4, "workspace/executeCommand",
                               Json::Make({{"command", "zelvorin.addToDictionary"},
                                           {"arguments", Json::Array{"ᲡᲐᲮᲚᲝ"}}}));
  EXPECT_TRUE(added.Find("result")->IsNull()) << added.Dump();
  // The file holds the word in the internal Latin coding and in small letters, though it was given
  // in Georgian capitals. That one entry therefore covers both spellings in the document.
  EXPECT_NE(ReadFile(s.Install().File("Custom.dic")).find("saxlo"), std::string::npos);
  EXPECT_EQ(s.Published("file:///d.txt"), std::vector<std::string>{});
  // More than one word, no argument, and an argument that is not a string must all be refused.
  for (const Json& arguments :
       {Json(Json::Array{"two words"}), Json(Json::Array{}), Json(Json::Array{1})}) {
    EXPECT_EQ(ErrorCode(s.Request(
                  5, "workspace/executeCommand",
                  Json::Make({{"command", "zelvorin.addToDictionary"}, {"arguments", arguments}}))),
              -32602);
  }
  // An unknown command is a bad parameter, -32602, because the method workspace/executeCommand
  // itself exists.
  EXPECT_EQ(ErrorCode(s.Request(6, "workspace/executeCommand", Json::Make({{"command", "rm"}}))),
            -32602);
}

TEST(LspServer, HoverShowsTheAnalysis) {
  LspSession s;
  s.Start();
  s.OpenDocument("file:///h.txt", "plaintext", "😀 სახლი სახლო.");
  // Copies the result out of the temporary reply; a null result means that there is no word at the
  // position.
  const auto hover = [&](size_t character) {
    return *s.Request(2, "textDocument/hover",
                      Json::Make({{"textDocument", Doc("file:///h.txt")},
                                  {"position", Pos(0, character)}}))
                .Find("result");
  };
  const Json known = hover(5);
  const std::string text = known.Find("contents")->Find("value")->AsString();
  EXPECT_NE(text.find("სახლი: 1 analysis"), std::string::npos) << text;
  EXPECT_NE(text.find("სახლ-ი"), std::string::npos) << text;
  // The emoji takes units 0 and 1 and the space unit 2, so the word around position 5 spans 3 to
  // 8.
  EXPECT_EQ(known.Find("range")->Dump(), RangeOf(0, 3, 8).Dump());
  const std::string misspelt = hover(9).Find("contents")->Find("value")->AsString();
  EXPECT_NE(misspelt.find("სახლო: no analysis\nmisspelt"), std::string::npos) << misspelt;
  // Inside the emoji, past the end of the line and past the last line there is no word. Each gives
  // a null result and not an error, unlike a hover in a document that is not open.
  EXPECT_TRUE(hover(1).IsNull());
  EXPECT_TRUE(hover(99).IsNull());
  EXPECT_TRUE(
      s.Request(3, "textDocument/hover",
                Json::Make({{"textDocument", Doc("file:///h.txt")}, {"position", Pos(7, 0)}}))
          .Find("result")
          ->IsNull());
}

TEST(LspServer, MostDiagnosticsOfADocument) {
  LspSession s;
  // Here the settings are wrapped in their section name.
  s.Start(Json::Make({{"zelvorin", Json::Make({{"maxDiagnostics", 2}})}}));
  s.OpenDocument("file:///m.txt", "plaintext", "კაცო კაცო\nკაცო");
  // Of three misspellings the first two in text order are kept, and the one on the second line is
  // dropped.
  EXPECT_EQ(s.Published("file:///m.txt"), (std::vector<std::string>{"0:0-4 კაცო", "0:5-9 კაცო"}));
}

}  // namespace
}  // namespace zelvorin::testing
