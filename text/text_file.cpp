// Text files as lists of lines, and whole files as bytes.
#include "text/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "text/errors.h"
#include "text/shared_file.h"

namespace zelvorin {
namespace {

// Reads the path directly, without the lock or the pending copy that ReadSharedFile uses. When the
// open fails, out keeps its old content; error is set only on failure.
bool ReadAll(const std::string& path, std::string& out, int& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  out.clear();
  // ReadToEnd stores errno in error before close runs, so close cannot overwrite the reason.
  const bool read = ReadToEnd(fd, out, error);
  ::close(fd);
  return read;
}

}  // namespace

bool ReadToEnd(int fd, std::string& out, int& error) {
  // A regular file takes its size at once, not by doubling: less copying, and no spare
  // room left after a large file.
  struct stat info {};
  // The size is only a hint for the reservation: the loop below reads until read returns 0, so a
  // pipe or a file that grows meanwhile is still read to its end.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    out.reserve(out.size() + static_cast<size_t>(info.st_size));
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal came before any byte was read, so the same read is tried again.
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    if (n == 0) return true;
    out.append(buffer, static_cast<size_t>(n));
  }
}

bool WriteFully(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked: of 10 bytes with 4 taken, the next call starts at
    // offset 4 with 6 left.
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string SystemErrorText(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
      return "The system cannot find the file specified";
    case EACCES:
    case EPERM:
      return "Access is denied";
    default:
      return std::strerror(errorNumber);
  }
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  // Without a zero byte find gives npos, and substr then keeps the whole text.
  return SplitAllLines(text.substr(0, text.find('\0')));
}

std::vector<std::string> SplitAllLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one end: "a\r\n\nb" cuts at 1, skips to 3, cuts an empty line there and
    // leaves "b". A line end closing the text adds no empty line.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
  std::string data;
  int error = 0;
  if (!ReadAll(path, data, error)) {
    throw FileError("Cannot open file \"" + path + "\". " + SystemErrorText(error));
  }
  return SplitTextLines(data);
}

std::string JoinTextLines(const std::vector<std::string>& lines, std::string_view lineEnd) {
  std::string data;
  for (const std::string& line : lines) {
    data += line;
    data += lineEnd;
  }
  return data;
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  const std::string data = JoinTextLines(lines, "\r\n");
  // The current content is ignored, so whatever other writers saved is replaced, not merged.
  UpdateSharedFile(path, [&data](std::string_view) { return data; });
}

std::string ReadFileBytes(const std::string& path) {
  std::string data;
  int error = 0;
  if (!ReadAll(path, data, error)) {
    // ENOTDIR means a part of the path before the last is not a directory, so it is reported as a
    // missing file.
    if (error == ENOENT || error == ENOTDIR) throw FileError("File not found");
    if (error == EACCES || error == EPERM) throw FileError("Access denied");
    throw FileError(SystemErrorText(error));
  }
  return data;
}

}  // namespace zelvorin
