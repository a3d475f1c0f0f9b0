/*
 * Cuts a text down to its first line, at most kQuotedTextLength characters, and adds "..." when
 * anything was dropped.
 */
#include "platform/quoted_text.h"

std::string quotedText(std::string_view text) {
  const std::size_t lineEnd = text.find_first_of("\r\n");
  const std::string_view line = text.substr(0, lineEnd);
  // A second line alone is enough to add the dots.
  if (line.size() <= kQuotedTextLength && lineEnd == std::string_view::npos) return std::string(line);
  return std::string(line.substr(0, kQuotedTextLength)) + "...";
}
