// The input files of the commands (see input.h).
#include "cli/input.h"

#include <fstream>
#include <istream>
#include <stdexcept>

namespace zelvorin::cli {

std::string DisplayName(const std::string& file) { return file == "-" ? "<stdin>" : file; }

std::string ReadAll(std::istream& in) {
  std::string text;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    text.append(block, static_cast<size_t>(in.gcount()));
  }
  return text;
}

std::string ReadInput(const std::string& file, std::istream& in) {
  if (file == "-") return ReadAll(in);
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file + ": cannot open the file");
  std::string text = ReadAll(stream);
  if (stream.bad()) throw std::runtime_error(file + ": cannot read the file");
  return text;
}

}  // namespace zelvorin::cli
