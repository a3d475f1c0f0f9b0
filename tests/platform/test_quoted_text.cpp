/*
 * Checks that a quote keeps only the text before the first CR or LF, cut to kQuotedTextLength
 * characters, with an ellipsis whenever anything was dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/quoted_text.h"

TEST(QuotedText, QuotesTheFirstLineCutToAReadableLength) {
  const std::string eighty(kQuotedTextLength, 'a');
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"", ""},
      {"\\default\\map", "\\default\\map"},
      {eighty, eighty},
      {eighty + "b", eighty + "..."},
      {"first\r\nsecond", "first..."},
      {"first\nsecond", "first..."},
      {"first\rsecond", "first..."},
      {"\r\nsecond", "..."},
      {std::string(10'000'000, 'x') + "\r\nmore", std::string(kQuotedTextLength, 'x') + "..."},
  };
  // The message shows only the first 20 characters, which keeps the ten-million-character case
  // readable.
  for (const auto& c : cases) EXPECT_EQ(quotedText(c.text), c.quoted) << c.text.substr(0, 20);
}
