// Test installations written into temporary directories.
#include "fixture.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "text/collation.h"
#include "text/geo_config.h"
#include "text/geo_list.h"
#include "text/hyphenation.h"
#include "text/ini_file.h"

namespace zelvorin::testing {

std::string InternalCodingSection() {
  std::string ini = "[CodesClass=a]\n";
  const std::string all = std::string(kInternalLetters) + kInternalOthers;
  for (size_t i = 0; i < all.size(); ++i) {
    // Numbers start at 1 in string order: 'a' gives a1=97, 'T', the eighth letter, gives a8=84,
    // and the comma, first after the 33 letters, gives a34=44.
    ini += "a" + std::to_string(i + 1) + "=" + std::to_string(static_cast<unsigned char>(all[i])) +
           "\n";
  }
  return ini;
}

const TGeoConfig& InternalConfig() {
  // Built on the first call and kept until the program ends, so the reference stays valid for its
  // callers.
  static const TGeoConfig config = TGeoConfig::FromIni(IniFile::Parse(InternalCodingSection()));
  return config;
}

std::vector<std::string> CommaItems(std::string_view row) {
  std::vector<std::string> items;
  for (std::string_view field : CommaFields(row)) items.emplace_back(field);
  return items;
}

TempDir::TempDir() {
  static std::mt19937_64 random{std::random_device{}()};
  for (;;) {
    path_ = std::filesystem::temp_directory_path() / ("zelvorin-test-" + std::to_string(random()));
    // False means the name is already taken, so the loop draws another; other failures throw.
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  // Entries of a directory left read-only could not be removed, so the owner's rights come back
  // first. Errors go into the code because an exception leaving a destructor would end the
  // program.
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Installation::Installation(LexiconSections sections, InstallationOptions options) {
  // ExtraIni directly follows the letter codes, so it must open with a section header of its own.
  const std::string ini = "[path]\nInstalldir=\n[Edition]\nedition=" + options.Edition + "\n" +
                          InternalCodingSection() + options.ExtraIni;
  WriteFile(IniPath(), ini);
  if (options.WriteCustomDictionary) WriteFile(File("Custom.dic"), options.CustomDictionary);
  // Parsed from the very text just written, so the lexicon is sorted and encoded with the coding
  // that the engine will read.
  const TGeoConfig config = TGeoConfig::FromIni(IniFile::Parse(ini));
  if (options.Sort) SortSections(Collation(config), sections);
  WriteFile(File(options.Edition == "standard" ? "geo.bin" : "geo0.bin"),
            EncodeLexicon(config, sections));
}

std::unique_ptr<TGeorgian> Installation::Engine() const {
  return TGeorgian::FromConfigFile(IniPath());
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  saved_ = limit.rlim_cur;
  // SIGXFSZ ends the process by default; ignored, it lets the write fail with EFBIG instead, so
  // this comes before the limit.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  // The hard limit stays as it was, which lets the destructor raise the soft one again without
  // privileges.
  limit.rlim_cur = bytes;
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit");
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // The limit is lifted before the handler returns, so no write can meet the old handler under the
  // small limit.
  limit.rlim_cur = saved_;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler_);
}

int CountEntries(const std::filesystem::path& dir) {
  int entries = 0;
  // Subdirectories count as one entry each and are not entered.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++entries;
  return entries;
}

std::string BundledIni() { return std::string(ZELVORIN_BINARY_DIR) + "/share/zelvorin2/Geo.ini"; }

std::unique_ptr<TGeorgian> BundledEngine() {
  if (!std::filesystem::exists(BundledIni())) return nullptr;
  return TGeorgian::FromConfigFile(BundledIni());
}

LexiconSections MinimalLexicon() {
  LexiconSections s;
  s.Stems = {"n1,4,saxl,ars"};
  s.Endings = {",n1,", "_,n2,", "_is,n1,"};
  // The library tests take the first word as one that checkw accepts.
  s.Words = {"saxli"};
  s.CaseTable = {"bruna,kodi,x,ricxvi", "is,c,,mxoloobiTi,"};
  return s;
}

std::string Bars(std::string text) {
  for (char& c : text) {
    if (c == kHyphenationMark) c = '|';
  }
  return text;
}

}  // namespace zelvorin::testing
