#include "game/lottery/FirstLottary.h"

#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/platform/DebugLog.h"
#include "engine/sequence/Waits.h"
#include "game/lottery/LottaryManager.h"
#include "game/lottery/LottaryPocket.h"
#include "game/presentation/HalfTurns.h"
#include "game/state/SE.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

void FirstLottary::Start() {
  turnedTo = GetTransform().Rotation();
  StartSequence(InstanceBox());
  StartSequence(StaticValue::StartInstance(GetScene()));
}

void FirstLottary::FixedUpdate() {
  const float s = SwingStep(angle, speed);
  turnedTo = Quaternion::Euler({LEAN, 0.0f, s * radius});
  if (Body* body = GetObject().GetComponent<Body>()) body->MoveRotation(turnedTo);
}

void FirstLottary::MakePocket() {
  Object& made = MakePocketAtStart(*box);

  counter += 1;
  const int32_t g = counter;
  LottaryPocket* pocket = made.GetComponent<LottaryPocket>();
  if (pocket) pocket->board = this;
  auto prize = [&](FIRST_LOT type, size_t picture) {
    if (!pocket) return;
    pocket->SetType(type);
    pocket->SetSprite(winSprite[picture]);
  };
  // g may be 0 (just after a cycle's end), whose remainder is 0 as well.
  if (g % 4 == 0) {
    prize(FIRST_LOT::NEXT, 3);
  } else if (g % 4 == 3) {
    prize(FIRST_LOT::WIN50, 2);
    if (g == LAST_OF_CYCLE) {
      counter = -1;
      if (StaticValue::slotMode == SLOT_MODE::NORMAL) prize(FIRST_LOT::FEVER, 4);
    }
  } else if (g % 4 == 2) {
    prize(FIRST_LOT::WIN10, 1);
  } else {
    prize(FIRST_LOT::WIN5, 0);
  }
}

Sequence FirstLottary::InstanceBox() {
  co_await NextFrame();
  if (!box) {
    DebugLog::Write("FirstLottary: no pocket template; the conveyor stays empty");
    co_return;
  }
  for (;;) {
    MakePocket();
    co_await Seconds(POCKET_INTERVAL);
  }
}

void FirstLottary::pocket(FIRST_LOT prize) {
  lastCatch = prize;
  caught.Raise(prize);
}

Sequence FirstLottary::StartLottary() {
  // Run under the lottery manager, so it may outlive the board.
  const Ref<FirstLottary> self = this;
  co_await Seconds(DROP_DELAY);
  if (!self) co_return;

  SE::Play(SE::LOTTERY_BALL);
  lastCatch = FIRST_LOT::NONE;
  if (!ball) {
    DebugLog::Write("FirstLottary: no ball template; the lottery ends without a drop");
    co_return;
  }
  GetScene().Spawn(*ball, ballDrop, Vector3{0.0f, 0.0f, 0.0f});
  const std::optional<FIRST_LOT> prize = co_await caught.Wait(SequenceScheduler::Wait::FRAME);
  if (!self || !prize) co_return;

  SE::Play(SE::POCKET);
  if (*prize == FIRST_LOT::NEXT)
    if (LottaryManager* manager = lotManager.Get()) StartSequence(manager->AddChallengeIcon(LottaryManager::LOTTARY::VOXEL));
  co_await Seconds(AFTER_CATCH);
}

}  // namespace zorvex::game
