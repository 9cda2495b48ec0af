// Fuzzes the exported functions as a host calls them: a few calls per input, each to one
// export with arbitrary texts (counted, zero-terminated or NULL) and integers.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/morphology_lexicon.h"
#include "fixture.h"
#include "library/boundary.h"
#include "zelvorin2.h"

namespace {

using zelvorin::testing::Installation;

// The configuration the library loads: ZELVORIN_FUZZ_INI when it is set (the bundled
// installation, say), else a small lexicon written at start, with two font codings.
struct Setup {
  std::unique_ptr<Installation> Fixture;
  std::string IniPath;
  std::string CustomPath;
  std::string CustomSeed;
  long long CustomSeedCount = 0;  // words of the custom dictionary at start
  bool StrictErrors = true;       // a call with valid pointers leaves no error
  // On a full lexicon a distance above 3 returns nearly every word and every stem with
  // every ending: a minute's work under the sanitizers, and nothing new to learn.
  int32_t MaxDistanceCap = INT32_MAX;
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

// Loads the library afresh with the custom dictionary as it was at start, so that the
// additions of earlier inputs do not pile up.
void Reload() {
  Setup& setup = TheSetup();
  zelvorin::testing::WriteFile(setup.CustomPath, setup.CustomSeed);
  ::setenv("ZELVORIN2_INI", setup.IniPath.c_str(), 1);
  zelvorin::library::LoadLibrary();
  if (!zelvorin::library::State().LoadError.empty()) {
    std::fprintf(stderr, "fuzz_exports: the library does not load: %s\n",
                 zelvorin::library::State().LoadError.c_str());
    std::abort();
  }
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_exports: %s (last error \"%s\")\n", what, zelvorin2_last_error());
  std::abort();
}

void Expect(bool ok, const char* what) {
  if (!ok) Fail(what);
}

// A counted text as a host lays it out: the length, the bytes, a zero; the text starts
// at offset 4.
std::string CountedBuffer(const std::string& text) {
  const auto length = static_cast<uint32_t>(text.size());
  std::string buffer(4, '\0');
  std::memcpy(buffer.data(), &length, 4);
  return buffer + text + '\0';
}

// A text argument in either of the host's forms, or NULL.
class Argument {
 public:
  Argument(FuzzedDataProvider& fdp, bool counted) {
    isNull_ = fdp.ConsumeIntegralInRange<int>(0, 15) == 0;
    text_ = fdp.ConsumeRandomLengthString(4096);
    buffer_ = CountedBuffer(text_);
    counted_ = counted;
  }
  const char* Get() const { return isNull_ ? nullptr : buffer_.data() + 4; }
  // The counted length, and what the library sees of the text.
  size_t Length() const { return isNull_ ? 0 : text_.size(); }
  std::string Seen() const {
    if (isNull_) return {};
    return counted_ ? text_ : std::string(text_.c_str());
  }

