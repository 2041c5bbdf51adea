#include "app/HumanAutoplayer.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "game/state/LotteryQueue.h"

namespace zorvex::app {
namespace {
constexpr float PRESS_HEIGHT = 0.5f;  // a middle press: not part of the hidden command
constexpr float DRIFT = 0.06f;        // how far a hold's aim wanders, in screen widths
}  // namespace

void HumanAutoplayer::BeginHold() {
  state_ = State::HOLD;
  length_ = std::exp(Uniform(std::log(HOLD_MIN), std::log(HOLD_MAX)));
  if (Uniform(0.0f, 1.0f) < EDGE_AIM_SHARE) {
    // Thrown at the edge of the screen: a thumb that slid too far.
    fromX_ = Uniform(0.0f, 1.0f) < 0.5f ? Uniform(0.0f, 0.06f) : Uniform(0.94f, 1.0f);
    ++edgeHolds_;
  } else {
    fromX_ = Uniform(0.15f, 0.85f);
  }
  toX_ = std::fmin(1.0f, std::fmax(0.0f, fromX_ + Uniform(-DRIFT, DRIFT)));
  left_ = length_;
}

void HumanAutoplayer::BeginRest() {
  hand_.Let();
  if (untilBreak_ <= 0.0) {
    state_ = State::BREAK;
    length_ = Uniform(BREAK_MIN, BREAK_MAX);
    untilBreak_ = Uniform(BREAK_EVERY_MIN, BREAK_EVERY_MAX);
    ++breaks_;
  } else {
    state_ = State::GAP;
    length_ = Uniform(GAP_MIN, GAP_MAX);
  }
  left_ = length_;
}

void HumanAutoplayer::BeforeFrame(double frameSeconds) {
  // A bonus game has the screen: the hand comes off and waits for it to end,
  // then takes a moment to come back.
  const bool bonusHoldsTheTable = game::LotteryQueue::nowLottary != game::LOTTARY::NULL_LOTTARY;
  if (bonusHoldsTheTable) {
    hand_.Let();
    state_ = State::WATCHING_BONUS;
    return;
  }
  if (state_ == State::WATCHING_BONUS) {
    state_ = State::GAP;
    left_ = length_ = Uniform(COMEBACK_MIN, COMEBACK_MAX);
  }

  left_ -= frameSeconds;
  if (state_ != State::BREAK) untilBreak_ -= frameSeconds;
  if (left_ <= 0.0) {
    if (state_ == State::HOLD)
      BeginRest();
    else
      BeginHold();
  }
  if (state_ == State::HOLD) {
    const float progress = static_cast<float>(1.0 - left_ / length_);
    const float x = fromX_ + (toX_ - fromX_) * progress;
    hand_.Hold({x * static_cast<float>(Screen::Width()), PRESS_HEIGHT * static_cast<float>(Screen::Height())});
    ++heldFrames_;
  }
}

}  // namespace zorvex::app
