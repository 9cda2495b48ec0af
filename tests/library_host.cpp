// The shared library loaded as a host loads it.
#include "library_host.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace zelvorin::testing {

LoadedLibrary::LoadedLibrary(const std::string& iniPath) {
  const std::string copy = dir_.File("libzelvorin2-under-test.so");
  // Opening one path twice gives the same loaded object, so the copy under its own path is what
  // gives each instance library state of its own.
  std::filesystem::copy_file(ZELVORIN2_LIBRARY_PATH, copy);
  ::setenv("ZELVORIN2_INI", iniPath.c_str(), 1);
  // The variable is set just for this call, so the library has to read its configuration path
  // while it loads.
  handle_ = ::dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
  ::unsetenv("ZELVORIN2_INI");
  if (handle_ == nullptr) throw std::runtime_error(std::string("dlopen: ") + ::dlerror());
}

LoadedLibrary::~LoadedLibrary() {
  if (handle_ != nullptr) ::dlclose(handle_);
}

void* LoadedLibrary::Symbol(const char* name) const {
  void* symbol = ::dlsym(handle_, name);
  if (symbol == nullptr) throw std::runtime_error(std::string("missing export ") + name);
  return symbol;
}

// For "deda" the buffer holds the length 4 in four bytes, the four letters and a zero, nine bytes
// in all; the zero is not counted.
CountedText::CountedText(const std::string& text) {
  const auto length = static_cast<uint32_t>(text.size());
  buffer_.resize(4);
  std::memcpy(buffer_.data(), &length, 4);
  buffer_ += text;
  buffer_ += '\0';
}

std::string Narrow(const uint16_t* wide) {
  std::string out;
  if (wide == nullptr) return out;
  // The stored length counts bytes, so a text of six characters has 12 there.
  const uint32_t units = WideLength(wide) / 2;
  for (uint32_t i = 0; i < units; ++i) out += static_cast<char>(wide[i]);
  return out;
}

uint32_t WideLength(const uint16_t* wide) {
  uint32_t length = 0;
  std::memcpy(&length, reinterpret_cast<const char*>(wide) - 4, 4);
  return length;
}

}  // namespace zelvorin::testing
