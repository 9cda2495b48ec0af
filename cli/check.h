// zelvorin check: the spelling report of files, read as a stream.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/ranking.h"

namespace zelvorin::cli {

struct CheckOptions {
  std::string ConfigPath;
  bool Internal = false;
  RankingSettings Ranking;
  bool AllowAnalysis = true;
  bool Suggest = true;
  bool Json = false;
  // The threads that check pieces of the input side by side.
  size_t Jobs = 1;
  // How much of the input one piece holds: whole lines, or a line cut where no word
  // goes on when one line is longer.
  size_t PieceSize = size_t{1} << 16;
};

// Checks every file ("-" standard input) and writes the report of each in input order,
// as lines or, with Json, as one JSON object. Memory is bounded by the pieces in flight
// (four for each job), whatever the size of the input. The exit status: 0 every word
// correct, 1 a word misspelt, 2 an error (the file's report is then left out).
int CheckFiles(const CheckOptions& options, const std::vector<std::string>& files, std::istream& in,
               std::ostream& out, std::ostream& err);

}  // namespace zelvorin::cli
