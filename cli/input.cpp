// The input files of the commands (see input.h).
#include "cli/input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace zelvorin::cli {

std::string DisplayName(const std::string& file) { return file == "-" ? "<stdin>" : file; }

Input OpenInput(const std::string& file, std::istream& in) {
  Input input;
  if (file == "-") {
    input.Stream = &in;
    struct stat status {};
    if (&in == &std::cin && ::fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode)) {
      input.Size = static_cast<size_t>(status.st_size);
    }
    return input;
  }
  auto stream = std::make_unique<std::ifstream>(file, std::ios::binary);
  if (!*stream) throw std::runtime_error(file + ": cannot open the file");
  std::error_code error;
  if (const auto size = std::filesystem::file_size(file, error); !error) input.Size = size;
  input.Stream = stream.get();
  input.Owned = std::move(stream);
  return input;
}

size_t ReadBlock(Input& input, const std::string& file, char* block, size_t size) {
  std::istream& stream = *input.Stream;
  stream.read(block, static_cast<std::streamsize>(size));
  if (stream.bad()) throw std::runtime_error(file + ": cannot read the file");
  return static_cast<size_t>(stream.gcount());
}

std::string ReadAll(std::istream& in) {
  std::string text;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    text.append(block, static_cast<size_t>(in.gcount()));
  }
  return text;
}

std::string ReadInput(const std::string& file, std::istream& in) {
  Input input = OpenInput(file, in);
  std::string text = ReadAll(*input.Stream);
  if (input.Stream->bad()) throw std::runtime_error(file + ": cannot read the file");
  return text;
}

}  // namespace zelvorin::cli
