/*
 * Checks that every byte value crosses into a QString and back unchanged, matching the cp1252
 * conversion.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "platform/qt/game_text.h"
#include "platform/text_encoding.h"

TEST(GameText, EveryByteSurvivesTheWindowBoundary) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  EXPECT_EQ(toGameText(fromGameText(bytes)), bytes);
  EXPECT_EQ(fromGameText(bytes), QString::fromUtf8(cp1252ToUtf8(bytes)));
}

TEST(GameText, CharactersOutside1252BecomeQuestionMarks) {
  // The emoji takes two UTF-16 units in the QString, yet it becomes a single question mark, as the
  // omega does.
  EXPECT_EQ(toGameText(QString::fromUtf8("\u03A9\U0001F600\u00E9")), "??\xE9");
}
