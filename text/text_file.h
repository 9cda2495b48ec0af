// Text files as lists of lines, and whole files as bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvorin {

// Cuts text into lines: CR LF, a lone LF and a lone CR each end a line; a last line
// without a line end counts; a zero byte ends the text.
std::vector<std::string> SplitTextLines(std::string_view text);

// Reads a file as lines (SplitTextLines). Raises FileError
// "Cannot open file "<path>". <reason>" when it cannot be read.
std::vector<std::string> ReadTextLines(const std::string& path);

// Writes every line followed by CR LF. The content goes to a temporary file in the same
// directory, is flushed to disk and then renamed over the target, so the old file stays
// whole until the new one is complete. Raises FileError
// "Cannot create file "<path>". <reason>" on failure, leaving the old file untouched.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

// Reads a whole file as bytes. Raises FileError with the input/output error's text
// ("File not found" for a file that does not exist).
std::string ReadFileBytes(const std::string& path);

// The system's text for an error number.
std::string SystemErrorText(int errorNumber);

}  // namespace zelvorin
