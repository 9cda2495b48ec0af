// Files that several programs read and update at once: locked, merged, written whole.
#include "text/shared_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "text/errors.h"
#include "text/text_file.h"

namespace zelvorin {
namespace {

// Symbolic links are followed at most this many times, as the system does.
constexpr int kMostLinks = 40;

// The path of the file itself, after every symbolic link; the last one may point to a
// file that does not exist yet. 0, or the error number.
int ResolveLinks(std::string& path) {
  for (int hops = 0; hops < kMostLinks; ++hops) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return 0;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n < 0) return errno;
    if (static_cast<size_t>(n) == sizeof target) return ENAMETOOLONG;
    const std::string to(target, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    path = to.starts_with('/') || slash == std::string::npos ? to : path.substr(0, slash + 1) + to;
  }
  return ELOOP;
}

// The names beside a file: its directory (with the final "/", "./" for none) and the
// temporary files an update makes there.
struct Neighbours {
  explicit Neighbours(const std::string& file) {
    const size_t slash = file.rfind('/');
    Directory = slash == std::string::npos ? "./" : file.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    // Hidden, and named after the file, so that only its own updates are taken for stale.
    TempPrefix = "." + name + ".tmp-";
    Pending = Directory + "." + name + ".pending";
  }
  std::string Directory;
  std::string TempPrefix;  // then six characters chosen by mkstemp
  std::string Pending;     // the complete new content while a file is rewritten in place
};

// Opens and locks the file, again if it was replaced while the lock was awaited: a lock
// on a file that has been renamed over protects nothing. The descriptor, or -1 with error.
int OpenLocked(const std::string& file, bool write, int& error) {
  for (;;) {
    // Writers open for writing: an exclusive lock needs it on some file systems.
    const int flags = write ? O_RDWR | O_CREAT : O_RDONLY;
    const int fd = ::open(file.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
      error = errno;
      return -1;
    }
    while (::flock(fd, write ? LOCK_EX : LOCK_SH) != 0) {
      // A file system without locks: the file is used as it was before there were locks.
      if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return fd;
      if (errno != EINTR) {
        error = errno;
        ::close(fd);
        return -1;
      }
    }
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) == 0 && ::stat(file.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      return fd;
    }
    ::close(fd);
  }
}

// The content of the locked file, or of the complete copy an interrupted in-place rewrite
// left beside it. 0, or the error number.
int ReadLocked(int fd, const Neighbours& names, std::string& content) {
  int error = 0;
  content.clear();
  const int pending = ::open(names.Pending.c_str(), O_RDONLY | O_CLOEXEC);
  if (pending >= 0) {
    const bool read = ReadToEnd(pending, content, error);
    ::close(pending);
    return read ? 0 : error;
  }
  if (::lseek(fd, 0, SEEK_SET) < 0) return errno;
  return ReadToEnd(fd, content, error) ? 0 : error;
}

void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Under the lock no update is under way, so every temporary file of the file is stale.
void RemoveStaleTemporaries(const Neighbours& names) {
  DIR* dir = ::opendir(names.Directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() == names.TempPrefix.size() + 6 && name.starts_with(names.TempPrefix)) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

// Whether a file of this many bytes may be written under the file size limit. Beyond it
// the write would fail part way and raise SIGXFSZ, which ends the program.
bool WithinSizeLimit(size_t bytes) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  return bytes <= limit.rlim_cur;
}

// Writes data to a new temporary file beside the target, with the target's mode, flushed
// to disk; keepsOwner tells whether it also has the target's owner and group. 0, or the
// error number (no file is left then).
int WriteTemporary(const Neighbours& names, const struct stat& target, std::string_view data,
                   std::string& temp, bool& keepsOwner) {
  temp = names.Directory + names.TempPrefix + "XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return errno;
  int error = 0;
  struct stat made {};
  if (!WriteFully(fd, data) || ::fchmod(fd, target.st_mode & 07777) != 0 ||
      ::fstat(fd, &made) != 0) {
    error = errno;
  }
  keepsOwner = made.st_uid == target.st_uid && made.st_gid == target.st_gid;
  if (error == 0 && !keepsOwner) keepsOwner = ::fchown(fd, target.st_uid, target.st_gid) == 0;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(temp.c_str());
  return error;
}

// Writes data over the locked file's own bytes. 0, or the error number.
int RewriteInPlace(int fd, std::string_view data) {
  if (::lseek(fd, 0, SEEK_SET) < 0 || !WriteFully(fd, data) ||
      ::ftruncate(fd, static_cast<off_t>(data.size())) != 0 || ::fsync(fd) != 0) {
    return errno;
  }
  return 0;
}

// The update of the locked file. 0, or the error number.
int UpdateLocked(int fd, const std::string& file, const Neighbours& names,
                 const std::function<std::string(std::string_view)>& update) {
  struct stat target {};
  if (::fstat(fd, &target) != 0) return errno;
  // Root may write any file: the mode bits say whether its owner wants it written.
  if ((target.st_mode & 0222) == 0) return EACCES;
  RemoveStaleTemporaries(names);
  std::string current;
  if (const int error = ReadLocked(fd, names, current); error != 0) return error;
  const std::string data = update(current);
  if (!WithinSizeLimit(data.size())) return EFBIG;

  std::string temp;
  bool keepsOwner = false;
  if (const int error = WriteTemporary(names, target, data, temp, keepsOwner); error != 0) {
    return error;
  }
  if (target.st_nlink <= 1 && keepsOwner) {
    if (::rename(temp.c_str(), file.c_str()) != 0) {
      const int error = errno;
      ::unlink(temp.c_str());
      return error;
    }
    // A copy left by an interrupted rewrite has served: the file now holds its words.
    ::unlink(names.Pending.c_str());
    SyncDirectory(names.Directory);
    return 0;
  }
  // Renaming would break the other names of the file or change its owner: the file's own
  // bytes are rewritten, with the complete copy beside it until they are.
  if (::rename(temp.c_str(), names.Pending.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return error;
  }
  SyncDirectory(names.Directory);
  if (const int error = RewriteInPlace(fd, data); error != 0) {
    // Put the old content back; only if that fails too does the copy stay to be read.
    if (RewriteInPlace(fd, current) == 0) ::unlink(names.Pending.c_str());
    return error;
  }
  ::unlink(names.Pending.c_str());
  SyncDirectory(names.Directory);
  return 0;
}

}  // namespace

std::string ReadSharedFile(const std::string& path) {
  std::string file = path;
  int error = ResolveLinks(file);
  std::string content;
  if (error == 0) {
    const int fd = OpenLocked(file, /*write=*/false, error);
    if (fd >= 0) {
      error = ReadLocked(fd, Neighbours(file), content);
      ::close(fd);
    }
  }
  if (error != 0) {
    throw FileError("Cannot open file \"" + path + "\". " + SystemErrorText(error));
  }
  return content;
}

void UpdateSharedFile(const std::string& path,
                      const std::function<std::string(std::string_view current)>& update) {
  std::string file = path;
  int error = ResolveLinks(file);
  if (error == 0) {
    const int fd = OpenLocked(file, /*write=*/true, error);
    if (fd >= 0) {
      try {
        error = UpdateLocked(fd, file, Neighbours(file), update);
      } catch (...) {
        ::close(fd);
        throw;
      }
      ::close(fd);
    }
  }
  if (error != 0) {
    throw FileError("Cannot create file \"" + path + "\". " + SystemErrorText(error));
  }
}

}  // namespace zelvorin
