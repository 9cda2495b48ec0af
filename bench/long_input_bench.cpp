// No input hangs: every export called with a text of one megabyte, through the shared
// library loaded as a host loads it, over a copy of the bundled installation. Each
// figure is one call; the goal is that the longest stays under a second.
#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "library_host.h"

namespace zelvorin {
namespace {

using testing::CountedText;
using testing::LoadedLibrary;

// Registers one benchmark for each pair of export and input kind during static initialisation,
// then makes a single call in each. Exports holds the calls, Input the texts and TheHost the
// loaded library; the library and the texts are built on first use, before the timed loop starts.
// The library stays loaded between benchmarks, so what one call changes in it is still there for
// the next. The vector in Input, kKinds and the loop in kRegistered must agree on the same four
// kinds in the same order.
constexpr size_t kInputBytes = 1 << 20;

// The library over a copy of the bundled installation, so that additions to the custom
// dictionary do not change the build tree.
struct Host {
  Host() {
    const std::filesystem::path bundled = std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2";
    for (const char* file : {"Geo.ini", "geo.bin"}) {
      std::filesystem::copy_file(bundled / file, dir.Path() / file);
    }
    testing::WriteFile(dir.File("Custom.dic"), "");
    library = std::make_unique<LoadedLibrary>(dir.File("Geo.ini"));
  }
  // Declared before library so that it is destroyed after it: the library is released while its
  // directory still exists.
  testing::TempDir dir;
  std::unique_ptr<LoadedLibrary> library;
};

Host& TheHost() {
  static Host host;
  return host;
}

// The inputs: one word of letters, a lexicon form repeated without a break, words
// between blanks, and random bytes other than zero.
std::string Input(int kind) {
  static const std::vector<std::string> inputs = [] {
    const std::string letters = "abgdevzTiklmnopJrstufqRySCcZwWxjh";
    std::vector<std::string> all(4);
    // The fixed seed and the plain remainders below give the same texts in each run, as the C++
    // standard lays down the output of mt19937.
    std::mt19937 random(1);
    // 7 and 33 have no common factor, so the steps visit all 33 letters before they repeat: 0, 7,
    // 14, 21, 28, 2 gives aTpqwg.
    for (size_t i = 0; all[0].size() < kInputBytes; ++i) all[0] += letters[(i * 7) % 33];
    while (all[1].size() < kInputBytes) all[1] += "saxlebisTvis";
    const char* words[] = {"deda", "wers", "saxlis", "kompiuterebs", "megobrebi", "Tbilisi"};
    while (all[2].size() < kInputBytes) all[2] += std::string(words[random() % 6]) + " ";
    while (all[3].size() < kInputBytes) all[3] += static_cast<char>(1 + random() % 255);
    // The loops over whole words can overshoot: 87,382 copies of the 12-letter form make 1,048,584
    // bytes, so 8 are cut and that text ends in saxl.
    for (std::string& s : all) s.resize(kInputBytes);
    return all;
  }();
  return inputs[static_cast<size_t>(kind)];
}

const char* const kKinds[] = {"letters", "form", "words", "bytes"};

// One export's call on a text, zero-terminated (z) or counted (c).
struct Export {
  // Serves only as part of the benchmark's name; the symbol is looked up by the string inside
  // call, so syntax_pchar can stand in the table twice.
  const char* name;
  // Takes the library as an argument, so the table can be built during static initialisation
  // without loading it.
  std::function<void(const LoadedLibrary&, const std::string&)> call;
};

std::vector<Export> Exports() {
  using Variant = ZVariant*(ZVariant*, const char*);
  const auto variant = [](const char* name) {
    return [name](const LoadedLibrary& lib, const std::string& text) {
      ZVariant v{};
      // The CountedText temporary lives to the end of this full expression, so it outlasts the
      // call that reads it.
      lib.Get<Variant>(name)(&v, CountedText(text).Get());
      // The library that filled the variant also clears it, and the time of that is part of the
      // figure.
      lib.Get<void(ZVariant*)>("zelvorin2_variant_clear")(&v);
    };
  };
  using Suggestion = const char*(const char*, int32_t, int32_t, int32_t, int32_t);
  const auto pointerSuggestion = [](const char* name) {
    return [name](const LoadedLibrary& lib, const std::string& text) {
      lib.Get<Suggestion>(name)(text.c_str(), 1, 0, INT32_MAX, 1);
    };
  };
  return {
      {"filter_roots1", variant("filter_roots1")},
      {"chardecode1",
       [](const LoadedLibrary& lib, const std::string& text) {
         // Takes numbers, not a text: it gets the length, 1,048,576 for each kind, so its four
         // benchmarks make the same call.
         lib.Get<int32_t(int32_t, int32_t)>("chardecode1")(static_cast<int32_t>(text.size()), 1);
       }},
      {"charencode1",
       [](const LoadedLibrary& lib, const std::string& text) {
         lib.Get<int32_t(int32_t, int32_t)>("charencode1")(text[0], INT32_MAX);
       }},
      {"sentence_word",
       [](const LoadedLibrary& lib, const std::string& text) {
         ZVariant v{};
         lib.Get<ZVariant*(ZVariant*, const char*, int32_t)>("sentence_word")(
             &v, CountedText(text).Get(), 100000);
         lib.Get<void(ZVariant*)>("zelvorin2_variant_clear")(&v);
       }},
      {"syntax_pchar 1",
       [](const LoadedLibrary& lib, const std::string& text) {
         lib.Get<const char*(int32_t, const char*)>("syntax_pchar")(1, text.c_str());
       }},
      {"syntax_pchar 2",
       [](const LoadedLibrary& lib, const std::string& text) {
         lib.Get<const char*(int32_t, const char*)>("syntax_pchar")(2, text.c_str());
       }},
      {"suggestoo", pointerSuggestion("suggestoo")},
      {"suggest_pchar", pointerSuggestion("suggest_pchar")},
      {"fontcode1oo",
       [](const LoadedLibrary& lib, const std::string& text) {
         lib.Get<int32_t(const char*)>("fontcode1oo")(text.c_str());
       }},
      {"grammer0", variant("grammer0")},
      {"AddtoCustomDic1",
       [](const LoadedLibrary& lib, const std::string& text) {
         lib.Get<int32_t(const char*)>("AddtoCustomDic1")(CountedText(text).Get());
       }},
      {"mychange1",
       [](const LoadedLibrary& lib, const std::string& text) {
         int32_t verdict = 0;
         lib.Get<void(const char*, int32_t, int32_t*, int32_t)>("mychange1")(text.c_str(), 1,
                                                                             &verdict, 1);
       }},
      {"charconvert1",
       [](const LoadedLibrary& lib, const std::string& text) {
         lib.Get<int32_t(int32_t, int32_t, int32_t)>("charconvert1")(text[0], 1, 2);
       }},
      {"remove_hyp1", variant("remove_hyp1")},
      {"geohyp1", variant("geohyp1")},
      {"fontcode1",
       [](const LoadedLibrary& lib, const std::string& text) {
         lib.Get<int32_t(const char*)>("fontcode1")(CountedText(text).Get());
       }},
      {"checkw",
       [](const LoadedLibrary& lib, const std::string& text) {
         lib.Get<int32_t(const char*, int32_t, int32_t)>("checkw")(CountedText(text).Get(), 1, 1);
       }},
      {"suggest",
       [](const LoadedLibrary& lib, const std::string& text) {
         ZVariant v{};
         lib.Get<ZVariant*(ZVariant*, const char*, int32_t, int32_t, int32_t, int32_t)>("suggest")(
             &v, CountedText(text).Get(), 1, 0, INT32_MAX, 1);
         lib.Get<void(ZVariant*)>("zelvorin2_variant_clear")(&v);
       }},
  };
}

void BM_LongInput(benchmark::State& state, size_t exportIndex, int kind) {
  const Host& host = TheHost();
  const Export e = Exports()[exportIndex];
  const std::string text = Input(kind);
  for (auto _ : state) e.call(*host.library, text);
  // An error text that the library holds after the call becomes the label, so that it can be seen
  // beside the time.
  if (*host.library->LastError() != '\0') state.SetLabel(host.library->LastError());
}

// The initialiser does the registering, which has to happen before the benchmarks are run; 18
// calls and four kinds give 72 names such as BM_LongInput/checkw/bytes.
const bool kRegistered = [] {
  const std::vector<Export> all = Exports();
  for (size_t e = 0; e < all.size(); ++e) {
    for (int kind = 0; kind < 4; ++kind) {
      benchmark::RegisterBenchmark(
          (std::string("BM_LongInput/") + all[e].name + "/" + kKinds[kind]).c_str(),
          [e, kind](benchmark::State& state) { BM_LongInput(state, e, kind); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace zelvorin
