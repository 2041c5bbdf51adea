#pragma once
// A simulated player of the bet game for headless runs: it sets a bet now
// and then (within the limits, never more than a twentieth of its coins)
// with the bet buttons, taps the prompt to start a round whenever the game
// takes one, lowers the bet when it is above the coins held, and taps to
// begin a jackpot chance once the chance is ready. Every press is a real
// tap on the screen where the control is drawn, with a short pause to think
// between taps. It has its own random numbers, seeded from the run's seed,
// so the game's own draws are left alone.

#include <cstdint>

#include "app/PlayerRandom.h"

#include "engine/core/Math.h"

namespace zorvex {
class Runtime;
class Scene;
}  // namespace zorvex

namespace zorvex::app {

class BetAutoplayer {
 public:
  explicit BetAutoplayer(uint64_t seed) : random_(seed ^ 0x5EE5A3B37ull) {}

  // Plays this frame if the bet game is open; false in any other scene.
  bool BeforeFrame(const Runtime& runtime, double frameSeconds);

  uint64_t Taps() const { return taps_; }

 private:
  void Decide(const Scene& scene);
  bool TapObject(const Scene& scene, const char* name);
  // The bet button that brings the bet toward target, or none.
  static const char* ButtonToward(int32_t bet, int32_t target);
  void ChooseTarget();
  float Uniform(float lo, float hi) { return random_.Uniform(lo, hi); }

  PlayerRandom random_;
  double thinking_ = 1.0;  // seconds before the next decision
  bool holding_ = false;
  Vector2 heldAt_{};
  int32_t target_ = 10;
  int32_t roundsUntilNewBet_ = 0;
  uint64_t taps_ = 0;
};

}  // namespace zorvex::app
