#include <gtest/gtest.h>

#include <string>

#include "scenario_file/scenario_text.h"

namespace {

std::string written(void (*write)(ScenarioWriter&)) {
  std::string out;
  ScenarioWriter w(out);
  write(w);
  return out;
}

TEST(ScenarioWriterTest, NumbersCarryABlankBeforeUnlessNegativeAndOneAfter) {
  EXPECT_EQ(written([](ScenarioWriter& w) { w.number(111); }), " 111 \r\n");
  EXPECT_EQ(written([](ScenarioWriter& w) { w.number(0); }), " 0 \r\n");
  EXPECT_EQ(written([](ScenarioWriter& w) { w.number(-1); }), "-1 \r\n");
  EXPECT_EQ(written([](ScenarioWriter& w) { w.number(INT32_MIN); }), "-2147483648 \r\n");
}

TEST(ScenarioWriterTest, FlagsAreWords) {
  EXPECT_EQ(written([](ScenarioWriter& w) {
              w.flag(true);
              w.flag(false);
            }),
            "True\r\nFalse\r\n");
}

TEST(ScenarioWriterTest, LineTextJoinsLinesAndKeepsLoneBreaks) {
  EXPECT_EQ(written([](ScenarioWriter& w) { w.lineText("first\r\nsecond"); }), "first//x//second\r\n");
  EXPECT_EQ(written([](ScenarioWriter& w) { w.lineText("a\rb\nc\r\n\r\n"); }), "a\rb\nc//x////x//\r\n");
  EXPECT_EQ(written([](ScenarioWriter& w) { w.lineText(""); }), "\r\n");
}

TEST(ScenarioWriterTest, ItemTextNeverSplitsItsLine) {
  EXPECT_EQ(written([](ScenarioWriter& w) { w.itemText("Smith, \"Jr\"\r\nx\ny"); }), "Smith, \"Jr\"  x y\r\n");
}

TEST(ScenarioReaderTest, ReadsEveryFormBack) {
  ScenarioReader in(" 111 \r\n-1 \r\n 0\r\nTrue\r\nFalse\r\n  False  \r\nyes\r\n\r\n"
                    "  Smith, \"Jr\" \r\na//x//b\rc\nd\r\n");
  EXPECT_EQ(in.number(), 111);
  EXPECT_EQ(in.number(), -1);
  EXPECT_EQ(in.number(), 0);
  EXPECT_TRUE(in.flag());
  EXPECT_FALSE(in.flag());
  EXPECT_FALSE(in.flag());
  // Only the exact word False is false; an empty line too reads as true.
  EXPECT_TRUE(in.flag());
  EXPECT_TRUE(in.flag());
  // Leading blanks go; commas and quotes stay.
  EXPECT_EQ(in.itemText(kNameTextLimit), "Smith, \"Jr\" ");
  EXPECT_EQ(in.lineText(kStoryTextLimit), "a\r\nb\rc\nd");
  EXPECT_EQ(in.lineNumber(), 10u);
}

TEST(ScenarioReaderTest, RefusesWhatIsNoNumberOrDoesNotFit) {
  for (const char* line : {"abc", "", "  ", "12abc", "1.5", "+3", "1 2", "9999999999", "--1", "True", "1,2"}) {
    const std::string text = std::string(line) + "\r\n";
    ScenarioReader in(text);
    EXPECT_THROW(in.number(), ScenarioFileError) << line;
  }
  ScenarioReader sixteen(" 32767 \r\n 32768 \r\n-32769 \r\n");
  EXPECT_EQ(sixteen.number16(), 32767);
  EXPECT_THROW(sixteen.number16(), ScenarioFileError);
  EXPECT_THROW(sixteen.number16(), ScenarioFileError);
  ScenarioReader ranged(" 101 \r\n");
  EXPECT_THROW(ranged.number(10, 100), ScenarioFileError);
}

TEST(ScenarioReaderTest, AFileEndsOnlyAfterALineEnd) {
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
    EXPECT_LT(std::string(error.what()).size(), 200u) << std::string(error.what()).substr(0, 200);
  }
}

}  // namespace
