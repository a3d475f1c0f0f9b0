#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "map_view/info_panel_rules.h"

namespace {

// The rule word for word: as many passes as the front has points.
FrontShares literalFrontShares(int32_t P1, int32_t P3, int32_t P4, bool inf, bool art, bool arm, bool frontArt,
                               int32_t front) {
  FrontShares s;
  double R = front;
  const double L = front / 3.0;
  double I = 0, A = 0, M = 0;
  if (inf) {
    I = P1 >= L ? L : P1;
    R = R - I;
  }
  if (art && frontArt) {
    A = P3 >= L ? L : P3;
    R = R - A;
  }
  if (arm) {
    M = P4 >= L ? L : P4;
    R = R - M;
  }
  int64_t c = 0;
  while (c < front && R > 0) {
    c = c + 1;
    if (R > 0 && P1 >= I) {
      I = I + 1;
      R = R - 1;
    }
    if (R > 0 && P3 >= A && frontArt) {
      A = A + 1;
      R = R - 1;
    }
    if (R > 0 && P4 >= M) {
      M = M + 1;
      R = R - 1;
    }
  }
  s.infantry = I;
  s.artillery = A;
  s.armour = M;
  s.uncovered = R;
  s.passes = c;
  return s;
}

struct ShareCase {
  const char* name;
  int32_t P1, P3, P4;
  bool inf, art, arm, frontArt;
};

const ShareCase kCases[] = {
    {"infantry only", 100, 0, 0, true, false, false, true},
    {"infantry and armour", 30, 0, 10, true, false, true, true},
    {"three classes over a third", 60, 20, 40, true, true, true, true},
    {"long-range guns stand back", 12, 500, 7, true, true, true, false},
    {"small unit", 3, 2, 1, true, true, true, true},
    {"no troops at all", 0, 0, 0, false, false, false, true},
    {"frontsize 0", 0, 0, 0, true, true, true, true},
    {"large unit", 4000, 1500, 2500, true, true, true, true},
};

TEST(FrontShares, TheWorkedValuesOfThePart) {
  FrontShares s = frontShares(100, 0, 0, true, false, false, true, 50);
  EXPECT_DOUBLE_EQ(s.infantry, 48.0 + 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(s.artillery, 1);
  EXPECT_DOUBLE_EQ(s.armour, 1);
  EXPECT_NEAR(s.uncovered, -2.0 / 3.0, 1e-12);
  EXPECT_EQ(s.passes, 32);

  s = frontShares(30, 0, 10, true, false, true, true, 50);
  EXPECT_DOUBLE_EQ(s.infantry, 30.0 + 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(s.armour, 11);

  s = frontShares(60, 20, 40, true, true, true, true, 50);
  EXPECT_DOUBLE_EQ(s.infantry, 50.0 / 3.0);
  EXPECT_DOUBLE_EQ(s.artillery, 50.0 / 3.0);
  EXPECT_DOUBLE_EQ(s.armour, 50.0 / 3.0);
  EXPECT_EQ(s.passes, 0);
}

TEST(FrontShares, AsTheLiteralLoopForEveryFront) {
  for (const ShareCase& c : kCases) {
    for (const int32_t front : {-5, 0, 1, 2, 3, 7, 50, 100, 999, 10000, 250000}) {
      SCOPED_TRACE(std::string(c.name) + ", front " + std::to_string(front));
      const FrontShares fast = frontShares(c.P1, c.P3, c.P4, c.inf, c.art, c.arm, c.frontArt, front);
      const FrontShares literal = literalFrontShares(c.P1, c.P3, c.P4, c.inf, c.art, c.arm, c.frontArt, front);
      EXPECT_EQ(fast.infantry, literal.infantry);
      EXPECT_EQ(fast.artillery, literal.artillery);
      EXPECT_EQ(fast.armour, literal.armour);
      EXPECT_EQ(fast.uncovered, literal.uncovered);
      EXPECT_LE(fast.passes, literal.passes);
    }
  }
}

// A file may set the front as high as a 32-bit figure goes; the passes end
// once every class has taken all the front it can, not after 2^31 of them.
TEST(FrontShares, AHugeFrontEndsOnceNoPassHandsOutAPoint) {
  const int32_t huge = std::numeric_limits<int32_t>::max();
  for (const ShareCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const FrontShares s = frontShares(c.P1, c.P3, c.P4, c.inf, c.art, c.arm, c.frontArt, huge);
    // Each class takes points up to one above its own; then one pass finds
    // nothing to hand out.
    const int64_t most = int64_t(c.P1) + c.P3 + c.P4 + 3 + 1;
    EXPECT_LE(s.passes, most);
    EXPECT_GT(s.uncovered, 0) << "the front is far from covered, so only the early stop ended the passes";
    // Shares come out as the literal loop's would: every class one point
    // above its own frontsize points, or at the third of the front when it
    // began above its points.
    const FrontShares literal = literalFrontShares(c.P1, c.P3, c.P4, c.inf, c.art, c.arm, c.frontArt, 250000);
    EXPECT_EQ(s.infantry, literal.infantry);
    EXPECT_EQ(s.artillery, literal.artillery);
    EXPECT_EQ(s.armour, literal.armour);
  }
}

}  // namespace
