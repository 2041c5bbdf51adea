/*
 * Polls four keys on each update and passes a fresh press to the matching debug method of the
 * manager; without the debug setting or a live manager, no key is read.
 */
#include "game/lottery/LotteryDebugKeys.h"

#include "engine/platform/Keyboard.h"
#include "game/lottery/LottaryManager.h"
#include "game/state/Startup.h"

namespace zorvex::game {

void LotteryDebugKeys::Update() {
  LottaryManager* manager = lotManager.Get();
  if (!Startup::debugKeys || !manager) return;
  if (Keyboard::WentDown(firstLotteryKey)) manager->DebugAddSeeSaw();
  if (Keyboard::WentDown(voxelKey)) manager->DebugAddVoxel();
  if (Keyboard::WentDown(jackpotChanceKey)) manager->DebugAddPJPC();
  if (Keyboard::WentDown(jackpotKey)) manager->DebugJP();
}

}  // namespace zorvex::game
