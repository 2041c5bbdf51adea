/*
 * BeforeFrame counts left_ down by each frame's length. When it runs out, a tap run flips between
 * press and gap, and otherwise the hand lets go and a new pattern is drawn. Bursts and sweeps then
 * set the hand's position every frame, while taps touch it only when their phase changes.
 */
#include "app/Autoplayer.h"

#include "engine/platform/Screen.h"

namespace zorvex::app {
namespace {
constexpr float PRESS_HEIGHT = 0.5f;  // a middle press: not part of the hidden command
constexpr double TAP_SECONDS = 0.18;
constexpr double TAP_GAP_SECONDS = 0.22;
}  // namespace

float Autoplayer::PointerX(float fraction) const { return fraction * static_cast<float>(Screen::Width()); }

void Autoplayer::BeginNextPattern() {
  const float roll = Uniform(0.0f, 1.0f);
  fromX_ = Uniform(0.1f, 0.9f);
  toX_ = fromX_;
  // The bounds are cumulative: 35% bursts, 30% sweeps, 15% taps, 20% pauses.
  if (roll < 0.35f) {
    pattern_ = Pattern::BURST;  // one spot, a little drift
    length_ = Uniform(0.8f, 4.0f);
    toX_ = fromX_ + Uniform(-0.03f, 0.03f);
  } else if (roll < 0.65f) {
    pattern_ = Pattern::SWEEP;  // across the table and back again in the next one
    length_ = Uniform(2.0f, 6.0f);
    toX_ = Uniform(0.1f, 0.9f);
  } else if (roll < 0.80f) {
    pattern_ = Pattern::TAPS;
    tapsLeft_ = static_cast<int>(Uniform(2.0f, 7.0f));
    length_ = TAP_SECONDS;
  } else {
    pattern_ = Pattern::PAUSE;
    length_ = Uniform(0.5f, 6.0f);
  }
  left_ = length_;
  if (pattern_ == Pattern::TAPS) NextTapPhase();
}

void Autoplayer::NextTapPhase() {
  if (hand_.Holding()) {
    hand_.Let();
    left_ = TAP_GAP_SECONDS;
    return;
  }
  hand_.Hold({PointerX(Uniform(0.1f, 0.9f)), PRESS_HEIGHT * static_cast<float>(Screen::Height())});
  --tapsLeft_;
  left_ = TAP_SECONDS;
}

void Autoplayer::BeforeFrame(double frameSeconds) {
  left_ -= frameSeconds;
  if (left_ <= 0.0) {
    // With tapsLeft_ at 0 the last press may still be down, and it gets its release and gap too.
    if (pattern_ == Pattern::TAPS && (tapsLeft_ > 0 || hand_.Holding())) {
      NextTapPhase();
    } else {
      // Letting go first makes a new tap run open with a press, not a gap.
      hand_.Let();
      BeginNextPattern();
    }
  }
  if (pattern_ == Pattern::BURST || pattern_ == Pattern::SWEEP) {
    // With 1 s left of 4, progress is 0.75.
    const float progress = static_cast<float>(1.0 - left_ / length_);
    hand_.Hold({PointerX(fromX_ + (toX_ - fromX_) * progress), PRESS_HEIGHT * static_cast<float>(Screen::Height())});
  }
}

}  // namespace zorvex::app
