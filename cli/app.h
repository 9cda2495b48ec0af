// The zelvorin command: its subcommands, their options and their help.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zelvorin::cli {

// Exit statuses: 0 success (no misspelt word), 1 misspelt words found, 2 errors.
inline constexpr int kExitOk = 0;
inline constexpr int kExitMisspelt = 1;
inline constexpr int kExitError = 2;

// Runs the tool with the arguments after the program name.
int RunTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err);

}  // namespace zelvorin::cli
