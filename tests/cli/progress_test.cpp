// The progress bar: drawn only when enabled, redrawn when the percentage changes, erased.
#include "cli/progress.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace zelvorin::cli {
namespace {

std::string Drawn(bool enabled, size_t total, std::initializer_list<size_t> updates) {
  std::FILE* out = std::tmpfile();
  {
    ProgressBar bar("checking f", total, enabled, out);
    for (size_t done : updates) bar.Update(done);
  }
  std::string text(static_cast<size_t>(std::ftell(out)), '\0');
  std::rewind(out);
  text.resize(std::fread(text.data(), 1, text.size(), out));
  std::fclose(out);
  return text;
}

TEST(Progress, DrawsPercentagesInPlaceAndErasesItself) {
  EXPECT_EQ(Drawn(false, 100, {50, 100}), "");
  EXPECT_EQ(Drawn(true, 0, {0}), "");  // an empty input has nothing to show
  const std::string text = Drawn(true, 200, {1, 100, 101, 250});
  const std::string empty(40, ' '), half = std::string(20, '#') + std::string(20, ' ');
  EXPECT_EQ(text, "\rchecking f [" + empty + "]   0%" +  // 1 of 200 is still 0%
                      "\rchecking f [" + half + "]  50%" + "\rchecking f [" + std::string(40, '#') +
                      "] 100%" + "\r\033[K");
}

}  // namespace
}  // namespace zelvorin::cli
