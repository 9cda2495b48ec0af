// The checksum trailer of the lexicon file: writing, finding and verifying it.
#include "engine/lexicon_checksum.h"

#include <array>
#include <charconv>

namespace zelvorin {
namespace {

// Seals lexicon data with a CRC-32 trailer, then checks and strips it on loading. WithChecksum and
// VerifiedLexiconData share the layout fixed by these constants, and both run Crc32 over
// everything before the digits, so the byte 26 and the first mark are covered too. The verified
// result is a view into the caller's bytes, which must outlive it.
constexpr std::string_view kMark = "ZVCRC32";
constexpr size_t kDigits = 8;
// The byte 26, the mark, the digits and the mark again.
constexpr size_t kTrailer = 1 + kMark.size() + kDigits + kMark.size();

// Table k gives the effect of a byte followed by k zero bytes, so that eight bytes are
// taken at once (the checksum of a lexicon is verified at every load).
constexpr std::array<std::array<uint32_t, 256>, 8> CrcTables() {
  std::array<std::array<uint32_t, 256>, 8> tables{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    // Bits are taken lowest first, so the polynomial stands bit-reversed and the sum shifts right.
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[0][n] = c;
  }
  for (size_t k = 1; k < 8; ++k) {
    for (uint32_t n = 0; n < 256; ++n) {
      const uint32_t c = tables[k - 1][n];
      // Feeds one more zero byte through the entry of table k - 1, so k must ascend.
      tables[k][n] = tables[0][c & 0xFF] ^ (c >> 8);
    }
  }
  return tables;
}

std::string HexDigits(uint32_t value) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(kDigits, '0');
  // Filled from the last digit back, which keeps leading zeros: 26 gives "0000001a".
  for (size_t i = kDigits; i-- > 0; value >>= 4) out[i] = kHex[value & 15];
  return out;
}

}  // namespace

uint32_t Crc32(std::string_view bytes) {
  static constexpr std::array<std::array<uint32_t, 256>, 8> kTables = CrcTables();
  const auto at = [&bytes](size_t i) -> uint32_t { return static_cast<unsigned char>(bytes[i]); };
  uint32_t c = 0xFFFFFFFFu;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    // The running sum enters the first four bytes, joined by shifts so that the machine's byte
    // order does not matter. Seven bytes of the group follow the first, hence table 7.
    const uint32_t low = c ^ (at(i) | at(i + 1) << 8 | at(i + 2) << 16 | at(i + 3) << 24);
    c = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^ kTables[5][(low >> 16) & 0xFF] ^
        kTables[4][low >> 24] ^ kTables[3][at(i + 4)] ^ kTables[2][at(i + 5)] ^
        kTables[1][at(i + 6)] ^ kTables[0][at(i + 7)];
  }
  for (; i < bytes.size(); ++i) c = kTables[0][(c ^ at(i)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string WithChecksum(std::string data) {
  data += '\x1a';
  data += kMark;
  const uint32_t crc = Crc32(data);
  data += HexDigits(crc);
  data += kMark;
  return data;
}

std::string_view VerifiedLexiconData(std::string_view file, const std::string& path) {
  const auto markAt = [&](size_t fromEnd) {
    return file.size() >= fromEnd && file.substr(file.size() - fromEnd, kMark.size()) == kMark;
  };
  const size_t digitsFromEnd = kDigits + kMark.size();
  const bool lastMark = markAt(kMark.size());
  const bool firstMark = markAt(digitsFromEnd + kMark.size());
  if (!lastMark && !firstMark) return file;  // written without a checksum
  const auto damaged = [&path](const std::string& why) {
    return LexiconError(path, "The lexicon file \"" + path + "\" is damaged: " + why);
  };
  // Both marks fit in 22 bytes, but a trailer takes 23 with its byte 26; without the size test the
  // final subtraction would wrap.
  if (!lastMark || !firstMark || file.size() < kTrailer) throw damaged("its checksum is cut");
  const std::string_view digits = file.substr(file.size() - digitsFromEnd, kDigits);
  uint32_t stored = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + kDigits, stored, 16);
  // from_chars also takes capitals and may stop early; writing the number back admits only the
  // form WithChecksum writes.
  if (error != std::errc() || end != digits.data() + kDigits || HexDigits(stored) != digits) {
    throw damaged("its checksum is not a number");
  }
  if (Crc32(file.substr(0, file.size() - digitsFromEnd)) != stored) {
    throw damaged("its checksum does not match its contents");
  }
  return file.substr(0, file.size() - kTrailer);
}

// A text that already quotes the path, as those of VerifiedLexiconData do, is kept, so the file is
// not named twice.
LexiconError::LexiconError(const std::string& path, const std::string& text)
    : Error(text),
      named_(text.find('"' + path + '"') != std::string::npos
                 ? text
                 : "Cannot load the lexicon \"" + path + "\". " + text) {}

}  // namespace zelvorin
