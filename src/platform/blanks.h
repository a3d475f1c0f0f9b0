#pragma once
// The blanks a scenario file's reader skips before a number or a name, so
// that a name typed in a window is stored as a load would give it back.

#include <string_view>

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}
