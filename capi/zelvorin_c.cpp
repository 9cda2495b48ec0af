// The C interface: each function converts its arguments, calls one Speller operation and
// converts the result into memory the caller frees; no exception leaves it.
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "api/speller.h"
#include "zelvorin/zelvorin.h"

// Wraps a Speller in a handle that C code gets from zv_open and gives back to zv_close. Text comes
// in as a pointer with a length and needs no terminating zero. Results are separate malloc copies,
// so they outlive the handle: single strings go to zv_free, lists to zv_free_list. A null handle
// or an exception gives the function's failure value, which is -1 for zv_check, 0 for zv_add_word
// and NULL for those that return pointers; only zv_open also gives a message.
struct zv_speller {
  explicit zv_speller(const zelvorin::SpellerOptions& options) : Speller(options) {}
  zelvorin::Speller Speller;
};

namespace {

// A copy in memory of malloc, for zv_free; NULL when there is none.
char* CopyOut(std::string_view text) noexcept {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

char** CopyOut(const std::vector<std::string>& texts) noexcept {
  // calloc makes the list end in NULL from the start. If the second of three copies fails, it
  // holds one string and then NULLs, so zv_free_list frees just what was made. No texts give a
  // list with only the NULL, which differs from the NULL of a failure.
  char** list = static_cast<char**>(std::calloc(texts.size() + 1, sizeof(char*)));
  if (list == nullptr) return nullptr;
  for (size_t i = 0; i < texts.size(); ++i) {
    list[i] = CopyOut(texts[i]);
    if (list[i] == nullptr) {
      zv_free_list(list);
      return nullptr;
    }
  }
  return list;
}

std::string_view Text(const char* text, size_t length) {
  // A null pointer counts as empty text whatever the length says, since a string_view over null
  // with a length above zero must not be read.
  return text == nullptr ? std::string_view() : std::string_view(text, length);
}

// Runs body; any exception becomes failure.
template <class Result, class Body>
Result Guarded(Result failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

}  // namespace

extern "C" {

ZV_API zv_speller* zv_open(const char* config_path, char** error) {
  // Cleared first, so after a success the caller finds NULL and not an old value.
  if (error != nullptr) *error = nullptr;
  const auto fail = [error](const char* message) -> zv_speller* {
    if (error != nullptr) *error = CopyOut(message);
    return nullptr;
  };
  try {
    zelvorin::SpellerOptions options;
    if (config_path != nullptr) options.ConfigPath = config_path;
    return new zv_speller(options);
  } catch (const std::bad_alloc&) {
    // Has to be caught before std::exception, its base class, or this fixed message would never be
    // used.
    return fail("out of memory");
  } catch (const std::exception& e) {
    return fail(e.what());
  } catch (...) {
    return fail("the speller could not be opened");
  }
}

ZV_API void zv_close(zv_speller* speller) { delete speller; }

ZV_API int zv_check(const zv_speller* speller, const char* word, size_t length) {
  if (speller == nullptr) return -1;
  try {
    return speller->Speller.Check(Text(word, length)) ? 1 : 0;
  } catch (...) {
    return -1;
  }
}

ZV_API char** zv_suggest(const zv_speller* speller, const char* word, size_t length, size_t max) {
  if (speller == nullptr) return nullptr;
  // The result type is written out because nullptr alone would deduce nullptr_t.
  return Guarded<char**>(
      nullptr, [&] { return CopyOut(speller->Speller.Suggest(Text(word, length), max)); });
}

ZV_API char* zv_analyse(const zv_speller* speller, const char* word, size_t length) {
  if (speller == nullptr) return nullptr;
  return Guarded<char*>(nullptr,
                        [&] { return CopyOut(speller->Speller.AnalysisJson(Text(word, length))); });
}

ZV_API char* zv_hyphenate(const zv_speller* speller, const char* text, size_t length,
                          const char* mark) {
  if (speller == nullptr) return nullptr;
  return Guarded<char*>(nullptr, [&] {
    const std::string_view given = Text(text, length);
    // A null mark selects the speller's own default, while an empty string is passed on as a mark.
    return CopyOut(mark == nullptr ? speller->Speller.Hyphenate(given)
                                   : speller->Speller.Hyphenate(given, mark));
  });
}

ZV_API char** zv_syntax(const zv_speller* speller, const char* sentence, size_t length) {
  if (speller == nullptr) return nullptr;
  return Guarded<char**>(nullptr, [&] {
    const zelvorin::SyntaxReport report = speller->Speller.Syntax(Text(sentence, length));
    // The list has four places in a fixed order; a part that was not found is an empty string, not
    // NULL, which would end the list early.
    return CopyOut(std::vector<std::string>{
        report.Predicate.value_or(""), report.Subject.value_or(""),
        report.DirectObject.value_or(""), report.IndirectObject.value_or("")});
  });
}

ZV_API int zv_add_word(zv_speller* speller, const char* word, size_t length) {
  if (speller == nullptr) return 0;
  return Guarded<int>(0, [&] {
    speller->Speller.AddWord(Text(word, length));
    return 1;
  });
}

ZV_API void zv_free(void* p) { std::free(p); }

ZV_API void zv_free_list(char** list) {
  if (list == nullptr) return;
  for (char** item = list; *item != nullptr; ++item) std::free(*item);
  std::free(list);
}

}  // extern "C"
