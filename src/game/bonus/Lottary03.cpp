/*
 * Rocks the tray every physics step and, beside that, runs a voxel lottery as a coroutine: drop a
 * ball, sleep on a signal, award the pocket. The pocket's call wakes the coroutine, which then
 * pays coins, queues a jackpot chance or waits out a treasure game. hitPocket and currentBall hold
 * one lottery's state, so lotteries must run one after another.
 */
#include "game/bonus/Lottary03.h"

#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Random.h"
#include "engine/sequence/Waits.h"
#include "game/bonus/TreasureGame.h"
#include "game/lottery/LottaryManager.h"
#include "game/lottery/WinInfo.h"
#include "game/presentation/HalfTurns.h"
#include "game/state/PlayStats.h"
#include "game/state/SE.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

void Lottary03::FixedUpdate() {
  const float a = SwingStep(angle, speed);
  if (Body* body = GetObject().GetComponent<Body>()) body->MoveRotation(Quaternion::Euler({TILT, 0.0f, a * radius}));
}

// Only raises the signal; hitPocket is written by the lottery when it wakes.
void Lottary03::pocket(VOXEL_POCKET entered) { caught.Raise(entered); }

Sequence Lottary03::StartVoxel() {
  // Run under the lottery manager, so it may outlive the tray.
  const Ref<Lottary03> self = this;
  hitPocket = VOXEL_POCKET::NONE;
  SE::Play(SE::LOTTERY_BALL);
  if (!ball) {
    DebugLog::Write("Lottary03: no ball template; the lottery ends without a drop");
    co_return;
  }
  const Vector3 drop{Random::Range(ballDrop.fromX, ballDrop.toX), ballDrop.y, ballDrop.z};
  currentBall = GetScene().Spawn(*ball, drop, Vector3{0.0f, 0.0f, 0.0f});
  const std::optional<VOXEL_POCKET> entered = co_await caught.Wait(SequenceScheduler::Wait::PHYSICS_STEP);
  // self is tested first, because the members below are gone if the tray went during the wait.
  if (!self || !entered) co_return;
  hitPocket = *entered;

  SE::Play(SE::POCKET);
  PlayStats::CountVoxelPocket(static_cast<int32_t>(hitPocket));
  if (hitPocket == VOXEL_POCKET::WIN100) {
    co_await WaitForTreasureGame();
    if (!self) co_return;
  } else {
    Award();
  }
  // Runs on its own, so the lottery ends 3.5 seconds after the award while the ball lies there 1.5
  // seconds longer. The handle is passed by value, so the next drop may replace currentBall
  // without changing which ball is removed.
  StartSequence(DeleteBall(currentBall));
  co_await Seconds(AFTER_AWARD);
}

void Lottary03::Award() {
  switch (hitPocket) {
    case VOXEL_POCKET::WIN50:
      StaticValue::PayIntoQueue(50, PAYOUT_SOURCE::VOXEL);
      WinInfo::winBuf.push_back(50);
      break;
    case VOXEL_POCKET::WIN75:
      StaticValue::PayIntoQueue(75, PAYOUT_SOURCE::VOXEL);
      WinInfo::winBuf.push_back(75);
      break;
    case VOXEL_POCKET::JPC:
      // The manager runs the icon's sequence, and the lottery does not wait for it.
      if (LottaryManager* manager = lotManager.Get())
        manager->StartSequence(manager->AddChallengeIcon(LottaryManager::LOTTARY::PIXEL_JPC));
      break;
    case VOXEL_POCKET::WIN100:
    case VOXEL_POCKET::NONE:
      break;
  }
}

// The treasure game pays its own winnings, then sets isFinish and removes itself.
Sequence Lottary03::WaitForTreasureGame() {
  // The flag is static and still true after an earlier game; uncleared, the loop below could end
  // before the new game has begun.
  TreasureGame::isFinish = false;
  if (!treasureTime) {
    DebugLog::Write("Lottary03: no treasure game template; the pocket pays nothing");
    co_return;
  }
  GetScene().Spawn(*treasureTime, Vector3{});  // an overlay: its template places it
  while (!TreasureGame::isFinish) co_await NextPhysicsStep();
}

Sequence Lottary03::DeleteBall(ObjectRef target) {
  co_await Seconds(BALL_REMOVAL_DELAY);
  if (Object* gone = target.Get(); gone && !gone->IsRemoved()) GetScene().Remove(*gone);
}

}  // namespace zorvex::game
