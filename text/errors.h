// The two kinds of error the library raises: list index errors and file errors.
#pragma once

#include <stdexcept>
#include <string>

namespace zelvorin {

// Base of every error the library raises; what() is the message a host sees.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Access to a list item that does not exist: "List index out of bounds (%d)".
class ListError : public Error {
 public:
  explicit ListError(long long index)
      : Error("List index out of bounds (" + std::to_string(index) + ")") {}
};

// A file that cannot be opened, read, created or written.
class FileError : public Error {
 public:
  using Error::Error;
};

}  // namespace zelvorin
