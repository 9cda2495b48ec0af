// The input files of the commands: standard input for "-", else the named file.
#pragma once

#include <iosfwd>
#include <string>

namespace zelvorin::cli {

// The name a report gives a file: "<stdin>" for "-".
std::string DisplayName(const std::string& file);

// The whole of a stream, read in large blocks.
std::string ReadAll(std::istream& in);

// The whole of the file, or of in for "-". Throws std::runtime_error naming the file
// when it cannot be opened or read.
std::string ReadInput(const std::string& file, std::istream& in);

}  // namespace zelvorin::cli
