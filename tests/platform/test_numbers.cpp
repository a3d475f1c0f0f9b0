/*
 * Tests the numeric helpers. They floor doubles to int and round them half to even, holding
 * results at the int ends and turning NaN into 0. They read the leading number of typed text and
 * turn it into whole numbers that either saturate or are refused. The rest cover number texts with
 * a sign column and 64-bit sums and products that stop at their ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "platform/numbers.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct WholeCase {
  double value;
  int floor;
  int halfEven;
};

}  // namespace

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Holding comes after
// rounding, so 2147483647.5, whose even neighbour lies past the int end, gives kMax.
TEST(Numbers, FloorAndHalfEvenRounding) {
  const WholeCase cases[] = {
      {0.0, 0, 0},
      {-0.0, 0, 0},
      {0.5, 0, 0},
      {1.5, 1, 2},
      {2.5, 2, 2},
      {3.5, 3, 4},
      {12.5, 12, 12},
      {13.5, 13, 14},
      {2.4999999, 2, 2},
      {2.5000001, 2, 3},
      {-0.5, -1, 0},
      {-1.5, -2, -2},
      {-2.5, -3, -2},
      {-2.6, -3, -3},
      {-0.1, -1, 0},
      {7.0, 7, 7},
      {-7.0, -7, -7},
      {2147483646.5, 2147483646, 2147483646},
      {2147483647.9, kMax, kMax},
      {2147483647.5, kMax, kMax},
      {2147483648.0, kMax, kMax},
      {-2147483647.0, -2147483647, -2147483647},
      {-2147483647.5, kMin, kMin},
      {-2147483648.0, kMin, kMin},
      {-1e-300, -1, 0},
      {1e-300, 0, 0},
      {-2147483648.5, kMin, kMin},
      {1e20, kMax, kMax},
      {-1e20, kMin, kMin},
      {kInf, kMax, kMax},
      {-kInf, kMin, kMin},
      {kNaN, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(floorToInt(c.value), c.floor) << "floorToInt(" << c.value << ")";
    EXPECT_EQ(roundHalfEven(c.value), c.halfEven) << "roundHalfEven(" << c.value << ")";
  }
}

// Every magnitude from tiny fractions to beyond 32 bits, both signs: the whole
// number below, held at the ends of 32 bits.
TEST(Numbers, FloorIsTheWholeNumberBelowAtEveryMagnitude) {
  // A fixed seed replays the same values on every run. Mantissas below 1 in size, scaled by 2^-40
  // up to 2^40, reach past both int ends.
  std::mt19937_64 rng(20261214);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int i = 0; i < 200000; ++i) {
    const double v = std::ldexp(mantissa(rng), exponent(rng));
    const double below = std::floor(v);
    // This is std::floor held at the int ends: -0.25 expects -1 and 3e9 expects kMax.
    const int expected = below >= 2147483647.0 ? kMax : below <= -2147483648.0 ? kMin : int(below);
    ASSERT_EQ(floorToInt(v), expected) << std::hexfloat << v;
  }
}

// Blanks and tabs before the number are skipped, but byte A0 is not. One sign, then digits with at
// most one point, are read, and an exponent, a hex prefix or a comma ends the number.
TEST(Numbers, LeadingNumberOfTypedText) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"0", 0},
      {"42", 42},
      {"   42", 42},
      {"\t8", 8},
      {"30x", 30},
      {"12.5", 12.5},
      {"13.5 apples", 13.5},
      {"-7", -7},
      {"+7", 7},
      {"-.5", -0.5},
      {".5", 0.5},
      {"5.", 5},
      {"007", 7},
      {"-", 0},
      {".", 0},
      {"-.", 0},
      {"--5", 0},
      {"+-5", 0},
      {"- 5", 0},
      {"1e3", 1},
      {"1,5", 1},
      {"1 2", 1},
      {"0x1F", 0},
      {"&H10", 0},
      {"x30", 0},
      {"\xA0" "5", 0},
      {"3000000000", 3e9},
      {"-3000000000", -3e9},
      {"99999999999999999999", kLeadingNumberLimit},
      {"-99999999999999999999", -kLeadingNumberLimit},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(leadingNumber(c.text), c.value) << "leadingNumber(\"" << c.text << "\")";
  }
}

// Four hundred nines lie beyond the largest double, yet they read as the limit rather than
// infinity. A digit 400 places after the point reads as 0, never as negative zero.
TEST(Numbers, LeadingNumberOfHugeAndTinyTexts) {
  const std::string huge(400, '9');
  EXPECT_EQ(leadingNumber(huge), kLeadingNumberLimit);
  EXPECT_EQ(leadingNumber("-" + huge + ".5"), -kLeadingNumberLimit);
  const std::string tiny = "0." + std::string(400, '0') + "1";
  EXPECT_EQ(leadingNumber(tiny), 0.0);
  EXPECT_FALSE(std::signbit(leadingNumber("-" + tiny)));
  EXPECT_FALSE(std::signbit(leadingNumber("-0")));
}

// The leading number is rounded half to even and held at the int ends.
TEST(Numbers, TypedWholeNumbersRoundHalfToEvenAndSaturate) {
  EXPECT_EQ(leadingWholeNumber("12.5"), 12);
  EXPECT_EQ(leadingWholeNumber("13.5"), 14);
  EXPECT_EQ(leadingWholeNumber("30x"), 30);
  EXPECT_EQ(leadingWholeNumber("-2.5"), -2);
  EXPECT_EQ(leadingWholeNumber("abc"), 0);
  EXPECT_EQ(leadingWholeNumber("3000000000"), kMax);
  EXPECT_EQ(leadingWholeNumber("-" + std::string(50, '9')), kMin);
}

// 2147483647.4 rounds to kMax and is kept, while 2147483647.5 rounds to the even 2147483648, which
// lies outside int, and gives nullopt.
TEST(Numbers, TypedWholeNumbersBeyond32BitsAreRefused) {
  EXPECT_EQ(typedWholeNumber("12.5"), 12);
  EXPECT_EQ(typedWholeNumber("-2.5x"), -2);
  EXPECT_EQ(typedWholeNumber(""), 0);
  EXPECT_EQ(typedWholeNumber("2147483647.4"), kMax);
  EXPECT_EQ(typedWholeNumber("-2147483648"), kMin);
  EXPECT_EQ(typedWholeNumber("2147483647.5"), std::nullopt);
  EXPECT_EQ(typedWholeNumber("-2147483649"), std::nullopt);
  EXPECT_EQ(typedWholeNumber("3000000000"), std::nullopt);
}

// Non-negative numbers get a blank where the minus would stand. The int64 minimum, which has no
// positive counterpart, still prints in full.
TEST(Numbers, NumberTexts) {
  EXPECT_EQ(numberText(5), " 5");
  EXPECT_EQ(numberText(0), " 0");
  EXPECT_EQ(numberText(-5), "-5");
  EXPECT_EQ(numberText(1234567), " 1234567");
  EXPECT_EQ(numberText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(plainNumberText(5), "5");
  EXPECT_EQ(plainNumberText(0), "0");
  EXPECT_EQ(plainNumberText(-5), "-5");
  // The way report lines join them: "Defender lost " then 3 shows two blanks.
  EXPECT_EQ("Defender lost " + numberText(3), "Defender lost  3");
}

// INT64_MIN times -1 would be 2^63 and stops at INT64_MAX, while INT32_MIN squared is exactly 2^62
// and fits.
TEST(Numbers, SaturatingSumsAndProductsStopAtTheEndsOfTheirRange) {
  constexpr int64_t kMax = INT64_MAX, kMin = INT64_MIN;
  const struct {
    int64_t a, b, sum, product;
  } cases[] = {
      {2, 3, 5, 6},
      {-2, 3, 1, -6},
      {kMax, 1, kMax, kMax},
      {kMin, -1, kMin, kMax},
      {kMin, 1, kMin + 1, kMin},
      {int64_t{1} << 62, int64_t{1} << 62, kMax, kMax},
      {-(int64_t{1} << 62), -(int64_t{1} << 62) - 1, kMin, kMax},
      {int64_t{INT32_MIN}, int64_t{INT32_MIN}, 2 * int64_t{INT32_MIN}, int64_t{1} << 62},
      {kMax, -kMax, 0, kMin},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(saturatingMul(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
  // A value one past either int32 end comes back to that end.
  EXPECT_EQ(saturateToInt32(int64_t{INT32_MAX} + 1), INT32_MAX);
  EXPECT_EQ(saturateToInt32(int64_t{INT32_MIN} - 1), INT32_MIN);
  EXPECT_EQ(saturateToInt32(-7), -7);
}
