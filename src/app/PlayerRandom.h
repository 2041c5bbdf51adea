#pragma once
// The simulated players' own random numbers (splitmix64: small, fast and
// ours), kept apart from the game's generator so that a player's choices
// never change the game's draws. Each player seeds its own from the run's
// seed, mixed with a constant of its own.

#include <cstdint>

namespace zorvex::app {

class PlayerRandom {
 public:
  explicit PlayerRandom(uint64_t seed) : state_(seed) {}

  // A real number from lo to hi.
  float Uniform(float lo, float hi) {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return lo + (hi - lo) * static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
  }

 private:
  uint64_t state_;
};

}  // namespace zorvex::app
