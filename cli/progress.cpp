// The progress bar: redrawn in place with a carriage return, erased at the end.
#include "cli/progress.h"

#include <unistd.h>

namespace zelvorin::cli {

ProgressBar::ProgressBar(std::string label, size_t total, bool enabled, std::FILE* out)
    : label_(std::move(label)), total_(total), enabled_(enabled && total > 0), out_(out) {
  Update(0);
}

ProgressBar::~ProgressBar() {
  if (!enabled_) return;
  // Erases the bar so that the reports that follow start on a clean line.
  std::fprintf(out_, "\r\033[K");
  std::fflush(out_);
}

void ProgressBar::Update(size_t done) {
  if (!enabled_) return;
  const int percent = static_cast<int>(done >= total_ ? 100 : done * 100 / total_);
  if (percent == percent_) return;
  percent_ = percent;
  constexpr int kWidth = 40;
  const int filled = percent * kWidth / 100;
  std::fprintf(out_, "\r%s [%s%s] %3d%%", label_.c_str(), std::string(filled, '#').c_str(),
               std::string(kWidth - filled, ' ').c_str(), percent);
  std::fflush(out_);
}

bool WantsProgress(size_t size) { return size >= kProgressThreshold && isatty(STDERR_FILENO); }

}  // namespace zelvorin::cli
