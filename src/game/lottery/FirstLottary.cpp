#include "game/lottery/FirstLottary.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/platform/DebugLog.h"
#include "engine/sequence/Waits.h"
#include "engine/ui/LayoutPart.h"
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
  MarkPocketsInPlay();  // a new pocket is marked before any layout is taken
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
  if (droppedBall) awaitingCatch = false;
  caught.Raise(prize);
}

Sequence FirstLottary::StartLottary() {
  // Run under the lottery manager, so it may outlive the board.
  const Ref<FirstLottary> self = this;
  awaitingCatch = true;
  droppedBall = {};
  dropTime = GetScene().GetRuntime().Time() + DROP_DELAY;
  co_await Seconds(DROP_DELAY);
  if (!self) co_return;

  SE::Play(SE::LOTTERY_BALL);
  lastCatch = FIRST_LOT::NONE;
  if (!ball) {
    DebugLog::Write("FirstLottary: no ball template; the lottery ends without a drop");
    awaitingCatch = false;
    co_return;
  }
  droppedBall = GetScene().Spawn(*ball, ballDrop, Vector3{0.0f, 0.0f, 0.0f});
  const std::optional<FIRST_LOT> prize = co_await caught.Wait(SequenceScheduler::Wait::FRAME);
  if (!self || !prize) co_return;

  SE::Play(SE::POCKET);
  if (*prize == FIRST_LOT::NEXT)
    if (LottaryManager* manager = lotManager.Get()) StartSequence(manager->AddChallengeIcon(LottaryManager::LOTTARY::VOXEL));
  co_await Seconds(AFTER_CATCH);
}

float FirstLottary::BallX() const {
  const Object* rolling = droppedBall.Get();
  return GetTransform().InverseTransformPoint(rolling ? rolling->GetTransform().Position() : ballDrop).x;
}

float FirstLottary::RideUntilTheBallIsDown() const {
  const Runtime& runtime = GetScene().GetRuntime();
  double toCome = std::max(dropTime - runtime.Time(), 0.0) + fallSeconds;
  if (const Object* falling = droppedBall.Get()) {
    // Falling from rest: the share of the height fallen is the square of the share of the time.
    const float height = ballDrop.y - GetTransform().Position().y;
    const float fallen = height > 0.0f ? (ballDrop.y - falling->GetTransform().Position().y) / height : 1.0f;
    toCome = fallSeconds * (1.0 - std::sqrt(std::clamp(fallen, 0.0f, 1.0f)));
  }
  return conveyor.speed * static_cast<float>(toCome / runtime.PhysicsStepSeconds());
}

std::vector<bool> FirstLottary::PocketsInPlay(const std::vector<float>& backs, float ballX, float ballRadius) {
  std::vector<bool> inPlay(backs.size(), false);
  // The nearest back divider the ball has not gone behind, and the next one behind it.
  std::optional<size_t> nearest, behind;
  for (size_t i = 0; i < backs.size(); ++i) {
    if (backs[i] > ballX + ballRadius) continue;
    if (!nearest || backs[i] > backs[*nearest]) {
      behind = nearest;
      nearest = i;
    } else if (!behind || backs[i] > backs[*behind]) {
      behind = i;
    }
  }
  if (nearest) inPlay[*nearest] = true;
  if (nearest && behind && ballX - backs[*nearest] <= ballRadius) inPlay[*behind] = true;
  return inPlay;
}

std::vector<bool> FirstLottary::InPlay(const std::vector<float>& ridingX) const {
  if (!awaitingCatch) return std::vector<bool>(ridingX.size(), false);
  const float ride = RideUntilTheBallIsDown();
  std::vector<float> backs;
  for (float x : ridingX) backs.push_back(x + ride - pocketHalfLength);
  return PocketsInPlay(backs, BallX(), ballRadius);
}

void FirstLottary::Update() { MarkPocketsInPlay(); }

CameraFraming::Followed FirstLottary::CatchPoints() const {
  CameraFraming::Followed followed;
  if (!awaitingCatch) return followed;
  std::vector<Vector3>& points = followed.points;
  std::vector<float> ridingX;
  std::vector<const Transform*> riders;
  for (Transform* child : GetTransform().Children()) {
    const ConveyorPocket* rider = child->GetObject().GetComponent<ConveyorPocket>();
    if (!rider) continue;
    ridingX.push_back(rider->LocalX());
    riders.push_back(child);
  }
  const std::vector<bool> inPlay = InPlay(ridingX);
  const Vector3 ride{RideUntilTheBallIsDown(), 0.0f, 0.0f};
  const Transform& board = GetTransform();
  for (size_t i = 0; i < riders.size(); ++i) {
    const LayoutPart* part = riders[i]->GetObject().GetComponent<LayoutPart>();
    if (!part) continue;
    for (Vector3 corner : part->outline) followed.upDownPoints.push_back(riders[i]->TransformPoint(corner));
    if (!inPlay[i]) continue;
    for (Vector3 corner : part->outline) {
      const Vector3 world = riders[i]->TransformPoint(corner);
      points.push_back(world);
      points.push_back(board.TransformPoint(board.InverseTransformPoint(world) + ride));
    }
  }
  if (const Object* rolling = droppedBall.Get()) {
    const Vector3 centre = rolling->GetTransform().Position();
    for (Vector3 side : {Vector3{ballRadius, 0.0f, 0.0f}, Vector3{0.0f, ballRadius, 0.0f}}) {
      points.push_back(centre + side);
      points.push_back(centre - side);
    }
  }
  return followed;
}

void FirstLottary::MarkPocketsInPlay() {
  std::vector<float> ridingX;
  std::vector<LayoutPart*> parts;
  for (Transform* child : GetTransform().Children()) {
    const ConveyorPocket* rider = child->GetObject().GetComponent<ConveyorPocket>();
    if (!rider) continue;
    ridingX.push_back(rider->LocalX());
    parts.push_back(child->GetObject().GetComponent<LayoutPart>());
  }
  const std::vector<bool> inPlay = InPlay(ridingX);
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i]) parts[i]->outOfPlay = !inPlay[i];
}

}  // namespace zorvex::game
