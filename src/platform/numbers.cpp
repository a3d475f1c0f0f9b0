/*
 * Turns typed texts and doubles into whole numbers without wrapping: every conversion to an int
 * ends in a clamp to the type's ends, and NaN gives 0. leadingNumber scans the text once to find
 * the span of a number and then parses only that span with std::from_chars. leadingWholeNumber and
 * typedWholeNumber round that result half to even; typedWholeNumber refuses a value beyond 32 bits
 * instead of clamping it.
 */
#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Compares before casting, because converting a double outside int's range is undefined behaviour.
int saturateToInt(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(whole);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Two int64 values can overflow only in the direction their signs share, so the sign of b alone
  // picks the end.
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t saturatingMul(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Like signs overflow upward and unlike signs overflow downward; for example, the int64 minimum
  // times -1 gives the maximum.
  return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int32_t saturateToInt32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

int floorToIntSaturated(double value) { return saturateToInt(std::floor(value)); }

int roundHalfEven(double value) {
  if (!std::isfinite(value)) return saturateToInt(value);
  // Independent of the floating-point rounding mode; value - floor(value) is exact.
  const double below = std::floor(value);
  const double fraction = value - below;
  double whole = below;
  if (fraction > 0.5) {
    whole = below + 1.0;
  } else if (fraction == 0.5) {
    // A tie keeps an even floor and steps up from an odd one: 2.5 has floor 2, which stays; -2.5
    // has floor -3, fmod gives -1, and the result is -2.
    whole = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
  }
  return saturateToInt(whole);
}

double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  bool wholePartNonZero = false;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) {
    wholePartNonZero = wholePartNonZero || text[i] != '0';
    ++i;
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) return 0.0;

  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::fixed);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // The error covers both a value too large and a value too small for a double, and only a
    // nonzero whole part tells them apart.
    value = wholePartNonZero ? kLeadingNumberLimit : 0.0;
  } else if (error != std::errc()) {
    return 0.0;
  }
  if (value > kLeadingNumberLimit) value = kLeadingNumberLimit;
  // Returning a literal 0.0 keeps a typed "-0" from coming back as negative zero.
  if (value == 0.0) return 0.0;
  return negative ? -value : value;
}

int leadingWholeNumber(std::string_view text) { return roundHalfEven(leadingNumber(text)); }

std::optional<std::int32_t> typedWholeNumber(std::string_view text) {
  const double value = leadingNumber(text);
  const double whole = std::nearbyint(value);
  // The range test uses the rounded value: 2147483647.4 passes and gives 2147483647, while
  // 2147483647.6 rounds to 2147483648 and is refused.
  if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return roundHalfEven(value);
}

std::string numberText(std::int64_t value) {
  return value < 0 ? plainNumberText(value) : " " + plainNumberText(value);
}

std::string plainNumberText(std::int64_t value) { return std::to_string(value); }
