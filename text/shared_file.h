// Files that several programs read and update at once, such as a user's dictionary:
// every update sees what the others saved, and none leaves the file half written.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zelvorin {

// The bytes of the file at path, read under a shared lock so that no update is seen half
// done; after an interrupted in-place rewrite (see UpdateSharedFile) the complete copy
// saved beside the file. Throws FileError "Cannot open file "<path>". <reason>".
std::string ReadSharedFile(const std::string& path);

// Replaces the content of the file at path by update(its content):
//  - writers exclude each other by an exclusive lock on the file, taken before the file
//    is read, so update sees everything that any other writer saved;
//  - a symbolic link is followed: the file it points to is written, in its directory;
//  - the new content goes to a temporary file beside the old one, is flushed and renamed
//    over it with the old file's mode and owner; a file with more than one name (a hard
//    link), or one whose owner a new file could not keep, is rewritten in place instead,
//    after a complete copy has been saved beside it for ReadSharedFile and the next
//    update to take should the rewrite be cut short;
//  - a file that nobody may write by its mode bits (0444) is refused, for root as well;
//  - temporary files that interrupted updates left beside the file are removed;
//  - content beyond the file size limit is refused before anything is written.
// A file that does not exist is created, and update is given the empty content. Throws
// FileError "Cannot create file "<path>". <reason>", leaving the file's content as it
// was; exceptions of update pass through.
void UpdateSharedFile(const std::string& path,
                      const std::function<std::string(std::string_view current)>& update);

}  // namespace zelvorin
