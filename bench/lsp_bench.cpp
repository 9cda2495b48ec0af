// The language server on the bundled lexicon: the diagnostics of a 100 KB document after
// a change, once its words have been checked the first time, and a document of 10 MB
// opened, changed and checked.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/georgian.h"
#include "lsp/json.h"
#include "lsp/server.h"
#include "text/utf8.h"

namespace zelvorin {
namespace {

using lsp::Json;

std::string BundledLexiconIni() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::filesystem::path ini = exe.parent_path().parent_path() / "share/zelvorin2/Geo.ini";
  return std::filesystem::exists(ini) ? ini.string() : std::string();
}

// Text of about the given size: words of the lexicon in lines of ten, one in thirty with
// two neighbouring letters swapped, so that it has misspellings to report.
std::string Document(const TGeorgian& engine, const TextCodec& codec, size_t bytes) {
  std::mt19937 random(5);
  const std::vector<std::string>& words = engine.Words.Items;
  std::string text;
  for (size_t n = 1; text.size() < bytes; ++n) {
    std::string word = words[random() % words.size()];
    if (random() % 30 == 0 && word.size() > 3) std::swap(word[1], word[2]);
    text += codec.Output(word);
    text += n % 10 == 0 ? '\n' : ' ';
  }
  return text;
}

struct Server {
  std::unique_ptr<TGeorgian> engine;
  std::unique_ptr<TextCodec> codec;
  std::unique_ptr<lsp::LanguageServer> server;
  std::vector<std::string> out;

  explicit Server(const std::string& ini)
      : engine(TGeorgian::FromConfigFile(ini)),
        codec(std::make_unique<TextCodec>(engine->Config(), false)),
        server(std::make_unique<lsp::LanguageServer>(*engine, *codec)) {
    // A client that asks for diagnostics itself.
    Send(Json::Make(
        {{"jsonrpc", "2.0"},
         {"id", 1},
         {"method", "initialize"},
         {"params",
          Json::Make(
              {{"capabilities",
                Json::Make({{"textDocument", Json::Make({{"diagnostic", Json::Object()}})}})}})}}));
  }
  void Send(const Json& message) {
    out.clear();
    server->Handle(message.Dump(), out);
  }
  void Open(const std::string& text) {
    Send(
        Json::Make({{"jsonrpc", "2.0"},
                    {"method", "textDocument/didOpen"},
                    {"params", Json::Make({{"textDocument", Json::Make({{"uri", "file:///d.txt"},
                                                                        {"languageId", "plaintext"},
                                                                        {"version", 1},
                                                                        {"text", text}})}})}}));
  }
  // Types one letter at the start of the second line, as a client sends it.
  void Change(int version) {
    const Json at = Json::Make({{"line", 1}, {"character", 0}});
    Send(Json::Make(
        {{"jsonrpc", "2.0"},
         {"method", "textDocument/didChange"},
         {"params",
          Json::Make(
              {{"textDocument", Json::Make({{"uri", "file:///d.txt"}, {"version", version}})},
               {"contentChanges",
                Json::Array{Json::Make(
                    {{"range", Json::Make({{"start", at}, {"end", at}})}, {"text", "ა"}})}}})}}));
  }
  size_t Diagnostics() {
    Send(Json::Make(
        {{"jsonrpc", "2.0"},
         {"id", 2},
         {"method", "textDocument/diagnostic"},
         {"params", Json::Make({{"textDocument", Json::Make({{"uri", "file:///d.txt"}})}})}}));
    return out.empty() ? 0 : out[0].size();
  }
};

void BM_LspDiagnostics100KB(benchmark::State& state) {
  const std::string ini = BundledLexiconIni();
  if (ini.empty()) {
    state.SkipWithError("no bundled lexicon beside the benchmark");
    return;
  }
  Server s(ini);
  s.Open(Document(*s.engine, *s.codec, 100 * 1024));
  s.Diagnostics();  // the first: every word checked once
  int version = 2;
  size_t reply = 0;
  for (auto _ : state) {
    s.Change(version++);
    reply = s.Diagnostics();
  }
  state.counters["reply_KB"] = static_cast<double>(reply) / 1024.0;
  state.counters["misspelt"] = static_cast<double>(s.server->Misspellings("file:///d.txt").size());
}
BENCHMARK(BM_LspDiagnostics100KB)->Unit(benchmark::kMillisecond);

void BM_LspDocument10MB(benchmark::State& state) {
  const std::string ini = BundledLexiconIni();
  if (ini.empty()) {
    state.SkipWithError("no bundled lexicon beside the benchmark");
    return;
  }
  Server s(ini);
  const std::string text = Document(*s.engine, *s.codec, 10 * 1024 * 1024);
  int version = 2;
  for (auto _ : state) {
    s.Open(text);
    s.Change(version++);
    benchmark::DoNotOptimize(s.Diagnostics());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["document_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_LspDocument10MB)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace zelvorin
