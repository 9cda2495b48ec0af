// The Georgian dictionary as a spelling service sees it: UTF-8 words in and out, checked,
// suggested for, added to the personal dictionary or accepted for a session, by callers
// on any thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "cli/personal_dictionary.h"
#include "cli/speller.h"
#include "engine/georgian.h"
#include "engine/ranking.h"
#include "text/utf8.h"

namespace zelvorin::enchant {

// One engine over the configuration and the tool's personal dictionary, shared by every
// dictionary a service hands out; its calls are serialised.
class GeorgianService {
 public:
  // Throws std::runtime_error when the configuration, the lexicon or the personal
  // dictionary cannot be read.
  explicit GeorgianService(const std::string& configPath);

  // The configuration the service reads: the ZELVORIN2_INI variable when it is set, else
  // the installation's.
  static std::string ConfigPath();

 private:
  friend class GeorgianDictionary;
  std::mutex mutex_;
  // Filled while the engine is made (the tool's personal dictionary); null when the file
  // cannot be used, and then additions last for the service's life.
  std::unique_ptr<cli::PersonalDictionary> dictionary_;
  std::unique_ptr<TGeorgian> engine_;
  TextCodec codec_;
  Suggester suggester_;
};

// A dictionary of the service: the words accepted for its session are its own.
class GeorgianDictionary {
 public:
  explicit GeorgianDictionary(GeorgianService& service);

  // Whether every Georgian word of the text is correct; text without Georgian letters is
  // not the dictionary's to judge and is correct. Throws Utf8Error for bad UTF-8.
  bool Check(std::string_view word);
  // Suggestions for a word of Georgian letters, likeliest first, as the tool ranks them;
  // none for any other text.
  std::vector<std::string> Suggest(std::string_view word);
  // Adds the Georgian word to the personal dictionary, which is saved at once.
  void AddToPersonal(std::string_view word);
  void AddToSession(std::string_view word);

 private:
  // The word in the internal coding; empty when the text is not one Georgian word.
  std::string OneWord(std::string_view text, bool* capitals = nullptr) const;

  GeorgianService& service_;
  cli::Speller speller_;
};

}  // namespace zelvorin::enchant
