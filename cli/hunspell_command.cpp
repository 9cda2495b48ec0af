// The Hunspell files written to a directory.
#include "cli/hunspell_command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>

#include "engine/hunspell_export.h"

namespace zelvorin::cli {

namespace {

// Exports the lexicon and writes it as an affix file and a word file, then reports the figures.
// WriteWhole replaces a file's contents and throws if a step fails. The figures are printed only
// after both writes succeed; if the second fails, the first file stays on disk.
void WriteWhole(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes buffered bytes, so a full disk may show only here; the stream is therefore
  // tested again afterwards.
  if (file) file.close();
  if (!file) {
    throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
  }
}

}  // namespace

void WriteHunspellDictionary(TGeorgian& engine, const std::string& directory, std::ostream& out) {
  const std::filesystem::path dir(directory);
  std::error_code error;
  // Made before the export, so an unusable directory is reported without exporting first.
  std::filesystem::create_directories(dir, error);
  if (error)
    throw std::runtime_error("cannot create directory " + directory + ": " + error.message());
  const HunspellDictionary dictionary = ExportHunspell(engine);
  WriteWhole(dir / "ka_GE.aff", dictionary.Aff);
  WriteWhole(dir / "ka_GE.dic", dictionary.Dic);
  out << (dir / "ka_GE.aff").string() << ", " << (dir / "ka_GE.dic").string() << ": "
      << dictionary.Entries << " entries, " << dictionary.SuffixClasses << " suffix classes of "
      << dictionary.SuffixRules << " rules, " << dictionary.Forms << " forms\n";
}

}  // namespace zelvorin::cli
