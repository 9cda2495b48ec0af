// zelvorin lsp as an editor runs it: the binary over pipes, and Neovim's own client.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "cli/run_tool.h"
#include "lsp/framing.h"
#include "lsp/json.h"

namespace zelvorin::testing {
namespace {

using lsp::Json;

// The server in a child process, spoken to through two named pipes.
class ServerProcess {
 public:
  // Both pipes must exist before the child starts, because it is given their names and opens them
  // itself. Opening a named pipe for one direction blocks until the other side opens it too.
  explicit ServerProcess(const ToolSetup& tool) {
    mkfifo(dir_.File("in").c_str(), 0600);
    mkfifo(dir_.File("out").c_str(), 0600);
    pid_ = StartProgram(ZELVORIN_CLI_PATH, {"--config", tool.Install().IniPath(), "lsp"},
                        {dir_.File("in"), dir_.File("out"), dir_.File("err")}, tool.Environment());
    // In the order the child opens them, so that neither side waits for ever.
    in_ = open(dir_.File("in").c_str(), O_WRONLY);
    out_ = open(dir_.File("out").c_str(), O_RDONLY);
  }
  // Also ends the server when a failed assertion leaves the test early. Once Wait has collected
  // the child, its process number may belong to another process, so waited_ keeps the kill away
  // from it.
  ~ServerProcess() {
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // A pipe may take only part of the bytes, so the loop goes on from where the last write stopped.
  // A failed assertion here returns from Write only, not from the test that called it.
  void Write(const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t n = write(in_, bytes.data() + done, bytes.size() - done);
      ASSERT_GT(n, 0);
      done += static_cast<size_t>(n);
    }
  }
  void Send(const Json& message) { Write(lsp::FrameMessage(message.Dump())); }

