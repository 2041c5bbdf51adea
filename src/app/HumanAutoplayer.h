#pragma once
// A simulated player that plays like a person rather than a machine: holds
// of very different lengths, short gaps between them and now and then a
// break of a minute or so (a drink, a message), an aim that wanders and
// now and then slips to the very edge of the screen (which throws coins by
// the side edges, where the openings are), and a slow return
// to the table after a bonus game has had the screen. It shows the spread
// of what players get beside the steady Autoplayer. Like that one it has
// its own random numbers, seeded from the run's seed: the same seed gives
// the same hands, and the game's own draws are left alone.

#include <cstdint>

#include "app/PlayAreaHand.h"
#include "app/PlayerRandom.h"
#include "app/TablePlayer.h"

namespace zorvex::app {

class HumanAutoplayer : public TablePlayer {
 public:
  // Holds last from HOLD_MIN to HOLD_MAX seconds, most of them short (the
  // length is drawn evenly on a log scale).
  static constexpr float HOLD_MIN = 0.3f;
  static constexpr float HOLD_MAX = 15.0f;
  static constexpr float GAP_MIN = 0.3f;  // seconds between holds
  static constexpr float GAP_MAX = 3.0f;
  // A break comes after BREAK_EVERY_MIN to BREAK_EVERY_MAX seconds of play
  // and lasts BREAK_MIN to BREAK_MAX seconds.
  static constexpr float BREAK_EVERY_MIN = 120.0f;
  static constexpr float BREAK_EVERY_MAX = 420.0f;
  static constexpr float BREAK_MIN = 15.0f;
  static constexpr float BREAK_MAX = 90.0f;
  // The share of holds aimed at a screen edge: coins thrown by the side edges.
  static constexpr float EDGE_AIM_SHARE = 0.12f;
  // Seconds from the end of a bonus game to the next press.
  static constexpr float COMEBACK_MIN = 1.0f;
  static constexpr float COMEBACK_MAX = 4.0f;

  explicit HumanAutoplayer(uint64_t seed) : random_(seed ^ 0x4855'4D41'4E21ull) {
    untilBreak_ = Uniform(BREAK_EVERY_MIN, BREAK_EVERY_MAX);
  }

  void BeforeFrame(double frameSeconds) override;

  uint64_t Presses() const { return hand_.Presses(); }
  uint64_t Breaks() const { return breaks_; }
  uint64_t EdgeHolds() const { return edgeHolds_; }
  // Frames in which it held the play area.
  uint64_t HeldFrames() const { return heldFrames_; }

 private:
  enum class State { HOLD, GAP, BREAK, WATCHING_BONUS };

  void BeginHold();
  void BeginRest();
  float Uniform(float lo, float hi) { return random_.Uniform(lo, hi); }

  PlayerRandom random_;
  State state_ = State::GAP;
  double left_ = 1.0;  // seconds left in this state
  double length_ = 1.0;
  double untilBreak_ = 0.0;  // seconds of play before the next break
  float fromX_ = 0.5f;       // fractions of the screen width
  float toX_ = 0.5f;
  PlayAreaHand hand_;
  uint64_t breaks_ = 0;
  uint64_t edgeHolds_ = 0;
  uint64_t heldFrames_ = 0;
};

}  // namespace zorvex::app
