// The load sequence, run when the host loads the library: where the configuration is,
// the configuration, then the engine.
#include <pthread.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/lexicon_checksum.h"
#include "library/boundary.h"
#include "text/module_location.h"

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

namespace {

void ForgetThread(void* results);

// Each thread's results, found through a key of the threads library and owned here, so
// that a thread's go when it ends and everyone's when the library is unloaded. (No
// thread_local: a library that the host may unload keeps no storage of its own in the
// threads.)
struct ThreadRegistry {
  ThreadRegistry() { keyMade = ::pthread_key_create(&key, &ForgetThread) == 0; }
  ~ThreadRegistry() {
    if (keyMade) ::pthread_key_delete(key);
  }
  pthread_key_t key{};
  bool keyMade = false;
  std::mutex lock;
  std::vector<std::unique_ptr<ThreadResults>> all;
  ThreadResults shared;  // for every thread when no key could be made
};

ThreadRegistry& Registry() {
  static ThreadRegistry registry;
  return registry;
}

void ForgetThread(void* results) {
  ThreadRegistry& registry = Registry();
  const std::lock_guard<std::mutex> hold(registry.lock);
  std::erase_if(registry.all, [results](const auto& r) { return r.get() == results; });
}

}  // namespace

ThreadResults& ThisThread() {
  ThreadRegistry& registry = Registry();
  if (!registry.keyMade) return registry.shared;
  if (void* known = ::pthread_getspecific(registry.key)) return *static_cast<ThreadResults*>(known);
  auto results = std::make_unique<ThreadResults>(ThreadResults{std::string(), State().LoadError});
  ThreadResults& mine = *results;
  {
    const std::lock_guard<std::mutex> hold(registry.lock);
    registry.all.push_back(std::move(results));
  }
  ::pthread_setspecific(registry.key, &mine);
  return mine;
}

namespace {

// ZELVORIN2_INI when it is set, else the installation beside the library, else the one
// under the prefix the library was built for.
std::string ConfigPath() {
  const char* configured = std::getenv("ZELVORIN2_INI");
  if (configured != nullptr && *configured != '\0') return configured;
  std::string beside = ConfigBesideThisModule();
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
