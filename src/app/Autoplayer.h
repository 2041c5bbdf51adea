#pragma once
// A simulated player for headless runs: it holds the play area the way a
// person does, in bursts at one spot, sweeps across the table, quick taps and
// pauses, always at mid-screen height (so it never keys the hidden command).
// It has its own random numbers, seeded from the run's seed, so the same
// seed gives the same player and the game's own draws are left alone.

#include <cstdint>

#include "app/PlayAreaHand.h"
#include "app/PlayerRandom.h"
#include "app/TablePlayer.h"

#include "engine/core/Math.h"

namespace zorvex::app {

class Autoplayer : public TablePlayer {
 public:
  explicit Autoplayer(uint64_t seed) : random_(seed ^ 0xA5A5F00DCAFEull) {}

  // Feeds this frame's presses, moves and releases to the pointer.
  void BeforeFrame(double frameSeconds) override;

  uint64_t Presses() const { return hand_.Presses(); }

 private:
  enum class Pattern { BURST, SWEEP, TAPS, PAUSE };

  void BeginNextPattern();
  void NextTapPhase();
  float Uniform(float lo, float hi) { return random_.Uniform(lo, hi); }
  float PointerX(float fraction) const;

  PlayerRandom random_;
  Pattern pattern_ = Pattern::PAUSE;
  double left_ = 0.5;   // seconds left in the pattern (or in this tap)
  double length_ = 0.5;
  float fromX_ = 0.5f;  // fractions of the screen width
  float toX_ = 0.5f;
  int tapsLeft_ = 0;
  PlayAreaHand hand_;
};

}  // namespace zorvex::app
