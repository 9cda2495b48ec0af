// The input files of the commands: standard input for "-", else the named file; read
// whole, or in blocks as a stream.
#pragma once

#include <algorithm>
#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zelvorin::cli {

// The name a report gives a file: "<stdin>" for "-".
std::string DisplayName(const std::string& file);

// An input opened for reading, with its size when it is a regular file.
struct Input {
  std::istream* Stream = nullptr;
  std::optional<size_t> Size;
  std::unique_ptr<std::istream> Owned;  // the file's stream; standard input is not owned
};

// Opens the file, or takes in for "-". Throws std::runtime_error
// "FILE: cannot open the file".
Input OpenInput(const std::string& file, std::istream& in);

// Reads up to size bytes of the input into block; the count read, less than size only at
// the end of the input. Throws std::runtime_error "FILE: cannot read the file".
size_t ReadBlock(Input& input, const std::string& file, char* block, size_t size);

// Reads from the input onto the end of buffer until it holds wanted bytes; false when
// the input ended first. Throws as ReadBlock does.
bool FillBuffer(Input& input, const std::string& file, std::string& buffer, size_t wanted);

// Whether the whole input is UTF-8, read through once and then wound back to its start:
// only for a file of its own (not standard input), whose output can then be written as
// it is made; false for any other input. Throws Utf8Error at the first bad byte, with its
// offset in the file.
bool ValidateFile(Input& input, const std::string& file);

// The whole of a stream, read in large blocks.
std::string ReadAll(std::istream& in);

// The whole of the file, or of in for "-". Throws std::runtime_error naming the file
// when it cannot be opened or read.
std::string ReadInput(const std::string& file, std::istream& in);

// Calls lineFn(line, byteOffsetOfLine, lineNumber) for every line of text, numbered
// from 1; the line end "\n" stays out of the line, and a last line without one counts.
template <typename LineFn>
void ForEachLine(std::string_view text, LineFn lineFn) {
  size_t start = 0;
  for (size_t number = 1; start < text.size(); ++number) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lineFn(text.substr(start, end - start), start, number);
    start = end + 1;
  }
}

}  // namespace zelvorin::cli
