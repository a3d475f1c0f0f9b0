#pragma once

#include <array>
#include <cstdint>

// A reproducible uniform generator: xoshiro256** seeded through splitmix64.
// Both are fixed bit recipes, so a seed gives the same draws with every
// compiler and on every platform (unlike the standard distributions).
class RandomStream {
public:
  RandomStream();

  // Uniform in [0, 1), in steps of 2^-24: every draw is also an exact
  // single-precision value, so rules that compare a draw in single precision
  // see the same number, and it never rounds up to 1.
  double rnd();

  // The whole state follows from the seed, so "reset, then seed" and "seed"
  // alone give the same sequence. Seeds are compared by value (-0 is 0).
  void randomize(double seed);

  // Back to the fixed starting state every new stream has.
  void reset();

  void randomizeFromClock();

  // The raw 64-bit output that rnd() is made from.
  std::uint64_t nextBits();

private:
  void seedState(std::uint64_t key);

  std::array<std::uint64_t, 4> s_{};
};

// The game's one generator: every random draw of the rules goes through these.
double rnd();
void randomize(double seed);
void resetRandom();
void randomizeFromClock();
