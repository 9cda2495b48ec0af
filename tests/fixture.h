// Test installations: a configuration, a custom dictionary and a lexicon written from
// readable rows into a temporary directory; and the shared library loaded as a host does.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/georgian.h"
#include "engine/lexicon_writer.h"

namespace zelvorin::testing {

// Whether a sanitizer that keeps memory of its own (AddressSanitizer, ThreadSanitizer)
// is built in: it makes measured peaks meaningless.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// The 33 letters in alphabet order, then letter numbers 34..45.
inline constexpr const char* kInternalLetters = "abgdevzTiklmnopJrstufqRySCcZwWxjh";
inline constexpr const char* kInternalOthers = ",_0123456789";

// The [CodesClass=a] section of the internal coding, and a configuration of it alone.
std::string InternalCodingSection();
const TGeoConfig& InternalConfig();

// The comma-terminated fields of a row as texts (the piece after the last comma is none).
std::vector<std::string> CommaItems(std::string_view row);

// A fresh temporary directory, removed with everything in it at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

struct InstallationOptions {
  std::string Edition = "standard";
  std::string ExtraIni;  // more sections of the configuration
  bool WriteCustomDictionary = true;
  std::string CustomDictionary;  // its bytes
  bool Sort = true;              // sort the sections as the compiler does
};

// A configuration and lexicon in a temporary directory; InstallDir is left empty, so
// the files lie beside Geo.ini.
class Installation {
 public:
  explicit Installation(LexiconSections sections, InstallationOptions options = {});
  std::string IniPath() const { return dir_.File("Geo.ini"); }
  std::string File(const std::string& name) const { return dir_.File(name); }
  std::unique_ptr<TGeorgian> Engine() const;

 private:
  TempDir dir_;
};

// While it lives, no file can grow past a small size: writes fail part way, as they do
// on a full disk (also for root, whom a read-only directory does not stop).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long saved_ = 0;
  void (*previousHandler_)(int) = nullptr;
};

// The number of entries of a directory.
int CountEntries(const std::filesystem::path& dir);

// The configuration of the bundled installation in the build tree, and its engine (null
// when the build has made none).
std::string BundledIni();
std::unique_ptr<TGeorgian> BundledEngine();

// A small lexicon that loads: one stem, the two head rows, one ending, one case row.
LexiconSections MinimalLexicon();

// The text with each inserted hyphenation mark written as a bar, so that expectations
// read like the examples.
std::string Bars(std::string text);

}  // namespace zelvorin::testing
