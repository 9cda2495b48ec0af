// zelvorin: Georgian spelling, analysis, hyphenation and font conversion on the command line.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/app.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Past the file size limit a write then fails with an error the tool reports, instead of
  // the signal ending it with its output half written.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return zelvorin::cli::RunTool(args, std::cin, std::cout, std::cerr);
}
