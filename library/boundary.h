// The host boundary: the library's one engine, its last text result and error, the
// copying of text arguments, and the guard that keeps exceptions inside the library.
#pragma once

#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/georgian.h"

namespace zelvorin::library {

struct LibraryState {
  std::unique_ptr<TGeorgian> Engine;
  std::string TextResult;  // the text the last pointer-returning export handed out
  std::string LastError;
  std::string LoadError;  // non-empty when the load sequence failed
};

LibraryState& State();

// Runs the load sequence: the configuration, then the engine. Errors are kept in
// LoadError.
void LoadLibrary();

// A counted text: the length stands as a little-endian uint32 before the first byte.
inline std::string CountedText(const char* text) {
  if (text == nullptr) return {};
  uint32_t length = 0;
  std::memcpy(&length, text - 4, 4);
  return std::string(text, length);
}

inline std::string ZeroTerminatedText(const char* text) {
  return text == nullptr ? std::string() : std::string(text);
}

// Runs one export: fails at once after a failed load, and turns any error into the
// failure value with its message kept for zelvorin2_last_error.
template <class Result, class Body>
Result Guarded(Result failure, Body&& body) noexcept {
  LibraryState& state = State();
  try {
    if (!state.LoadError.empty() || !state.Engine) {
      state.LastError = state.LoadError.empty() ? "The library is not loaded" : state.LoadError;
      return failure;
    }
    state.LastError.clear();
    return body(*state.Engine);
  } catch (const std::bad_alloc&) {
    state.LastError = "Out of memory";
  } catch (const std::exception& e) {
    state.LastError = e.what();
  } catch (...) {
    state.LastError = "Unknown error";
  }
  return failure;
}

// A pointer export's result: copied into TextResult, whose address is returned.
inline const char* DeliverText(std::string text) {
  State().TextResult = std::move(text);
  return State().TextResult.c_str();
}

}  // namespace zelvorin::library
