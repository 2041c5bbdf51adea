#pragma once
// The simulated player's hands during a treasure game: while its overlay is
// open, it takes over from the table's player, lets go of the play area,
// and, once the cards have come to rest, taps one closed card after
// another, each after a pause to choose, until the game ends. A steady
// player chooses quickly; a human one (with the HumanAutoplayer) looks up
// late and takes its time over each card. Every press is a real tap on the screen where
// the card is drawn. It has its own random numbers, seeded from the run's
// seed, so the game's own draws are left alone.

#include <cstdint>

#include "app/PlayerRandom.h"

#include "engine/core/Math.h"

namespace zorvex {
class Runtime;
}  // namespace zorvex

namespace zorvex::game {
class TreasureGame;
}  // namespace zorvex::game

namespace zorvex::app {

class TreasureAutoplayer {
 public:
  // How quickly the hands react, in seconds: before each tap, and the extra
  // wait before noticing that the cards are in.
  struct Pace {
    float thinkMin;
    float thinkMax;
    float noticeMax;
  };
  static constexpr float THINK_MIN = 0.5f;
  static constexpr float THINK_MAX = 1.4f;
  static constexpr Pace STEADY{THINK_MIN, THINK_MAX, 0.0f};
  static constexpr Pace HUMAN{1.0f, 4.0f, 5.0f};

  explicit TreasureAutoplayer(uint64_t seed, Pace pace = STEADY) : random_(seed ^ 0x7EA5C0DE5EEDull), pace_(pace) {}

  // Plays this frame if a treasure game is open; false otherwise.
  bool BeforeFrame(const Runtime& runtime, double frameSeconds);

  uint64_t Taps() const { return taps_; }

 private:
  void TapAClosedCard(const game::TreasureGame& game);
  float Uniform(float lo, float hi) { return random_.Uniform(lo, hi); }

  PlayerRandom random_;
  Pace pace_;
  bool playing_ = false;
  double thinking_ = 0.0;
  bool holding_ = false;
  Vector2 heldAt_{};
  uint64_t taps_ = 0;
};

}  // namespace zorvex::app
