#pragma once
// The win sensor beneath the table's front edge: coins that fall through it
// are credited to the player, balls earn a first-lottery ticket.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/state/LotteryQueue.h"

namespace zorvex::game {

class WinWall : public Component {
 public:
  // Setting, from the scene: the scene's lottery manager, if it has one.
  Ref<LotteryQueue> lotManager;

  void OnTriggerEnter(Object& other) override;
};

}  // namespace zorvex::game
