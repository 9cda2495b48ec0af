// The input files of the commands (see input.h).
#include "cli/input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "text/utf8.h"

namespace zelvorin::cli {

// Opens, checks and reads the commands' input, from a named file or a given stream. OpenInput
// yields an Input whose Stream is what the block functions read; Owned is set only for a named
// file. ValidateFile, if used, must run before other reads, because it starts at the current
// position and rewinds to the beginning. ReadBlock turns a stream failure into an exception, and
// FillBuffer and ValidateFile rely on it.
std::string DisplayName(const std::string& file) { return file == "-" ? "<stdin>" : file; }

Input OpenInput(const std::string& file, std::istream& in) {
  Input input;
  if (file == "-") {
    input.Stream = &in;
    struct stat status {};
    // Only the real std::cin corresponds to the descriptor; another stream passed as in gets no
    // size, nor does a pipe.
    if (&in == &std::cin && ::fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode)) {
      input.Size = static_cast<size_t>(status.st_size);
    }
    return input;
  }
  auto stream = std::make_unique<std::ifstream>(file, std::ios::binary);
  if (!*stream) throw std::runtime_error(file + ": cannot open the file");
  std::error_code error;
  if (const auto size = std::filesystem::file_size(file, error); !error) input.Size = size;
  // Taken before the move, which empties stream; the object itself stays put, so the pointer
  // remains valid when Input is moved.
  input.Stream = stream.get();
  input.Owned = std::move(stream);
  return input;
}

bool ValidateFile(Input& input, const std::string& file) {
  if (!input.Owned || !input.Size) return false;
  std::string block(size_t{1} << 20, '\0');
  size_t carried = 0;  // bytes of a character that the last block cut
  size_t offset = 0;   // of block[0] in the file
  for (;;) {
    const size_t count = ReadBlock(input, file, block.data() + carried, block.size() - carried);
    const size_t filled = carried + count;
    // Up to the last ASCII byte, a place no character goes on over; all at the end.
    size_t end = filled;
    if (count == block.size() - carried) {
      while (end > 0 && static_cast<unsigned char>(block[end - 1]) >= 0x80) --end;
      if (end == 0) end = filled;  // no ASCII in a whole block: let the check say so
    }
    ValidateUtf8(std::string_view(block).substr(0, end), offset);
    if (count < block.size() - carried) break;
    // If the last ASCII byte of a full block is at 1048573, end is 1048574 and two bytes are
    // carried to the front for the next round.
    carried = filled - end;
    std::copy(block.begin() + static_cast<std::ptrdiff_t>(end),
              block.begin() + static_cast<std::ptrdiff_t>(filled), block.begin());
    offset += end;
  }
  // The short read that ended the loop set the fail bit, and seekg does nothing until it is
  // cleared.
  input.Stream->clear();
  input.Stream->seekg(0);
  return static_cast<bool>(*input.Stream);
}

bool FillBuffer(Input& input, const std::string& file, std::string& buffer, size_t wanted) {
  while (buffer.size() < wanted) {
    const size_t old = buffer.size();
    buffer.resize(wanted);
    const size_t count = ReadBlock(input, file, buffer.data() + old, wanted - old);
    // Shrinks to the bytes really read, so no padding stays at the end.
    buffer.resize(old + count);
    if (count < wanted - old) return false;
  }
  return true;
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
  // A short last read fails yet delivers bytes: 70000 bytes arrive as 65536, then 4464, then 0.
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
