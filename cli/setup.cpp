// The bundled configuration, the personal dictionary and the engine over both.
#include "cli/setup.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "cli/personal_dictionary.h"
#include "engine/lexicon_checksum.h"

namespace zelvorin::cli {

namespace fs = std::filesystem;

std::string BundledConfigPath() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) exe = fs::current_path() / "zelvorin";
  return (exe.parent_path().parent_path() / "share" / "zelvorin2" / "Geo.ini").string();
}

namespace {

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    if (user == nullptr || user->pw_dir == nullptr) {
      throw std::runtime_error("cannot find the home directory: HOME is not set");
    }
    home = user->pw_dir;
  }
  return home;
}

}  // namespace

std::string PersonalDictionaryPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  fs::path base;
  // Relative values are to be ignored: the directory must not depend on where one stands.
  if (xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    base = fs::path(HomeDirectory()) / ".local" / "share";
  }
  return (base / "zelvorin2" / "Custom.dic").string();
}

std::string ExpandHome(const std::string& path) {
  if (path == "~" || path.starts_with("~/")) return HomeDirectory() + path.substr(1);
  return path;
}

void EnsureFileExists(const std::string& path) {
  std::error_code error;
  if (fs::exists(path, error)) return;
  const fs::path directory = fs::path(path).parent_path();
  if (!directory.empty()) {
    fs::create_directories(directory, error);
    if (error) {
      throw std::runtime_error("cannot create directory " + directory.string() + ": " +
                               error.message());
    }
  }
  // Appending never truncates a file that appeared in the meantime.
  std::ofstream file(path, std::ios::app);
  if (!file) throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
}

TGeoConfig LoadConfig(const std::string& configPath) {
  return TGeoConfig::LoadConfiguration(configPath);
}

std::shared_ptr<const TLexicon> OpenLexicon(const std::string& configPath) {
  TGeoConfig config = LoadConfig(configPath);
  // The tool keeps its own dictionary file (PersonalDictionary) in the engine's list.
  EngineFiles files;
  files.UseCustomDictionary = false;
  try {
    return std::make_shared<const TLexicon>(std::move(config), std::move(files));
  } catch (const LexiconError& error) {
    throw std::runtime_error(error.Named());
  }
}

std::unique_ptr<TGeorgian> OpenEngine(const std::string& configPath,
                                      std::unique_ptr<PersonalDictionary>* dictionary,
                                      const std::string& personalDictionary) {
  auto engine = std::make_unique<TGeorgian>(OpenLexicon(configPath));
  try {
    auto personal = std::make_unique<PersonalDictionary>(
        *engine, personalDictionary.empty() ? PersonalDictionaryPath() : personalDictionary);
    EnsureFileExists(personal->Path());
    personal->Load();
    if (dictionary != nullptr) *dictionary = std::move(personal);
  } catch (const std::exception& error) {
    // A read-only home must not stop the check: only the additions are lost, and said so,
    // once for the run however many engines (check -j) are opened.
    static std::atomic<bool> said = false;
    if (!said.exchange(true)) {
      std::cerr << "zelvorin: " << error.what()
                << "; working without the personal dictionary: words added cannot be saved\n";
    }
  }
  return engine;
}

}  // namespace zelvorin::cli
