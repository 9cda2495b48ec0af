// The checksum after the end of a lexicon file's data, which finds a damaged file.
//
// The compiler writes, after the last row, the byte 26 that ends the data for every
// reader, then the trailer: a mark, the CRC-32 of every byte before the checksum digits
// as eight hexadecimal digits, and the mark again. A reader that knows no checksum stops
// at the byte 26. The mark stands twice so that no single changed byte can make a file
// with a checksum pass for one without.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/errors.h"

namespace zelvorin {

// The CRC-32 (the polynomial of zip and PNG) of the bytes: it changes with any change of
// up to 32 consecutive bits, so with every single changed byte.
uint32_t Crc32(std::string_view bytes);

// The lexicon data followed by the byte 26 and its checksum trailer.
std::string WithChecksum(std::string data);

// The data of a lexicon file without its trailer; a file without one as it stands.
// Raises LexiconError, naming the file, when a trailer is damaged or its checksum does
// not match.
std::string_view VerifiedLexiconData(std::string_view file, const std::string& path);

// An error met while the lexicon file was loaded: what() is the text of the step that
// failed (the design's texts: "File not found", "List index out of bounds (%d)"), Named()
// the same with the file's name for a person.
class LexiconError : public Error {
 public:
  LexiconError(const std::string& path, const std::string& text);
  const std::string& Named() const { return named_; }

 private:
  std::string named_;
};

}  // namespace zelvorin
