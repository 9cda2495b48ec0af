// The exported functions: each copies its arguments, filters a word where the boundary
// asks for it, calls one operation and delivers the result.
#include "library/boundary.h"
#include "library/wide_string.h"
#include "text/errors.h"
#include "text/hyphenation.h"
#include "zelvorin2.h"

using zelvorin::TGeoList;
using zelvorin::TGeorgian;
using zelvorin::library::CountedText;
using zelvorin::library::Filtered;
using zelvorin::library::Guarded;
using zelvorin::library::ZeroTerminatedText;

namespace {

// A variant export: stores the text in *result and returns result; a null result
// variant has nowhere to receive the text and fails the call.
template <class Body>
ZVariant* DeliverVariant(ZVariant* result, Body&& body) {
  // The failure value is result itself, so a failed call returns the same pointer with the variant
  // untouched; the caller tells failure from success by zelvorin2_last_error.
  return Guarded<ZVariant*>(result, [&](TGeorgian& engine) -> ZVariant* {
    // Thrown inside the guarded body so that the message is kept for the thread; the call then
    // returns the null pointer it was given.
    if (result == nullptr) throw zelvorin::Error("No result variant was given");
    // The body finishes its text before the variant is touched, so an error in the engine leaves
    // the string of an earlier call in place.
    zelvorin::library::SetVariantText(*result, body(engine));
    return result;
  });
}

// What a failed pointer export hands back: the thread's previous text.
const char* PreviousText() noexcept {
  // A thread's first call allocates its results and may throw, which must not escape a noexcept
  // function.
  try {
    return zelvorin::library::ThisThread().TextResult.c_str();
  } catch (...) {
    // A literal outlives the call, so the pointer is usable even when the thread has no results.
    return "";
  }
}

// A suggestion request through a pointer export: the word as given, not filtered.
const char* SuggestionText(const char* word, int32_t useEndingHeadB, int32_t prefixLength,
                           int32_t maxDistance, int32_t useMorphology) {
  // Taken before the guarded call, which needs its failure value up front. It holds on failure
  // because TextResult is replaced only by DeliverText, the last step of the body.
  const char* previous = PreviousText();
  return Guarded<const char*>(previous, [&](TGeorgian& engine) {
    return zelvorin::library::DeliverText(engine.Suggest(ZeroTerminatedText(word), useEndingHeadB,
                                                         prefixLength, maxDistance, useMorphology));
  });
}

}  // namespace

