#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text from a file as a message quotes it: its first line only, and no more
// than kQuotedTextLength bytes of it, "..." marking what was left out. A
// message box holding a whole damaged string (megabytes, thousands of lines)
// would take minutes to lay out and say nothing more.
inline constexpr std::size_t kQuotedTextLength = 80;
std::string quotedText(std::string_view text);
