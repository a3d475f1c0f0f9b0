/*
 * Converts between Windows-1252 bytes and UTF-8. A 1252 byte becomes a code point through the
 * table for 0x80..0x9F, or as itself otherwise, and appendUtf8 writes it out. The way back decodes
 * each UTF-8 sequence with decodeUtf8 and then searches the same table. Bad input never stops a
 * conversion: each failed sequence costs one byte and yields one '?'.
 */
#include "platform/text_encoding.h"

#include <array>
#include <cstdint>

namespace {

// 0x80..0x9F; the rest of 1252 equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Picks 1 to 4 bytes by the code point's range; for example 0x20AC is in the 3-byte range and
// gives 0xE2 0x82 0xAC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one code point at text[i]; returns false (and consumes one byte) for
// a malformed, overlong or surrogate sequence.
bool decodeUtf8(std::string_view text, std::size_t& i, char32_t& cp) {
  const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byteAt(i);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    cp = lead;
    ++i;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
    minimum = 0x10000;
  } else {
    ++i;
    return false;
  }
  // A sequence cut short by the end of the text fails here, before any continuation byte past the
  // end is read.
  if (i + length > text.size()) {
    ++i;
    return false;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byteAt(i + k);
    // Only the lead byte is consumed on failure, so the following bytes are tried as new leads: E2
    // 82 'A' gives '?', '?' (0x82 is no valid lead) and then 'A'.
    if ((next & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80, and fails. Values past
  // 0x10FFFF and the surrogate range fail the same way.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return false;
  }
  i += length;
  return true;
}

}  // namespace

char32_t cp1252ToCodePoint(unsigned char byte) {
  // Only 0x80..0x9F go through the table; every other byte is already its own code point.
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

int codePointToCp1252(char32_t codePoint) {
  // These ranges map to the same byte. Everything else must be found in the table, which is how a
  // C1 code point such as 0x81 maps back to byte 0x81.
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
  for (std::size_t k = 0; k < kHighControls.size(); ++k) {
    if (kHighControls[k] == codePoint) return static_cast<int>(0x80 + k);
  }
  // Also -1 for the C1 code points that the table replaced, such as 0x80.
  return -1;
}

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // Each input byte becomes 1 to 3 output bytes, so this reservation is a lower bound.
  out.reserve(bytes.size());
  for (const char c : bytes) appendUtf8(out, cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    // A decode failure and a code point with no 1252 byte both end as one '?'.
    const int byte = decodeUtf8(utf8, i, cp) ? codePointToCp1252(cp) : -1;
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}
