// Text files as lists of lines, and whole files as bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvorin {

// Cuts text into lines: CR LF, a lone LF and a lone CR each end a line; a last line
// without a line end counts; a zero byte ends the text.
std::vector<std::string> SplitTextLines(std::string_view text);

// The same cut for files that people edit, of which no byte may be lost: a zero byte is
// text like any other.
std::vector<std::string> SplitAllLines(std::string_view text);

// Reads a file as lines (SplitTextLines). Raises FileError
// "Cannot open file "<path>". <reason>" when it cannot be read.
std::vector<std::string> ReadTextLines(const std::string& path);

// Every line followed by lineEnd.
std::string JoinTextLines(const std::vector<std::string>& lines, std::string_view lineEnd);

// Writes every line followed by CR LF, through UpdateSharedFile (text/shared_file.h): the
// old file stays whole until the new one is complete, links are kept, other writers wait.
// Raises FileError "Cannot create file "<path>". <reason>" on failure, leaving the old
// file untouched.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

// Reads a whole file as bytes. Raises FileError with the input/output error's text
// ("File not found" for a file that does not exist).
std::string ReadFileBytes(const std::string& path);

// Reads an open file to its end, appending to out; false with the error number on failure.
bool ReadToEnd(int fd, std::string& out, int& error);
// Writes all of data to an open file; false on failure, errno saying why.
bool WriteFully(int fd, std::string_view data);

// The system's text for an error number.
std::string SystemErrorText(int errorNumber);

}  // namespace zelvorin
