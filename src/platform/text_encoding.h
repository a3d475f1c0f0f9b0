#pragma once

#include <string>
#include <string_view>

// The game keeps its texts as bytes of Windows-1252, as its files hold them;
// windows and file names use Unicode. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D,
// which 1252 leaves undefined, stand for the C1 code points of the same value
// so that every byte survives a round trip.

char32_t cp1252ToCodePoint(unsigned char byte);

// The 1252 byte of a code point, or -1 when 1252 has none.
int codePointToCp1252(char32_t codePoint);

std::string cp1252ToUtf8(std::string_view bytes);

// Characters that 1252 lacks, and malformed UTF-8, become '?'.
std::string utf8ToCp1252(std::string_view utf8);
