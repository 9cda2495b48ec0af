// Wide strings and variants of the host boundary, and the 8-bit to UTF-16 conversion.
#include "library/wide_string.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace zelvorin::library {
namespace {

static_assert(sizeof(ZVariant) == 16, "the variant is 16 bytes");

// Windows-1252 for 0x80..0x9F; its five undefined bytes keep their own code point.
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

uint16_t AnsiToWide(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

uint16_t* NewWideString(std::string text) {
  if (text.empty()) return nullptr;
  const size_t count = text.size();
  if (count > UINT32_MAX / 2) throw std::bad_alloc();
  // The byte length stands in the four bytes before the first unit. The 8-bit text moves
  // into the block, which then grows to its wide size and is widened in place: a long
  // result is never held three times over.
  auto* block = static_cast<unsigned char*>(std::malloc(4 + count));
  if (block == nullptr) throw std::bad_alloc();
  std::memcpy(block + 4, text.data(), count);
  std::string().swap(text);  // frees the buffer, which an assignment would keep
  auto* grown = static_cast<unsigned char*>(std::realloc(block, 4 + 2 * count + 2));
  if (grown == nullptr) {
    std::free(block);
    throw std::bad_alloc();
  }
  const auto length = static_cast<uint32_t>(2 * count);
  std::memcpy(grown, &length, 4);
  auto* units = reinterpret_cast<uint16_t*>(grown + 4);
  units[count] = 0;
  // From the last byte back: unit i covers bytes 2i and 2i + 1, where only bytes already
  // read stand.
  for (size_t i = count; i-- > 0;) units[i] = AnsiToWide(grown[4 + i]);
  return units;
}

void FreeWideString(uint16_t* s) {
  if (s != nullptr) std::free(reinterpret_cast<unsigned char*>(s) - 4);
}

void ClearVariant(ZVariant& v) {
  // Only wide strings can be released here: the library hands out nothing else.
  if (v.vt == ZVARIANT_WIDE_STRING) FreeWideString(v.value);
  v.vt = 0;
  v.value = nullptr;
}

void SetVariantText(ZVariant& v, std::string text) {
  uint16_t* s = NewWideString(std::move(text));  // allocate first: a failure leaves v as it was
  ClearVariant(v);
  v.vt = ZVARIANT_WIDE_STRING;
  v.value = s;
}

}  // namespace zelvorin::library
