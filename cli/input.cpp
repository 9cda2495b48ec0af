// The tool's inputs: opening, reading in blocks, and the JSON form of texts in reports.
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

std::string ReadInput(const std::string& file, std::istream& in) {
  Input input = OpenInput(file, in);
  std::string text;
  char block[1 << 16];
  while (const size_t count = ReadBlock(input, file, block, sizeof block)) {
    text.append(block, count);
    if (count < sizeof block) break;
  }
  return text;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace zelvorin::cli
