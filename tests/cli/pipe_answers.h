// What the ispell pipe owes a stream: an answer for every line but the commands that
// have none, each answer ended by a blank line.
#pragma once

#include <cstddef>
#include <string_view>

namespace zelvorin::testing {

// The lines of input the pipe must answer: every line (a last one without its line end
// too) except those that begin with one of the commands * & @ # ! % + - ~.
inline size_t LinesToAnswer(std::string_view input) {
  size_t count = 0;
  while (!input.empty()) {
    const size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || std::string_view("*&@#!%+-~").find(line.front()) == std::string_view::npos) {
      ++count;
    }
  }
  return count;
}

// The answers in the pipe's output after its banner line: the blank lines, since no
// answer line is blank.
inline size_t AnswersAfterBanner(std::string_view output) {
  const size_t start = output.find('\n') + 1;
  size_t count = 0;
  for (size_t i = start; i < output.size(); ++i) {
    if (output[i] == '\n' && (i == start || output[i - 1] == '\n')) ++count;
  }
  return count;
}

}  // namespace zelvorin::testing
