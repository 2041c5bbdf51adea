#pragma once
// The lottery manager's hidden controls on the keyboard, for testing the
// machine by hand: one key each queues a first lottery, a voxel lottery or
// a jackpot chance, and one pays the debug jackpot. They answer only in a
// session started with the debug keys on (Startup::debugKeys); a player's
// session ignores them.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zorvex::game {

class LottaryManager;

class LotteryDebugKeys : public Component {
 public:
  // Settings, from the scene.
  Ref<LottaryManager> lotManager;
  char firstLotteryKey = '1';
  char voxelKey = '2';
  char jackpotChanceKey = '3';
  char jackpotKey = 'j';

  void Update() override;
};

}  // namespace zorvex::game
