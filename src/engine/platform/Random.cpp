#include "engine/platform/Random.h"

namespace zorvex {
namespace {
constexpr uint64_t DEFAULT_SEED = 0x5A4F52564558ull;  // what a run uses before anyone seeds it

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

uint64_t Random::state_[2] = {0, 0};

void Random::Seed(uint64_t seed) {
  state_[0] = SplitMix64(seed);
  state_[1] = SplitMix64(seed);
}

uint32_t Random::NextBits() {
  if (state_[0] == 0 && state_[1] == 0) Seed(DEFAULT_SEED);
  // xoroshiro128+; the high bits are the good ones.
  uint64_t s0 = state_[0];
  uint64_t s1 = state_[1];
  uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = RotateLeft(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = RotateLeft(s1, 37);
  return static_cast<uint32_t>(result >> 32);
}

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  // Rejection keeps every value equally likely.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t bits;
  do {
    bits = NextBits();
  } while (bits >= limit);
  return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(bits % span));
}

float Random::Range(float lo, float hi) { return RealFromBits(NextBits(), lo, hi); }

float Random::RealFromBits(uint32_t bits, float lo, float hi) {
  // The top 24 bits over 2^24 - 1 reach both 0 and 1 exactly.
  constexpr float MAX_24 = 16777215.0f;
  float unit = static_cast<float>(bits >> 8) / MAX_24;
  if (unit >= 1.0f) return hi;  // lo + (hi - lo) * 1 may round past hi
  return lo + (hi - lo) * unit;
}

}  // namespace zorvex
