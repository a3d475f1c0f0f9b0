/*
 * Tests the game's random generator. Resetting and seeding give repeatable sequences tied to the
 * reference algorithm, and clock seeds differ. Draws lie in [0,1), are exact floats and spread
 * evenly, and a RandomStream draws apart from the game sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/random.h"

namespace {

std::vector<double> draws(int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(rnd());
  return values;
}

// The draws scaled to whole numbers: each draw is a multiple of 2^-24.
std::vector<double> scaled(const std::vector<double>& values) {
  std::vector<double> result;
  for (const double v : values) result.push_back(v * 16777216.0);
  return result;
}

}  // namespace

TEST(Random, ResetGivesTheSameSequenceAgain) {
  resetRandom();
  const auto first = draws(50);
  draws(7);
  resetRandom();
  EXPECT_EQ(draws(50), first);
}

// A seed fixes the whole state, whatever was drawn or seeded before.
TEST(Random, SameSeedSameSequenceWhateverCameBefore) {
  randomize(1234);
  const auto first = draws(50);
  randomizeFromClock();
  draws(3);
  randomize(1234);
  EXPECT_EQ(draws(50), first);
  resetRandom();
  randomize(1234);
  EXPECT_EQ(draws(50), first);
}

TEST(Random, DifferentSeedsDiffer) {
  randomize(1);
  const auto one = draws(10);
  randomize(2);
  const auto two = draws(10);
  randomize(-1);
  const auto minusOne = draws(10);
  resetRandom();
  const auto reset = draws(10);
  EXPECT_NE(one, two);
  EXPECT_NE(one, minusOne);
  EXPECT_NE(one, reset);
}

TEST(Random, MinusZeroSeedsAsZero) {
  randomize(0.0);
  const auto zero = draws(10);
  randomize(-0.0);
  EXPECT_EQ(draws(10), zero);
}

TEST(Random, ClockSeedsDifferEvenWithinOneTick) {
  randomizeFromClock();
  const auto first = draws(10);
  randomizeFromClock();
  EXPECT_NE(draws(10), first);
}

// The sequence is pinned to the published xoshiro256** and splitmix64
// recipes (values worked out from them separately), so a seeded game or test
// replays the same draws with any compiler.
TEST(Random, SequenceFollowsTheReferenceAlgorithm) {
  // Scaled by 2^24 the draws are whole numbers, so the expected values compare exactly.
  resetRandom();
  EXPECT_EQ(scaled(draws(4)), (std::vector<double>{12791129, 8438540, 67479, 5752138}));
  randomize(5);
  EXPECT_EQ(scaled(draws(4)), (std::vector<double>{4610988, 11447756, 8361814, 16330365}));
}

TEST(Random, DrawsLieInUnitIntervalAndSpreadEvenly) {
  randomize(42);
  constexpr int kDraws = 100000;
  int buckets[10] = {};
  for (int i = 0; i < kDraws; ++i) {
    const double r = rnd();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    // Rules compare draws in single precision: that must not round up to 1.
    ASSERT_LT(static_cast<float>(r), 1.0f);
    // Every draw is exactly a float, so narrowing it for a rule loses nothing.
    ASSERT_EQ(static_cast<double>(static_cast<float>(r)), r);
    ++buckets[static_cast<int>(r * 10)];
  }
  for (const int count : buckets) {
    // Each tenth expects 10000 draws. The spread of such a count is about 95, so 600 allows more
    // than six times that before failing.
    EXPECT_NEAR(count, kDraws / 10, 600);
  }
}

TEST(Random, SeparateStreamLeavesTheGameSequenceAlone) {
  resetRandom();
  const auto undisturbed = draws(5);

  resetRandom();
  draws(2);
  RandomStream blurred;
  blurred.reset();
  // Resetting and seeding the stream between game draws must leave the game generator untouched;
  // the seed adds up to 72.
  blurred.randomize(7 + 3 + 50 + 12);
  const double figure = blurred.rnd();
  const auto rest = draws(3);
  EXPECT_EQ(rest, std::vector<double>(undisturbed.begin() + 2, undisturbed.end()));

  RandomStream again;
  // A fresh stream seeded with 72, without a reset first, gives the same first draw.
  again.randomize(72);
  EXPECT_EQ(again.rnd(), figure);
}

// An unseeded stream starts where resetRandom leaves the game generator.
TEST(Random, StreamStartsInTheSameStateAsTheGameGenerator) {
  RandomStream stream;
  resetRandom();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stream.rnd(), rnd());
}
