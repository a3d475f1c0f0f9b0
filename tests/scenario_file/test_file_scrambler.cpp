/*
 * Checks the byte scrambler used for scenario files. scrambleBytes undoes itself when run twice.
 * isScrambledImage tells plain text from scrambled text by how it begins. scrambleFile rewrites a
 * file in place, shows a message for a missing file and throws on an empty one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/files.h"
#include "scenario_file/file_scrambler.h"
#include "support/fixtures.h"
#include "support/scripted_frontend.h"

namespace {

TEST(FileScramblerTest, EveryByteComesBackAfterTwoPasses) {
  std::string all;
  // The input holds all 256 byte values, so every value the scrambler can meet is covered.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string bytes = all;
  scrambleBytes(bytes);
  EXPECT_NE(bytes, all);
  // Every position must change, so no byte value is left as it was by one pass.
  for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_NE(bytes[i], all[i]) << i;
  // A second pass must restore every byte, which is why one function serves both to store and to
  // read a file.
  scrambleBytes(bytes);
  EXPECT_EQ(bytes, all);
}

TEST(FileScramblerTest, TheFormTellsPlainFromScrambled) {
  for (const std::string plain : {" 111 \r\n", "-1 \r\n", "2\r\n", " 0 \r\n", "\t 7"}) {
    EXPECT_FALSE(isScrambledImage(plain)) << plain;
    std::string scrambled = plain;
    scrambleBytes(scrambled);
    EXPECT_TRUE(isScrambledImage(scrambled)) << plain;
    // A scrambled file never starts with a digit, a blank or "-".
    const char first = scrambled[0];
    EXPECT_TRUE(first != ' ' && first != '-' && (first < '0' || first > '9'));
  }
  // The empty text and a text opening with a letter both count as scrambled, so the test rests on
  // how a text begins, as the plain cases above show.
  EXPECT_TRUE(isScrambledImage(""));
  EXPECT_TRUE(isScrambledImage("True\r\n"));
}

TEST(FileScramblerTest, ScramblesAFileInPlaceAndBack) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  const auto file = folder.addFile("a.vh1", " 111 \r\n");
  const auto one = folder.addFile("one.vh1", "7");
  EXPECT_TRUE(scrambleFile(file));
  EXPECT_NE(readFileBytes(file), " 111 \r\n");
  EXPECT_EQ(readFileBytes(file).size(), 7u);
  EXPECT_TRUE(scrambleFile(file));
  EXPECT_EQ(readFileBytes(file), " 111 \r\n");
  EXPECT_TRUE(scrambleFile(one));
  // A one-byte file shows the mapping: '7' comes back as its value plus 128.
  EXPECT_EQ(readFileBytes(one), std::string(1, static_cast<char>('7' + 128)));
  // A successful scramble shows the player nothing.
  EXPECT_TRUE(ui.shown().empty());
}

TEST(FileScramblerTest, AMissingFileIsReportedAndAnEmptyOneFails) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  EXPECT_FALSE(scrambleFile(folder.path() / "missing.vh1"));
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Cancelled, error in encryption. argh."});
  const auto empty = folder.addFile("empty.vh1");
  // An empty file throws instead of returning false, and stays empty.
  EXPECT_THROW(scrambleFile(empty), PlatformError);
  EXPECT_EQ(readFileBytes(empty), "");
}

}  // namespace
