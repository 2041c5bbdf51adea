/*
 * Takes over the requested counts at start, then spends at most one request per physics step while
 * the waiting column has room.
 */
#include "game/lottery/RequestedLotteries.h"

#include <utility>

#include "game/lottery/LottaryManager.h"
#include "game/state/Startup.h"

namespace zorvex::game {

// The exchange empties the shared counts, so a later Start does not queue the same requests again.
void RequestedLotteries::Start() { left = std::exchange(Startup::lotteryRequests, {}); }

void RequestedLotteries::FixedUpdate() {
  LottaryManager* manager = lotManager.Get();
  if (!manager || manager->IconObj().size() >= MAX_WAITING) return;
  // With left = {0, 2, 1} and nextKind = 0, kind 0 is skipped, kind 1 is queued and kind 2 is
  // next.
  for (size_t tried = 0; tried < left.size(); ++tried) {
    const size_t kind = nextKind;
    nextKind = (nextKind + 1) % left.size();
    if (left[kind] <= 0) continue;
    --left[kind];
    if (kind == 0) manager->DebugAddSeeSaw();
    if (kind == 1) manager->DebugAddVoxel();
    if (kind == 2) manager->DebugAddPJPC();
    return;
  }
}

}  // namespace zorvex::game