extern "C" {

// Not guarded: strings can be released after a failed load too, and the last error stays as it
// was.
ZELVORIN2_API void zelvorin2_free_bstr(uint16_t* s) { zelvorin::library::FreeWideString(s); }

ZELVORIN2_API void zelvorin2_variant_clear(ZVariant* v) {
  if (v != nullptr) zelvorin::library::ClearVariant(*v);
}

ZELVORIN2_API const char* zelvorin2_last_error(void) {
  try {
    // Read without Guarded, which would clear the very message asked for.
    return zelvorin::library::ThisThread().LastError.c_str();
  } catch (...) {
    return "Out of memory";
  }
}

ZELVORIN2_API int32_t chardecode1(int32_t letter, int32_t codeClass) {
  // 0 is both "no such character" and the failure value; only zelvorin2_last_error tells them
  // apart.
  return Guarded<int32_t>(
      0, [&](TGeorgian& engine) { return engine.Config().LetterToChar(letter, codeClass); });
}

ZELVORIN2_API int32_t charencode1(int32_t code, int32_t codeClass) {
  return Guarded<int32_t>(
      0, [&](TGeorgian& engine) { return engine.Config().CharToLetter(code, codeClass); });
}

ZELVORIN2_API int32_t charconvert1(int32_t code, int32_t fromClass, int32_t toClass) {
  return Guarded<int32_t>(
      0, [&](TGeorgian& engine) { return engine.Config().ConvertChar(code, fromClass, toClass); });
}

ZELVORIN2_API int32_t fontcode1(const char* fontName) {
  return Guarded<int32_t>(
      0, [&](TGeorgian& engine) { return engine.Config().FontCodeClass(CountedText(fontName)); });
}

ZELVORIN2_API int32_t fontcode1oo(const char* fontName) {
  return Guarded<int32_t>(0, [&](TGeorgian& engine) {
    return engine.Config().FontCodeClass(ZeroTerminatedText(fontName));
  });
}

ZELVORIN2_API ZVariant* sentence_word(ZVariant* result, const char* sentence, int32_t index) {
  return DeliverVariant(result, [&](TGeorgian&) {
    TGeoList words;
    // Not passed through Filtered, which would stop at the first separator and leave one word at
    // most.
    const std::string_view text = CountedText(sentence);
    words.Line.reserve(text.size() + 1);  // the comma SplitSentence adds
    words.Line = text;
    // Splits Line into Items. With two words, index 2 or -1 gives the empty text; the test for a
    // negative index comes before the cast, which would turn it into a huge position.
    zelvorin::SplitSentence(words);
    // The word leaves the list, which goes before the wide string is made.
    return index >= 0 && index < words.Count() ? std::move(words.Items[static_cast<size_t>(index)])
                                               : std::string();
  });
}

ZELVORIN2_API int32_t checkw(const char* word, int32_t useEndingHeadB, int32_t allowAnalysis) {
  return Guarded<int32_t>(0, [&](TGeorgian& engine) {
    // The view points into the caller's bytes and is used only during this call.
    const std::string_view clean = Filtered(engine, CountedText(word));
    return engine.CheckWord(clean, useEndingHeadB, allowAnalysis) ? 1 : 0;
  });
}

ZELVORIN2_API void mychange1(const char* word, int32_t useEndingHeadB, int32_t* verdict,
                             int32_t allowAnalysis) {
  // Guarded needs a value to return, so the body yields a 0 that is dropped; the outcome travels
  // through verdict, which stays unwritten on failure.
  Guarded<int>(0, [&](TGeorgian& engine) {
    if (verdict == nullptr) throw zelvorin::Error("No verdict was given");
    const std::string_view clean = Filtered(engine, ZeroTerminatedText(word));
    *verdict = engine.CheckWord(clean, useEndingHeadB, allowAnalysis) ? 1 : -1;
    return 0;
  });
}

ZELVORIN2_API int32_t AddtoCustomDic1(const char* word) {
  return Guarded<int32_t>(0, [&](TGeorgian& engine) {
    // An error while adding or saving leaves by exception, so 1 is reached only when both went
    // through.
    engine.AddCustomWord(Filtered(engine, CountedText(word)));
    return 1;
  });
}

ZELVORIN2_API ZVariant* grammer0(ZVariant* result, const char* word) {
  return DeliverVariant(result, [&](TGeorgian& engine) {
    return engine.DescribeWord(Filtered(engine, CountedText(word)));
  });
}

ZELVORIN2_API const char* syntax_pchar(int32_t kind, const char* sentence) {
  const char* previous = PreviousText();
  return Guarded<const char*>(previous, [&](TGeorgian& engine) {
    // The sentence goes in whole, since Filtered would end it at the first blank.
    return zelvorin::library::DeliverText(engine.CheckSentence(kind, ZeroTerminatedText(sentence)));
  });
}

ZELVORIN2_API ZVariant* suggest(ZVariant* result, const char* word, int32_t useEndingHeadB,
                                int32_t prefixLength, int32_t maxDistance, int32_t useMorphology) {
  return DeliverVariant(result, [&](TGeorgian& engine) {
    // Filtered here, unlike in SuggestionText: "gza da" is looked up as "gza", while the pointer
    // exports pass all six characters.
    return engine.Suggest(Filtered(engine, CountedText(word)), useEndingHeadB, prefixLength,
                          maxDistance, useMorphology);
  });
}

ZELVORIN2_API const char* suggest_pchar(const char* word, int32_t useEndingHeadB,
                                        int32_t prefixLength, int32_t maxDistance,
                                        int32_t useMorphology) {
  return SuggestionText(word, useEndingHeadB, prefixLength, maxDistance, useMorphology);
}

ZELVORIN2_API const char* suggestoo(const char* word, int32_t useEndingHeadB, int32_t prefixLength,
                                    int32_t maxDistance, int32_t useMorphology) {
  return SuggestionText(word, useEndingHeadB, prefixLength, maxDistance, useMorphology);
}

ZELVORIN2_API ZVariant* geohyp1(ZVariant* result, const char* text) {
  return DeliverVariant(result, [&](TGeorgian& engine) {
    // Filtered lets hyphenation marks through, so a word that already carries them arrives whole
    // instead of being cut at the first one.
    return zelvorin::HyphenateText(Filtered(engine, CountedText(text)));
  });
}

ZELVORIN2_API ZVariant* remove_hyp1(ZVariant* result, const char* text) {
  return DeliverVariant(result, [&](TGeorgian& engine) {
    return zelvorin::RemoveHyphens(Filtered(engine, CountedText(text)));
  });
}

ZELVORIN2_API ZVariant* filter_roots1(ZVariant* result, const char* text) {
  // Unfiltered because the commas separate search texts: "a,b" would otherwise shrink to "a".
  return DeliverVariant(result,
                        [&](TGeorgian& engine) { return engine.FilterRoots(CountedText(text)); });
}

}  // extern "C"
