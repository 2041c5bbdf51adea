#pragma once
// Under the open far end of a bet seesaw: takes away the settled balls that
// their pockets carry off the board (a ball is settled once a pocket has
// re-tagged it "Ball"). A ball still in play is left alone.

#include "engine/core/Component.h"

namespace zorvex::game {

class BetBallCatcher : public Component {
 public:
  void OnTriggerEnter(Object& other) override;
};

}  // namespace zorvex::game
