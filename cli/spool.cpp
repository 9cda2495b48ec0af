// Output held back until its input is done (see spool.h).
#include "cli/spool.h"

#include <stdexcept>

namespace zelvorin::cli {

void Spool::Append(std::string_view text) {
  if (file_ == nullptr && memory_.size() + text.size() <= kInMemory) {
    memory_ += text;
    return;
  }
  if (file_ == nullptr) {
    file_ = std::tmpfile();
    if (file_ == nullptr) throw std::runtime_error("cannot make a temporary file for the report");
    Write(memory_);
    memory_.clear();
    memory_.shrink_to_fit();
  }
  Write(text);
}

void Spool::CopyTo(std::ostream& out) {
  if (file_ == nullptr) {
    out << memory_;
    return;
  }
  std::rewind(file_);
  char block[1 << 16];
  while (const size_t count = std::fread(block, 1, sizeof block, file_)) {
    out.write(block, static_cast<std::streamsize>(count));
  }
}

void Spool::Clear() {
  memory_.clear();
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

void Spool::Write(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    throw std::runtime_error("cannot write the report to a temporary file");
  }
}

}  // namespace zelvorin::cli
