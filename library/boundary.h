// The host boundary: the library's one engine and the lock that serialises the exports,
// each thread's last text result and error, the views of text arguments, and the guard
// that keeps exceptions inside the library.
#pragma once

#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/georgian.h"

namespace zelvorin::library {

struct LibraryState {
  std::unique_ptr<TGeorgian> Engine;
  std::string LoadError;  // non-empty when the load sequence failed
  // Hosts are to call from one thread at a time; those that do not are served one call
  // after another.
  std::mutex Lock;
};

LibraryState& State();

// What the exports hand back to one thread: the text of its last pointer-returning
// call and the message of its last failure, each valid until that thread's next call.
// A thread's error starts as the load's message.
struct ThreadResults {
  std::string TextResult;
  std::string LastError;
};

ThreadResults& ThisThread();

// Runs the load sequence: the configuration, then the engine. Errors are kept in
// LoadError.
void LoadLibrary();

// The texts of the arguments: the export reads the host's bytes and never writes them.
// A counted text: the length stands as a little-endian uint32 before the first byte.
inline std::string_view CountedText(const char* text) {
  if (text == nullptr) return {};
  uint32_t length = 0;
  std::memcpy(&length, text - 4, 4);
  return std::string_view(text, length);
}

inline std::string_view ZeroTerminatedText(const char* text) {
  return text == nullptr ? std::string_view() : std::string_view(text);
}

// The input filter: the longest leading run of letters and hyphenation marks.
inline std::string_view Filtered(const TGeorgian& engine, std::string_view text) {
  return text.substr(0, engine.Alphabet().CleanLength(text));
}

// Runs one export under the lock: fails at once after a failed load, and turns any
// error into the failure value with its message kept for zelvorin2_last_error.
template <class Result, class Body>
Result Guarded(Result failure, Body&& body) noexcept {
  try {
    LibraryState& state = State();
    ThreadResults& thread = ThisThread();
    try {
      if (!state.LoadError.empty() || !state.Engine) {
        thread.LastError = state.LoadError.empty() ? "The library is not loaded" : state.LoadError;
        return failure;
      }
      const std::lock_guard<std::mutex> hold(state.Lock);
      thread.LastError.clear();
      return body(*state.Engine);
    } catch (const std::bad_alloc&) {
      thread.LastError = "Out of memory";
    } catch (const std::exception& e) {
      thread.LastError = e.what();
    } catch (...) {
      thread.LastError = "Unknown error";
    }
  } catch (...) {
    // Not even the thread's results could be made: there is nowhere to say why.
  }
  return failure;
}

// A pointer export's result: moved into the thread's TextResult, whose address is
// returned.
inline const char* DeliverText(std::string text) {
  ThreadResults& thread = ThisThread();
  thread.TextResult = std::move(text);
  return thread.TextResult.c_str();
}

}  // namespace zelvorin::library
