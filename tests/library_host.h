// The shared library loaded as a host loads it: a private copy opened with dlopen, so
// each test gets a fresh load sequence with its own configuration.
#pragma once

#include <dlfcn.h>

#include <string>

#include "fixture.h"
#include "zelvorin2.h"

namespace zelvorin::testing {

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& iniPath);
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  template <class F>
  F* Get(const char* name) const {
    return reinterpret_cast<F*>(Symbol(name));
  }
  void* Symbol(const char* name) const;
  bool Exports(const char* name) const { return ::dlsym(handle_, name) != nullptr; }
  const char* LastError() const { return Get<const char*()>("zelvorin2_last_error")(); }

 private:
  TempDir dir_;
  void* handle_ = nullptr;
};

// A counted text as a host builds it: the length before the first byte, a zero after.
class CountedText {
 public:
  explicit CountedText(const std::string& text);
  const char* Get() const { return buffer_.data() + 4; }

 private:
  std::string buffer_;
};

// The 8-bit text of a wide string whose units are all below 256; "" for NULL.
std::string Narrow(const uint16_t* wide);
// The byte length stored before a wide string.
uint32_t WideLength(const uint16_t* wide);

}  // namespace zelvorin::testing
