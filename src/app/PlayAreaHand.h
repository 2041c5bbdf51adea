#pragma once
// A simulated player's finger on the play area: it goes down once and then
// moves while held, and comes up once. Counts its presses.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/platform/Pointer.h"

namespace zorvex::app {

class PlayAreaHand {
 public:
  void Hold(Vector2 at) {
    if (holding_) {
      Pointer::Move(at);
      return;
    }
    Pointer::Press(at);
    holding_ = true;
    ++presses_;
  }
  void Let() {
    if (!holding_) return;
    Pointer::Release(Pointer::Position());
    holding_ = false;
  }
  bool Holding() const { return holding_; }
  uint64_t Presses() const { return presses_; }

 private:
  bool holding_ = false;
  uint64_t presses_ = 0;
};

}  // namespace zorvex::app
