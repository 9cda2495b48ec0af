// Wide strings and variants of the host boundary, and the 8-bit to UTF-16 conversion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zelvorin2.h"

namespace zelvorin::library {

// The UTF-16 unit of a byte in the 8-bit code page (Windows-1252).
uint16_t AnsiToWide(unsigned char byte);

// A new wide string holding the converted bytes; NULL for the empty text.
uint16_t* NewWideString(std::string text);
void FreeWideString(uint16_t* s);

// Releases what the variant owns (a wide string of ours) and stores the text in it.
void SetVariantText(ZVariant& v, std::string text);
void ClearVariant(ZVariant& v);

}  // namespace zelvorin::library
