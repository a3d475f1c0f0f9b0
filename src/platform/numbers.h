#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Int of a formula for values at or beyond the ends of 32 bits, and NaN.
int floorToIntSaturated(double value);

// Int of a formula: toward negative infinity (-2.5 gives -3). Values beyond
// 32 bits saturate and NaN gives 0, so no table field ever takes a wrapped value.
// Inline: the computer player's maps call it for every hex they touch.
inline int floorToInt(double value) {
  if (value > -2147483648.0 && value < 2147483648.0) {
    const int whole = static_cast<int>(value);  // toward zero
    return static_cast<double>(whole) > value ? whole - 1 : whole;
  }
  return floorToIntSaturated(value);
}

// A value stored without Int: to the nearest whole number, ties to the even
// one (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). Saturates like floorToInt.
int roundHalfEven(double value);

// Sums and products of figures that files and editors may set to anything
// 32 bits hold: worked in 64 bits and held at the ends of that range instead
// of wrapping, and stored saturated to 32 bits.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t saturatingMul(std::int64_t a, std::int64_t b);
std::int32_t saturateToInt32(std::int64_t value);

// The number a typed text begins with: leading blanks skipped, an optional
// sign, digits with an optional decimal point; reading stops at the first
// character that cannot continue it. A text that begins with no number reads
// as 0. Magnitudes are limited to kLeadingNumberLimit, far beyond any field,
// so that callers can still refuse values outside 32 bits.
double leadingNumber(std::string_view text);
inline constexpr double kLeadingNumberLimit = 1e15;

// The typed number made whole, as most boxes store it.
int leadingWholeNumber(std::string_view text);

// The typed number made whole as leadingWholeNumber makes it; nothing when it
// lies beyond 32 bits, for fields that should refuse a value rather than keep
// a clipped one.
std::optional<std::int32_t> typedWholeNumber(std::string_view text);

// The game's usual number text: a blank before a value that is not negative,
// a minus sign before one that is (" 5", "-5").
std::string numberText(std::int64_t value);

// Decimal digits with a minus sign where needed and no blank ("5", "-5").
std::string plainNumberText(std::int64_t value);
