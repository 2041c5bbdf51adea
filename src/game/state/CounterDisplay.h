#pragma once
// An on-screen counter as the shared values see it: something that is given
// the number to show. The digit display is the one kind; the balance and the
// payout queue reach the counters of the current scene through this, without
// knowing how a number is drawn.

#include <cstdint>

#include "engine/core/Component.h"

namespace zorvex::game {

class CounterDisplay : public Component {
 public:
  // The number to show from the next redraw on.
  virtual void SetValue(int32_t value) = 0;
};

}  // namespace zorvex::game
