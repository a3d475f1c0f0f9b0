#pragma once
// Scenario files lie on disk scrambled: every byte is moved by one fixed key,
// and the same step turns a scrambled file back into plain text. This hides
// the text from casual eyes; it protects nothing.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// 128 makes every byte value its own round trip, and moves the blank, the
// digits and "-" (the only bytes a plain file starts with) above 127, so that
// the two forms can be told apart by their first byte.
inline constexpr unsigned kScrambleKey = 128;

// Turns plain bytes into scrambled ones and back, in place.
void scrambleBytes(std::span<char> bytes);
inline void scrambleBytes(std::string& bytes) { scrambleBytes(std::span<char>(bytes)); }

// A plain file's first value is a number: its first byte that is not a blank
// is a digit or "-". Anything else, an empty image included, counts as
// scrambled.
bool isScrambledImage(std::string_view bytes);

// Turns the file into its other form. Shows a message and returns false when
// there is no such file; a file that cannot be read or replaced, and an empty
// one, throw PlatformError. The file is replaced in one step.
bool scrambleFile(const std::filesystem::path& path);
