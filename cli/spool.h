// Output held back until its input is done: a report that an error found later in the
// same input replaces.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

namespace zelvorin::cli {

// Text appended in order, kept in memory up to a limit and beyond it in a temporary file.
class Spool {
 public:
  Spool() = default;
  Spool(const Spool&) = delete;
  Spool& operator=(const Spool&) = delete;
  ~Spool() { Clear(); }

  // Throws std::runtime_error when the temporary file cannot be made or written.
  void Append(std::string_view text);
  bool Empty() const { return file_ == nullptr && memory_.empty(); }
  void CopyTo(std::ostream& out);
  void Clear();

 private:
  static constexpr size_t kInMemory = size_t{8} << 20;

  void Write(std::string_view text);

  std::string memory_;
  std::FILE* file_ = nullptr;
};

}  // namespace zelvorin::cli
