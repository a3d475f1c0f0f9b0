#include <gtest/gtest.h>

#include <string>

#include "platform/text_encoding.h"

namespace {

std::string allBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

}  // namespace

TEST(TextEncoding, EveryByteSurvivesTheRoundTrip) {
  const std::string bytes = allBytes();
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(bytes)), bytes);
}

TEST(TextEncoding, BytesMapToTheirCharacters) {
  const struct {
    const char* cp1252;
    const char* utf8;
  } cases[] = {
      {"Varnholt", "Varnholt"},
      {"\x80", "\u20AC"},          // euro sign
      {"\x8A", "\u0160"},          // S with caron
      {"\x93quoted\x94", "\u201Cquoted\u201D"},
      {"\x99", "\u2122"},          // trade mark
      {"\x9F", "\u0178"},          // Y with diaeresis
      {"\xE9t\xE9", "\u00E9t\u00E9"},
      {"\xA0", "\u00A0"},
      {"\xFF", "\u00FF"},
      {"\x81", "\xC2\x81"},        // undefined in 1252: its C1 code point
      {"\x9D", "\xC2\x9D"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
    EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
  }
}

TEST(TextEncoding, CharactersOutside1252AndBrokenUtf8BecomeQuestionMarks) {
  const struct {
    const char* utf8;
    const char* cp1252;
  } cases[] = {
      {"\u03A9", "?"},               // Greek capital omega
      {"a\u4E2Db", "a?b"},
      {"\U0001F600", "?"},           // one character of four bytes
      {"\xC2\x80", "?"},             // U+0080 is not among 1252's characters
      {"\xC3", "?"},                 // cut short
      {"x\xC3(", "x?("},
      {"\xC0\xAF", "??"},            // overlong slash
      {"\xED\xA0\x80", "???"},       // a surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\xFF", "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}