 private:
  std::string text_;
  std::string buffer_;
  bool isNull_ = false;
  bool counted_ = false;
};

// Small values most of the time, where the settings have their effect; any value else.
int32_t Setting(FuzzedDataProvider& fdp) {
  if (fdp.ConsumeBool()) return fdp.ConsumeIntegralInRange<int32_t>(-3, 12);
  return fdp.ConsumeIntegral<int32_t>();
}

// A suggestion's MaxDistance, within the cap of the installation.
int32_t Distance(FuzzedDataProvider& fdp) {
  return std::min(Setting(fdp), TheSetup().MaxDistanceCap);
}

// Reads the whole of a wide-string result, so that the sanitizers see a short one.
void CheckVariant(const ZVariant& v) {
  Expect(v.vt == ZVARIANT_WIDE_STRING, "a variant result is not a wide string");
  if (v.value == nullptr) return;
  uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<const char*>(v.value) - 4, 4);
  Expect(bytes % 2 == 0 && bytes > 0, "a wide string of odd or zero length");
  uint32_t sum = 0;
  for (uint32_t i = 0; i < bytes / 2; ++i) sum += v.value[i];
  if (sum == 0xFFFFFFFFu) std::abort();  // keeps the reads
  Expect(v.value[bytes / 2] == 0, "a wide string without its zero");
}

void CheckPointer(const char* text) {
  Expect(text != nullptr, "a text-pointer export returned NULL");
  (void)std::strlen(text);
}

void ExpectNoError() {
  if (TheSetup().StrictErrors && *zelvorin2_last_error() != '\0') Fail("an export failed");
}

void CallOne(FuzzedDataProvider& fdp, ZVariant& variant) {
  ZVariant* const result = fdp.ConsumeIntegralInRange<int>(0, 31) == 0 ? nullptr : &variant;
  switch (fdp.ConsumeIntegralInRange<int>(0, 16)) {
    case 0: {
      const Argument text(fdp, true);
      filter_roots1(result, text.Get());
      break;
    }
    case 1:
      chardecode1(fdp.ConsumeIntegral<int32_t>(), Setting(fdp));
      ExpectNoError();
      return;
    case 2:
      charencode1(fdp.ConsumeIntegral<int32_t>(), Setting(fdp));
      ExpectNoError();
      return;
    case 3: {
      const Argument sentence(fdp, true);
      sentence_word(result, sentence.Get(), Setting(fdp));
      break;
    }
    case 4: {
      const int32_t kind = Setting(fdp);
      const Argument sentence(fdp, false);
      CheckPointer(syntax_pchar(kind, sentence.Get()));
      ExpectNoError();
      return;
    }
    case 5:
    case 6: {
      const Argument word(fdp, false);
      const int32_t head = Setting(fdp), prefix = Setting(fdp), distance = Distance(fdp),
                    morphology = Setting(fdp);
      const std::string first = suggest_pchar(word.Get(), head, prefix, distance, morphology);
      ExpectNoError();
      CheckPointer(first.c_str());
      Expect(first == suggestoo(word.Get(), head, prefix, distance, morphology),
             "suggest_pchar and suggestoo differ");
      ExpectNoError();
      return;
    }
    case 7: {
      const Argument name(fdp, false);
      const int32_t zeroTerminated = fontcode1oo(name.Get());
      ExpectNoError();
      if (name.Get() != nullptr && std::strlen(name.Get()) == name.Length()) {
        Expect(zeroTerminated == fontcode1(name.Get()), "fontcode1 and fontcode1oo differ");
      }
      return;
    }
    case 8: {
      const Argument word(fdp, true);
      grammer0(result, word.Get());
      break;
    }
    case 9: {
      const Argument word(fdp, true);
      Expect(AddtoCustomDic1(word.Get()) == 1, "AddtoCustomDic1 did not return 1");
      ExpectNoError();
      Expect(checkw(word.Get(), 0, 0) == 1, "a word just added is not known");
      return;
    }
    case 10:
    case 15: {
      // The same word through both word checks, which agree where the texts do.
      const Argument word(fdp, false);
      const int32_t head = Setting(fdp), analysis = Setting(fdp);
      int32_t verdict = 7;
      const bool noVerdict = fdp.ConsumeIntegralInRange<int>(0, 31) == 0;
      mychange1(word.Get(), head, noVerdict ? nullptr : &verdict, analysis);
      if (noVerdict) return;
      ExpectNoError();
      Expect(verdict == 1 || verdict == -1, "mychange1 wrote neither 1 nor -1");
      const std::string seen = word.Seen();
      const std::string counted = CountedBuffer(seen);
      const int32_t checked =
          checkw(word.Get() == nullptr ? nullptr : counted.data() + 4, head, analysis);
      ExpectNoError();
      Expect(checked == (verdict == 1 ? 1 : 0), "checkw and mychange1 differ");
      return;
    }
    case 11:
      charconvert1(fdp.ConsumeIntegral<int32_t>(), Setting(fdp), Setting(fdp));
      ExpectNoError();
      return;
    case 12: {
      const Argument text(fdp, true);
      remove_hyp1(result, text.Get());
      break;
    }
    case 13: {
      const Argument text(fdp, true);
      geohyp1(result, text.Get());
      break;
    }
    case 14: {
      const Argument name(fdp, true);
      fontcode1(name.Get());
      ExpectNoError();
      return;
    }
    case 16: {
      const Argument word(fdp, true);
      const int32_t head = Setting(fdp), prefix = Setting(fdp), distance = Distance(fdp),
                    morphology = Setting(fdp);
      suggest(result, word.Get(), head, prefix, distance, morphology);
      break;
    }
  }
  // A variant export: fails without a variant, else delivers a wide string.
  if (result == nullptr) {
    Expect(*zelvorin2_last_error() != '\0', "a variant export without a variant succeeded");
    return;
  }
  ExpectNoError();
  if (*zelvorin2_last_error() == '\0') CheckVariant(variant);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Setup& setup = TheSetup();
  if (const char* ini = std::getenv("ZELVORIN_FUZZ_INI"); ini != nullptr && *ini != '\0') {
    setup.IniPath = ini;
    setup.StrictErrors = std::getenv("ZELVORIN_FUZZ_LAX") == nullptr;
    setup.MaxDistanceCap = 3;
    const auto engine = zelvorin::TGeorgian::FromConfigFile(ini);
    setup.CustomPath = engine->CustomDictionaryPath();
    setup.CustomSeed = zelvorin::testing::ReadFile(setup.CustomPath);
  } else {
    zelvorin::testing::InstallationOptions options;
    options.CustomDictionary = "abgda\r\nsaxlebi\r\nwerili\r\n";
    options.ExtraIni =
        "[FontsClassCounts]\nb=2\n[FontsClass=b]\nf1=Sylfaen\nf2=Arial\n"
        "[CodesClass=b]\nb1=0x10D0\nb2=0x10D1\nb3=4305\nb34=44\n";
    setup.Fixture = std::make_unique<Installation>(zelvorin::testing::MorphologyLexicon(), options);
    setup.IniPath = setup.Fixture->IniPath();
    setup.CustomPath = setup.Fixture->File("Custom.dic");
    setup.CustomSeed = options.CustomDictionary;
  }
  Reload();
  setup.CustomSeedCount = zelvorin::library::State().Engine->CustomWords.Count();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider fdp(data, size);
  ZVariant variant{};
  for (int call = 0; call < 4 && fdp.remaining_bytes() > 0; ++call) CallOne(fdp, variant);
  zelvorin2_variant_clear(&variant);
  // Each addition rewrites the custom dictionary; start again before it grows large.
  if (zelvorin::library::State().Engine->CustomWords.Count() > TheSetup().CustomSeedCount + 64) {
    Reload();
  }
  return 0;
}