  // The next message, or null after ten seconds without one.
  Json Next() {
    // One deadline covers the whole message, so a server that sends a few bytes at a time cannot
    // extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (true) {
      // The reader is asked before the pipe is polled: one read can bring several messages, and
      // polling first would wait for bytes that are already here.
      if (auto frame = reader_.Next()) return Json::Parse(frame->Body);
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd p{out_, POLLIN, 0};
      if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
      char block[4096];
      const ssize_t n = read(out_, block, sizeof block);
      // End of file and a read error give the same null message as a timeout.
      if (n <= 0) return {};
      reader_.Append(std::string_view(block, static_cast<size_t>(n)));
    }
  }
  // The next message with this method, or the response with this id.
  Json NextOf(const std::string& method, int id = -1) {
    // Messages that do not match are dropped, so a test must ask for them in the order the server
    // sends them. A response is known by having no method; callers that want one pass "" as the
    // method and its id. The ten seconds start anew with each message.
    for (Json m = Next(); !m.IsNull(); m = Next()) {
      const Json* name = m.Find("method");
      const Json* replyId = m.Find("id");
      if (name != nullptr && name->AsString() == method) return m;
      if (name == nullptr && replyId != nullptr && replyId->IsNumber() && replyId->AsNumber() == id)
        return m;
    }
    return {};
  }
  // Closing the input gives a server that is still reading its end of file. The wait itself has no
  // time limit. A child ended by a signal gives -1, which no exit status can equal.
  int Wait() {
    close(in_);
    in_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  TempDir dir_;
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  bool waited_ = false;
  lsp::MessageReader reader_;
};

// An id of 0 stands for a notification and is left out of the message, so a request needs another
// number.
Json Message(const std::string& method, Json params, int id = 0) {
  Json m = Json::Make({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
  if (id != 0) m.Set("id", id);
  return m;
}

TEST(LspBinary, ASessionOverPipes) {
  ToolSetup tool;
  ServerProcess server(tool);
  // Bytes that frame nothing are answered, and the session goes on.
  server.Write("Content-Length: zwei\r\n\r\n");
  const Json framing = server.Next();
  ASSERT_FALSE(framing.IsNull());
  // -32700 is the JSON-RPC code for a parse error.
  EXPECT_EQ(framing.Find("error")->Find("code")->AsNumber(), -32700);
  server.Send(Message("initialize", Json::Make({{"capabilities", Json::Object()}}), 1));
  EXPECT_NE(server.NextOf("", 1).Find("result"), nullptr);
  server.Send(Message("initialized", Json::Object()));
  server.Send(Message("textDocument/didOpen",
                      Json::Make({{"textDocument", Json::Make({{"uri", "file:///x.txt"},
                                                               {"languageId", "plaintext"},
                                                               {"version", 1},
                                                               {"text", "სახლო კაცი"}})}})));
  const Json published = server.NextOf("textDocument/publishDiagnostics");
  ASSERT_FALSE(published.IsNull());
  // Only the first word is misspelt; the second is the one the change below leaves as the whole
  // text, with no diagnostics.
  EXPECT_EQ(published.Find("params")->Find("diagnostics")->AsArray().size(), 1u);
  // A message in two writes is one message.
  const std::string change = lsp::FrameMessage(
      Message("textDocument/didChange",
              Json::Make({{"textDocument", Json::Make({{"uri", "file:///x.txt"}, {"version", 2}})},
                          {"contentChanges", Json::Array{Json::Make({{"text", "კაცი"}})}}}))
          .Dump());
  server.Write(change.substr(0, 30));
  // The pause gives the server time to read the first 30 bytes alone; without it one read could
  // return both pieces.
  usleep(20000);
  server.Write(change.substr(30));
  const Json cleared = server.NextOf("textDocument/publishDiagnostics");
  ASSERT_FALSE(cleared.IsNull());
  EXPECT_TRUE(cleared.Find("params")->Find("diagnostics")->AsArray().empty());
  // The word added goes to the tool's personal dictionary.
  server.Send(Message(
      "workspace/executeCommand",
      Json::Make({{"command", "zelvorin.addToDictionary"}, {"arguments", Json::Array{"სახლო"}}}),
      3));
  // The result must be there and hold null: Find gives a null pointer only for a missing key.
  EXPECT_TRUE(server.NextOf("", 3).Find("result")->IsNull());
  EXPECT_NE(ReadFile(tool.DictionaryPath()).find("სახლო\n"), std::string::npos);
  server.Send(Message("shutdown", Json(), 2));
  EXPECT_TRUE(server.NextOf("", 2).Find("result")->IsNull());
  server.Send(Message("exit", Json()));
  EXPECT_EQ(server.Wait(), 0);
}

// The counterpart of the session above, which ends with shutdown and exit and gives status 0. Here
// the input just closes after the reply to initialize, and the status must be 1.
TEST(LspBinary, EndOfInputWithoutShutdownFails) {
  ToolSetup tool;
  ServerProcess server(tool);
  server.Send(Message("initialize", Json::Make({{"capabilities", Json::Object()}}), 1));
  EXPECT_FALSE(server.NextOf("", 1).IsNull());
  EXPECT_EQ(server.Wait(), 1);
}

// The Neovim on PATH, or empty.
std::string FindNeovim() {
  const char* path = std::getenv("PATH");
  std::string_view rest = path == nullptr ? "" : path;
  while (!rest.empty()) {
    // For "/a:/b" the first round tries /a/nvim and leaves "/b"; the second finds no colon, takes
    // all that is left and ends the loop. An empty entry gives the relative path nvim, looked up
    // in the current directory.
    const size_t colon = rest.find(':');
    const std::filesystem::path candidate =
        std::filesystem::path(std::string(rest.substr(0, colon))) / "nvim";
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
  }
  return {};
}

TEST(LspNeovim, TheBuiltInClientShowsAndUpdatesDiagnostics) {
  const std::string nvim = FindNeovim();
  if (nvim.empty()) GTEST_SKIP() << "nvim is not installed";
  ToolSetup tool;
  TempDir work;
  WriteFile(work.File("note.md"), "# სახლო\n\nკაცი `კაცო` სახლი კაცო.\n");
  WriteFile(work.File("client.lua"), ReadFile(ZELVORIN_SOURCE_DIR "/tests/lsp/nvim_client.lua"));
  setenv("ZELVORIN_LSP_COMMAND", ZELVORIN_CLI_PATH, 1);
  setenv("ZELVORIN_LSP_CONFIG", tool.Install().IniPath().c_str(), 1);
  setenv("ZELVORIN_LSP_RESULT", work.File("result.txt").c_str(), 1);
  // The timeout turns a hanging editor into a failing status after 120 seconds. The options keep
  // the user's own configuration, saved state and swap files out of the run.
  const ToolRun run = RunProgram("/usr/bin/timeout",
                                 {"120", nvim, "--headless", "-u", "NONE", "-i", "NONE", "-n", "-c",
                                  "luafile " + work.File("client.lua"), work.File("note.md")},
                                 "", tool.Environment(), work.Path().string());
  ASSERT_EQ(run.Status, 0) << run.Out << run.Err << ReadFile(work.File("result.txt"));
  // Columns are the bytes Neovim counts, converted from the server's UTF-16 positions.
  EXPECT_EQ(ReadFile(work.File("result.txt")),
            "opened\n"
            "0:2-17 Misspelt word: სახლო\n"
            "2:44-56 Misspelt word: კაცო\n"
            "changed\n"
            "0:2-17 Misspelt word: სახლო\n"
            "2:0-12 Misspelt word: კაცო\n");
}

}  // namespace
}  // namespace zelvorin::testing
