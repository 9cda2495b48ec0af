// A progress bar on standard error for long inputs.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace zelvorin::cli {

// Inputs at least this long show a progress bar when standard error is a terminal.
inline constexpr size_t kProgressThreshold = 4u << 20;

class ProgressBar {
 public:
  // Draws on out only when enabled; shown reports whether it draws at all.
  ProgressBar(std::string label, size_t total, bool enabled, std::FILE* out = stderr);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // Redraws when the percentage has changed.
  void Update(size_t done);
  bool Shown() const { return enabled_; }

 private:
  std::string label_;
  size_t total_;
  bool enabled_;
  std::FILE* out_;
  int percent_ = -1;
};

// Whether an input of this size gets a bar: long enough, and a person is watching.
bool WantsProgress(size_t size);

}  // namespace zelvorin::cli
