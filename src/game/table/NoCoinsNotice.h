#pragma once
// Tells the player why nothing drops: while the balance is 0 (and the
// session's coins are known), its object's screen image shows; as soon as a
// coin comes back over the front edge, or the payout queue's coins land, it
// hides again.

#include "engine/core/Component.h"

namespace zorvex::game {

class NoCoinsNotice : public Component {
 public:
  void Update() override;
};

}  // namespace zorvex::game
