#pragma once
// The game's one random number generator. Seeded once per run, so that the
// same seed and the same input give the same game. The generator and the way
// draws are made from it are our own, so runs match on every platform.

#include <array>
#include <cstdint>

namespace zorvex {

class Random {
 public:
  static void Seed(uint64_t seed);
  // An integer from lo to hi - 1, each equally likely; lo when hi <= lo.
  static int Range(int lo, int hi);
  // A real number from lo to hi, both ends included.
  static float Range(float lo, float hi);
  // The next raw 32 bits.
  static uint32_t NextBits();
  // How a real draw maps 32 raw bits onto lo..hi: all-zero bits give lo and
  // all-one bits give hi exactly.
  static float RealFromBits(uint32_t bits, float lo, float hi);
  // Where the generator stands: two runs that drew the same numbers agree.
  static std::array<uint64_t, 2> State() { return {state_[0], state_[1]}; }

 private:
  static uint64_t state_[2];
};

}  // namespace zorvex
