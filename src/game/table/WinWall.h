#pragma once
// The win sensor beneath the table's front edge: coins that fall through it
// are credited to the player, balls earn a first-lottery ticket.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zorvex::game {

class LottaryManager;

class WinWall : public Component {
 public:
  // Setting, from the scene: the scene's lottery manager, if it has one.
  Ref<LottaryManager> lotManager;

  void OnTriggerEnter(Object& other) override;
};

}  // namespace zorvex::game
