/*
 * Writes and reads the line format of scenario files. ScenarioWriter puts values into a buffer
 * sized beforehand by ScenarioSizeBound. ScenarioReader hands out one line per value, ended only
 * by CR LF, and throws ScenarioFileError naming the line at fault. Item texts lose their line
 * breaks to spaces; line texts carry each CR LF as kLineBreakMark. The *AsLoaded helpers run a
 * text through the writer and then the reader, giving exactly what a load would keep.
 */
#include "scenario_file/scenario_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/blanks.h"
#include "platform/quoted_text.h"

// Replaces only in the bytes just written, so any lone CR or LF becomes a space and the line ends
// just once.
void ScenarioWriter::itemText(std::string_view text) {
  char* const start = at_;
  put(text);
  std::replace_if(start, at_, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  endLine();
}

// Only CR LF pairs become the mark. A lone CR or LF is written as it is and survives, since the
// reader ends lines only at CR LF.
void ScenarioWriter::lineText(std::string_view text) {
  while (true) {
    const std::size_t pair = text.find("\r\n");
    if (pair == std::string_view::npos) break;
    put(text.substr(0, pair));
    put(kLineBreakMark);
    text.remove_prefix(pair + 2);
  }
  put(text);
  endLine();
}

// line_ already counts the line at fault.
void ScenarioReader::fail(std::string_view what) const {
  throw ScenarioFileError("Damaged scenario file, line " + std::to_string(line_) + ": " + std::string(what));
}

std::string_view ScenarioReader::nextLine() {
  // Counted first, so the message names the line past the last one.
  if (rest_.empty()) {
    ++line_;
    fail("the file ends early");
  }
  ++line_;
  // Only CR LF ends a line: a lone CR or LF belongs to a line text.
  const char* begin = rest_.data();
  const char* const end = begin + rest_.size();
  const char* cr = begin;
  while (true) {
    cr = static_cast<const char*>(std::memchr(cr, '\r', static_cast<std::size_t>(end - cr)));
    // Every value the game writes ends its line; a last line without its
    // line end is a file cut short.
    if (cr == nullptr) fail("the file ends early");
    // A CR without LF is part of the line. A CR as the last byte finds no further CR and fails as
    // a file cut short.
    if (cr + 1 < end && cr[1] == '\n') break;
    ++cr;
  }
  const auto length = static_cast<std::size_t>(cr - begin);
  const std::string_view line = rest_.substr(0, length);
  // Steps past the CR LF as well.
  rest_.remove_prefix(length + 2);
  return line;
}

namespace {

std::string_view trimmed(std::string_view s) {
  s = withoutLeadingBlanks(s);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// Parsed as 64-bit, so a number past the 32-bit range is reported as outside the bounds. Blanks
// around the number are allowed; "12x" or an empty line fails as no number.
int32_t ScenarioReader::checkedNumber(int64_t low, int64_t high) {
  const std::string_view text = trimmed(nextLine());
  int64_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error == std::errc::invalid_argument || ptr != end) fail("a number was expected");
  if (error == std::errc::result_out_of_range || value < low || value > high) {
    fail("the value " + quotedText(text) + " lies outside " + std::to_string(low) + ".." + std::to_string(high));
  }
  return static_cast<int32_t>(value);
}

// Anything but exactly "False" after trimming is true, including an empty line or "false".
bool ScenarioReader::flag() { return trimmed(nextLine()) != "False"; }

// Only leading blanks are dropped; trailing ones count toward the limit.
std::string ScenarioReader::itemText(std::size_t limit) {
  const std::string_view line = withoutLeadingBlanks(nextLine());
  return std::string(line.substr(0, limit));
}

std::string ScenarioReader::lineText(std::size_t limit) {
  std::string_view line = nextLine();
  std::string text;
  // Each CR LF counts as two characters toward the limit. Example: limit 3 and "ab", mark, "cd"
  // gives "ab\r\n", which is longer than 3 and is cut to "ab\r".
  while (text.size() < limit) {
    const std::size_t mark = line.find(kLineBreakMark);
    if (mark == std::string_view::npos) break;
    text.append(line.substr(0, mark));
    text.append("\r\n");
    line.remove_prefix(mark + kLineBreakMark.size());
  }
  if (text.size() < limit) text.append(line.substr(0, limit - text.size()));
  if (text.size() > limit) text.resize(limit);
  return text;
}

namespace {

// The one line a writer makes of a text, in a buffer of the room it needs.
template <class Count, class Write>
std::string writtenLine(Count count, Write write) {
  // Sized by the bound first, then shrunk to what the writer actually put.
  ScenarioSizeBound bound;
  count(bound);
  std::string line(bound.bytes(), '\0');
  ScenarioWriter writer(line.data());
  write(writer);
  line.resize(static_cast<std::size_t>(writer.end() - line.data()));
  return line;
}

}  // namespace

std::string itemTextAsLoaded(std::string_view text, std::size_t limit) {
  const std::string line = writtenLine([&](ScenarioSizeBound& b) { b.itemText(text); },
                                       [&](ScenarioWriter& w) { w.itemText(text); });
  return ScenarioReader(line).itemText(limit);
}

std::string lineTextAsLoaded(std::string_view text, std::size_t limit) {
  const std::string line = writtenLine([&](ScenarioSizeBound& b) { b.lineText(text); },
                                       [&](ScenarioWriter& w) { w.lineText(text); });
  return ScenarioReader(line).lineText(limit);
}
