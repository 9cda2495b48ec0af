// The load sequence, run when the host loads the library: configuration, then engine.
#include <cstdlib>

#include "library/boundary.h"

#ifndef ZELVORIN2_DEFAULT_INI
#define ZELVORIN2_DEFAULT_INI "/usr/local/share/zelvorin2/Geo.ini"
#endif

namespace zelvorin::library {

LibraryState& State() {
  static LibraryState state;
  return state;
}

void LoadLibrary() {
  LibraryState& state = State();
  try {
    const char* configured = std::getenv("ZELVORIN2_INI");
    const std::string iniPath =
        configured != nullptr && *configured != '\0' ? configured : ZELVORIN2_DEFAULT_INI;
    state.Engine = TGeorgian::FromConfigFile(iniPath);
    state.LoadError.clear();
  } catch (const std::exception& e) {
    state.Engine.reset();
    state.LoadError = e.what();
    if (state.LoadError.empty()) state.LoadError = "The library could not be loaded";
  } catch (...) {
    state.Engine.reset();
    state.LoadError = "The library could not be loaded";
  }
}

namespace {
__attribute__((constructor)) void RunLoadSequence() { LoadLibrary(); }
}  // namespace

}  // namespace zelvorin::library
