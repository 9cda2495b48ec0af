// The load sequence, run when the host loads the library: where the configuration is,
// the configuration, then the engine.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "engine/lexicon_checksum.h"
#include "library/boundary.h"

#ifndef ZELVORIN2_DEFAULT_INI
#define ZELVORIN2_DEFAULT_INI "/usr/local/share/zelvorin2/Geo.ini"
#endif
// From the directory of the installed library to the data directory.
#ifndef ZELVORIN2_LIBRARY_TO_DATA
#define ZELVORIN2_LIBRARY_TO_DATA "../share"
#endif

namespace zelvorin::library {

LibraryState& State() {
  static LibraryState state;
  return state;
}

ThreadResults& ThisThread() {
  thread_local ThreadResults results{std::string(), State().LoadError};
  return results;
}

namespace {

// The configuration of an installation laid out as cmake --install lays it out, beside
// this library file; empty when there is none.
std::string ConfigBesideTheLibrary() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&ConfigBesideTheLibrary), &info) == 0 ||
      info.dli_fname == nullptr) {
    return {};
  }
  std::error_code error;
  const std::filesystem::path library = std::filesystem::canonical(info.dli_fname, error);
  if (error) return {};
  const std::filesystem::path ini =
      library.parent_path() / ZELVORIN2_LIBRARY_TO_DATA / "zelvorin2" / "Geo.ini";
  return std::filesystem::is_regular_file(ini, error) ? ini.lexically_normal().string()
                                                      : std::string();
}

// ZELVORIN2_INI when it is set, else the installation beside the library, else the one
// under the prefix the library was built for.
std::string ConfigPath() {
  const char* configured = std::getenv("ZELVORIN2_INI");
  if (configured != nullptr && *configured != '\0') return configured;
  std::string beside = ConfigBesideTheLibrary();
  return beside.empty() ? ZELVORIN2_DEFAULT_INI : beside;
}

}  // namespace

void LoadLibrary() {
  LibraryState& state = State();
  try {
    state.Engine = std::make_unique<TGeorgian>(TGeoConfig::LoadConfiguration(ConfigPath()));
    state.LoadError.clear();
  } catch (const LexiconError& e) {
    state.Engine.reset();
    state.LoadError = e.Named();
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
