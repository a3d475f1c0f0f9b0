/*
 * Tests the scenario file's text lines both ways. The helper written runs one lambda through
 * ScenarioSizeBound and then through ScenarioWriter, so the counted size sets the buffer the
 * writer fills. The writer tests fix the exact bytes of number, flag and text lines. The reader
 * tests feed those forms back and check the values and the line count. A refused value must throw
 * ScenarioFileError naming its line, and a text cut at its limit must still leave the next line
 * readable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scenario_file/scenario_text.h"

namespace {

// What the values come to in the file, written into a buffer of just the
// size their bound gives (the sanitizers see a write past it).
template <class Write>
std::string written(Write write) {
  ScenarioSizeBound bound;
  write(bound);
  // make_unique_for_overwrite leaves the bytes unset, so only what the writer puts there reaches
  // the returned string.
  const auto buffer = std::make_unique_for_overwrite<char[]>(bound.bytes());
  ScenarioWriter w(buffer.get());
  write(w);
  // end() points one past the last byte written, so " 111 \r\n" gives a size of 7.
  const auto size = static_cast<std::size_t>(w.end() - buffer.get());
  EXPECT_LE(size, bound.bytes());
  return std::string(buffer.get(), size);
}

TEST(ScenarioWriterTest, NumbersCarryABlankBeforeUnlessNegativeAndOneAfter) {
  // The count is a blank or minus sign, then the digits, a blank and CR LF: 1 + 3 + 1 + 2 = 7
  // bytes for 111.
  EXPECT_EQ(written([](auto& w) { w.number(111); }), " 111 \r\n");
  EXPECT_EQ(written([](auto& w) { w.number(0); }), " 0 \r\n");
  EXPECT_EQ(written([](auto& w) { w.number(-1); }), "-1 \r\n");
  EXPECT_EQ(written([](auto& w) { w.number(INT32_MIN); }), "-2147483648 \r\n");
  // The widest lines a value can give fit the room the bound counts.
  EXPECT_EQ(written([](auto& w) { w.number(INT64_MIN); }), "-9223372036854775808 \r\n");
  EXPECT_EQ(written([](auto& w) { w.number(INT64_MAX); }), " 9223372036854775807 \r\n");
  // Each CR LF pair becomes the five characters //x//, so three pairs grow from 6 bytes to 15;
  // this is the widest case of text growth.
  EXPECT_EQ(written([](auto& w) { w.lineText("\r\n\r\n\r\n"); }), "//x////x////x//\r\n");
}

TEST(ScenarioWriterTest, FlagsAreWords) {
  EXPECT_EQ(written([](auto& w) {
              w.flag(true);
              w.flag(false);
            }),
            "True\r\nFalse\r\n");
}

TEST(ScenarioWriterTest, LineTextJoinsLinesAndKeepsLoneBreaks) {
  EXPECT_EQ(written([](auto& w) { w.lineText("first\r\nsecond"); }), "first//x//second\r\n");
  // Only the CR LF pair is replaced; a lone CR or LF is written as it stands.
  EXPECT_EQ(written([](auto& w) { w.lineText("a\rb\nc\r\n\r\n"); }), "a\rb\nc//x////x//\r\n");
  EXPECT_EQ(written([](auto& w) { w.lineText(""); }), "\r\n");
}

TEST(ScenarioWriterTest, ItemTextNeverSplitsItsLine) {
  // Each CR and LF becomes a blank, so CR LF leaves two blanks and the item stays on one line.
  EXPECT_EQ(written([](auto& w) { w.itemText("Smith, \"Jr\"\r\nx\ny"); }), "Smith, \"Jr\"  x y\r\n");
}

TEST(ScenarioReaderTest, ReadsEveryFormBack) {
  ScenarioReader in(" 111 \r\n-1 \r\n 0\r\nTrue\r\nFalse\r\n  False  \r\nyes\r\n\r\n"
                    "  Smith, \"Jr\" \r\na//x//b\rc\nd\r\n");
  EXPECT_EQ(in.number(), 111);
  EXPECT_EQ(in.number(), -1);
  EXPECT_EQ(in.number(), 0);
  EXPECT_TRUE(in.flag());
  EXPECT_FALSE(in.flag());
  // Blanks around the word are dropped before it is compared with False.
  EXPECT_FALSE(in.flag());
  // Only the exact word False is false; an empty line too reads as true.
  EXPECT_TRUE(in.flag());
  EXPECT_TRUE(in.flag());
  // Leading blanks go; commas and quotes stay.
  EXPECT_EQ(in.itemText(kNameTextLimit), "Smith, \"Jr\" ");
  // The marker reads back as CR LF, while lone CR and LF pass through unchanged.
  EXPECT_EQ(in.lineText(kStoryTextLimit), "a\r\nb\rc\nd");
  EXPECT_EQ(in.lineNumber(), 10u);
}

TEST(ScenarioReaderTest, RefusesWhatIsNoNumberOrDoesNotFit) {
  // Refused forms include a plus sign, a fraction, separators, two numbers, a doubled minus and
  // 9999999999, which is past 32 bits.
  for (const char* line : {"abc", "", "  ", "12abc", "1.5", "+3", "1 2", "9999999999", "--1", "True", "1,2"}) {
    const std::string text = std::string(line) + "\r\n";
    ScenarioReader in(text);
    EXPECT_THROW(in.number(), ScenarioFileError) << line;
  }
  // number16 takes -32768..32767; 32768 and -32769 lie one step outside that range.
  ScenarioReader sixteen(" 32767 \r\n 32768 \r\n-32769 \r\n");
  EXPECT_EQ(sixteen.number16(), 32767);
  EXPECT_THROW(sixteen.number16(), ScenarioFileError);
  EXPECT_THROW(sixteen.number16(), ScenarioFileError);
  ScenarioReader ranged(" 101 \r\n");
  // The two-argument form bounds the value, and 101 is above 100.
  EXPECT_THROW(ranged.number(10, 100), ScenarioFileError);
}

TEST(ScenarioReaderTest, EveryFormOfNumberLineReadsAsFromChars) {
  // Plain lines are taken on a short path; every other form goes the long
  // way. Both must agree on what is a number and which line failed.
  const struct {
    const char* line;
    bool read;
    int32_t value;
  } cases[] = {
      {" 2147483647 ", true, INT32_MAX},
      {"-2147483648 ", true, INT32_MIN},
      {"\t-0\t", true, 0},
      {"7", true, 7},
      {"00000000000000012", true, 12},            // 17 digits
      {"000000000000000012", true, 12},           // 18 digits
      {"0000000000000000000000012 ", true, 12},   // more than a 64-bit number has
      {" 2147483648 ", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"12\r ", false, 0},
      {"12\n", false, 0},
      {"-", false, 0},
      {"- 5", false, 0},
      {"5-", false, 0},
      {" 1 2 ", false, 0},
  };
  for (const auto& c : cases) {
    const std::string file = std::string(" 1 \r\n") + c.line + "\r\n 3 \r\n";
    ScenarioReader in(file);
    EXPECT_EQ(in.number(), 1);
    if (c.read) {
      EXPECT_EQ(in.number(), c.value) << c.line;
      EXPECT_EQ(in.number(), 3) << c.line;
      EXPECT_EQ(in.lineNumber(), 3u) << c.line;
    } else {
      try {
        in.number();
        ADD_FAILURE() << "read: " << c.line;
      } catch (const ScenarioFileError& error) {
        EXPECT_NE(std::string(error.what()).find("line 2:"), std::string::npos) << error.what();
      }
    }
  }
}

TEST(ScenarioReaderTest, AFileEndsOnlyAfterALineEnd) {
  // The last line has no CR LF, so reading it throws even though " 12" would otherwise be a
  // number.
  ScenarioReader cut(" 5 \r\n 12");
  EXPECT_EQ(cut.number(), 5);
  EXPECT_THROW(cut.number(), ScenarioFileError);
  ScenarioReader empty("");
  EXPECT_THROW(empty.itemText(kNameTextLimit), ScenarioFileError);
  // A damaged file is one the load commands report as failed.
  ScenarioReader text("x\r\n");
  EXPECT_THROW(text.number(), PlatformError);
}

TEST(ScenarioReaderTest, TextsAreCutToTheirLimitAndTheNextLineStillReads) {
  const std::string huge(10'000'000, 'x');
  const struct {
    std::string line;
    bool story;
    std::size_t limit;
    std::string read;
  } cases[] = {
      {"  " + std::string(10, 'a'), false, 10, std::string(10, 'a')},
      {"  " + std::string(11, 'a'), false, 10, std::string(10, 'a')},
      {huge, false, kFolderTextLimit, std::string(kFolderTextLimit, 'x')},
      {"abc//x//def", true, 20, "abc\r\ndef"},
      {"abc//x//def", true, 6, "abc\r\nd"},
      {"abc//x//def", true, 4, "abc\r"},
      {"//x////x////x//", true, 4, "\r\n\r\n"},
      {huge + "//x//end", true, kStoryTextLimit, std::string(kStoryTextLimit, 'x')},
  };
  for (const auto& c : cases) {
    const std::string file = c.line + "\r\n 7 \r\n";
    ScenarioReader in(file);
    EXPECT_EQ(c.story ? in.lineText(c.limit) : in.itemText(c.limit), c.read) << c.line.substr(0, 20);
    // The part of a line past its limit is skipped, so the 7 on the next line still reads.
    EXPECT_EQ(in.number(), 7);
  }
}

TEST(ScenarioReaderTest, ARefusedNumberIsQuotedShortly) {
  const std::string file = std::string(1'000'000, '9') + "\r\n";
  ScenarioReader in(file);
  try {
    in.number();
    FAIL() << "a number of a million digits was read";
  } catch (const ScenarioFileError& error) {
    // The message quotes only a short piece of the refused line and stays under 200 characters.
    EXPECT_LT(std::string(error.what()).size(), 200u) << std::string(error.what()).substr(0, 200);
  }
}

}  // namespace
