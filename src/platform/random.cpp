/*
 * Keeps a 256-bit generator state and draws from it. seedState expands one 64-bit key into the
 * four state words with splitmix64, nextBits advances the state, and rnd scales the top output
 * bits into [0, 1). The free functions at the end all act on one stream, made on first use, so
 * every caller shares a single sequence.
 */
#include "platform/random.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>

namespace {

constexpr std::uint64_t kStartKey = 0x5661726e686f6c74ULL;  // "Varnholt"
constexpr std::uint64_t kSeedKey = 0x9e3779b97f4a7c15ULL;

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

RandomStream& gameStream() {
  static RandomStream stream;
  return stream;
}

}  // namespace

RandomStream::RandomStream() { reset(); }

void RandomStream::seedState(std::uint64_t key) {
  std::uint64_t x = key;
  // Each word takes the next splitmix64 output as x advances, so one 64-bit key alone decides all
  // four words.
  for (auto& word : s_) word = splitmix64(x);
}

std::uint64_t RandomStream::nextBits() {
  const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = std::rotl(s_[3], 45);
  return result;
}

double RandomStream::rnd() {
  // Keeps the top 24 bits, 0 to 16777215, and multiplies by 2^-24, so the largest draw is
  // 16777215/16777216, just under 1.
  return static_cast<double>(nextBits() >> 40) * 0x1.0p-24;
}

void RandomStream::randomize(double seed) {
  // -0.0 compares equal to 0.0 and is replaced here, as is any NaN, so -0, +0 and every NaN
  // payload seed the same stream.
  if (seed == 0.0 || std::isnan(seed)) seed = 0.0;
  seedState(std::bit_cast<std::uint64_t>(seed) ^ kSeedKey);
}

void RandomStream::reset() { seedState(kStartKey); }

void RandomStream::randomizeFromClock() {
  // Two calls within one clock tick must still differ.
  static std::atomic<std::uint64_t> calls{0};
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
  std::uint64_t key = static_cast<std::uint64_t>(wall) ^ std::rotl(static_cast<std::uint64_t>(mono), 32);
  key ^= (++calls) * 0xd1b54a32d192ed03ULL;
  seedState(key);
}

double rnd() { return gameStream().rnd(); }
void randomize(double seed) { gameStream().randomize(seed); }
void resetRandom() { gameStream().reset(); }
void randomizeFromClock() { gameStream().randomizeFromClock(); }
