// The bundled configuration, the personal dictionary and the engine over both.
#include "cli/setup.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "cli/personal_dictionary.h"
#include "text/errors.h"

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
  // The library takes a missing configuration as all defaults; for the tool it is an error.
  std::ifstream probe(configPath);
  if (!probe) {
    throw std::runtime_error("cannot read the configuration " + configPath + ": " +
                             std::strerror(errno));
  }
  TGeoConfig config = TGeoConfig::LoadCodeTables(configPath);
  // Any other file reads as a configuration of defaults, without letters: every word
  // would be no word, and the lexicon would be looked for beside it.
  for (int letter = 1; letter <= kAlphabetLetters; ++letter) {
    if (config.LetterToChar(letter, kInternalClass) != 0) return config;
  }
  throw std::runtime_error(configPath +
                           " is not a configuration: it gives no codes for the letters");
}

std::unique_ptr<TGeorgian> OpenLexicon(const std::string& configPath) {
  TGeoConfig config = LoadConfig(configPath);
  const std::string directory = config.FilePath("");
  // The tool keeps its own dictionary file (PersonalDictionary) in the engine's list.
  EngineFiles files;
  files.UseCustomDictionary = false;
  try {
    return std::make_unique<TGeorgian>(std::move(config), std::move(files));
  } catch (const Error& error) {
    // The engine's messages ("File not found") do not say which file.
    throw std::runtime_error("cannot load the lexicon in " + directory + " (configuration " +
                             configPath + "): " + error.what());
  }
}

std::unique_ptr<TGeorgian> OpenEngine(const std::string& configPath,
                                      std::unique_ptr<PersonalDictionary>* dictionary,
                                      const std::string& personalDictionary) {
  std::unique_ptr<TGeorgian> engine = OpenLexicon(configPath);
  try {
    auto personal = std::make_unique<PersonalDictionary>(
        *engine, personalDictionary.empty() ? PersonalDictionaryPath() : personalDictionary);
    EnsureFileExists(personal->Path());
    personal->Load();
    if (dictionary != nullptr) *dictionary = std::move(personal);
  } catch (const std::exception& error) {
    // A read-only home must not stop the check: only the additions are lost, and said so.
    std::cerr << "zelvorin: " << error.what()
              << "; working without the personal dictionary: words added cannot be saved\n";
  }
  return engine;
}

}  // namespace zelvorin::cli
