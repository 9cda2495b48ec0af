// Where the tool finds its files: the bundled configuration beside its executable and
// the user's personal dictionary; and the engine built from them.
#pragma once

#include <memory>
#include <string>

#include "engine/georgian.h"

namespace zelvorin::cli {

// <directory of the running executable>/../share/zelvorin2/Geo.ini, the same in the
// build tree and in an installation.
std::string BundledConfigPath();

// $XDG_DATA_HOME/zelvorin2/Custom.dic when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/zelvorin2/Custom.dic (the home directory of the user when HOME is
// not set).
std::string PersonalDictionaryPath();

// The path with a leading ~ for the home directory, as editors pass it unexpanded.
std::string ExpandHome(const std::string& path);

// Creates the file empty, with its directories, when it does not exist. Throws
// std::runtime_error with the reason when it cannot.
void EnsureFileExists(const std::string& path);

// Reads the configuration; throws std::runtime_error when the file cannot be read or is
// no configuration.
TGeoConfig LoadConfig(const std::string& configPath);

// The configuration's lexicon without a custom dictionary, for engines to share. Throws
// std::runtime_error that names the lexicon file when it cannot be loaded.
std::shared_ptr<const TLexicon> OpenLexicon(const std::string& configPath);

class PersonalDictionary;

// The engine over the configuration with the words of the personal dictionary (the file
// created empty when missing). When the dictionary cannot be created or read, the engine
// works without it and says once on standard error that additions cannot be saved.
// dictionary, when given, receives the dictionary to save additions to (null then).
// personalDictionary names the file; empty, the tool's own (PersonalDictionaryPath).
std::unique_ptr<TGeorgian> OpenEngine(const std::string& configPath,
                                      std::unique_ptr<PersonalDictionary>* dictionary = nullptr,
                                      const std::string& personalDictionary = {});

}  // namespace zelvorin::cli
