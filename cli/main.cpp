// zelvorin: Georgian spelling, analysis, hyphenation and font conversion on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/app.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return zelvorin::cli::RunTool(args, std::cin, std::cout, std::cerr);
}
