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

uint16_t* NewWideString(std::string_view text) {
  if (text.empty()) return nullptr;
  const size_t bytes = text.size() * 2;
  if (bytes > UINT32_MAX) throw std::bad_alloc();
  // The byte length stands in the four bytes before the first unit.
  auto* block = static_cast<unsigned char*>(std::malloc(4 + bytes + 2));
  if (block == nullptr) throw std::bad_alloc();
  const auto length = static_cast<uint32_t>(bytes);
  std::memcpy(block, &length, 4);
  auto* units = reinterpret_cast<uint16_t*>(block + 4);
  for (size_t i = 0; i < text.size(); ++i)
    units[i] = AnsiToWide(static_cast<unsigned char>(text[i]));
  units[text.size()] = 0;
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

void SetVariantText(ZVariant& v, std::string_view text) {
  uint16_t* s = NewWideString(text);  // allocate first: a failure leaves v as it was
  ClearVariant(v);
  v.vt = ZVARIANT_WIDE_STRING;
  v.value = s;
}

}  // namespace zelvorin::library
