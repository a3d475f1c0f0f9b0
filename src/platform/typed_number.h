#pragma once
// A number typed into a box that stores it in a 32-bit field.

#include <cstdint>
#include <optional>
#include <string_view>

// What a box says when it refuses the number typed into it.
inline constexpr const char* kInvalidNumber = "Please fill in a valid number.";

// The number the text begins with, made whole as typedWholeNumber makes it.
// A number beyond 32 bits is refused with kInvalidNumber, so the person knows
// why nothing changed.
std::optional<std::int32_t> acceptedWholeNumber(std::string_view text);
