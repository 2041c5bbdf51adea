/*
 * Rocks the board in FixedUpdate, feeds it pockets from an endless sequence, and runs each lottery
 * as another sequence that drops a ball and waits on `caught` until a pocket reports through
 * `pocket`. Meanwhile `awaitingCatch`, `dropTime` and `droppedBall` let the rest predict where the
 * pockets will be when the ball is down. RidingPockets gathers the pockets and asks InPlay which
 * still count; MarkPocketsInPlay writes that to the layout, and CatchPoints turns it into points
 * for the camera.
 */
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
  // Seeded here so that a pocket asking TurnedTo before the first FixedUpdate gets the board's
  // present rotation.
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

  // Counts 1 to 11 the first time, then 0 to 11, because the reset to -1 makes the next pocket 0.
  // A full cycle is thus twelve pockets, 21 seconds at 1.75 each, with NEXT at 0, 4 and 8.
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
      // Replaces the WIN50 just set. The mode is read only as the pocket is made, so a later
      // change of mode leaves its prize alone.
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
  // MakePocket dereferences `box` unchecked, so the loop must not start without it.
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
  // A catch during the delay before the drop, while `droppedBall` is empty, must not end the wait
  // for the coming ball.
  if (droppedBall) awaitingCatch = false;
  caught.Raise(prize);
}

Sequence FirstLottary::StartLottary() {
  // Run under the lottery manager, so it may outlive the board.
  const Ref<FirstLottary> self = this;
  // Set before the delay, not at the drop, so that the marks and the camera already aim at the
  // coming ball.
  awaitingCatch = true;
  // Forgets the last lottery's ball; until the drop, BallX then falls back to `ballDrop`.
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
  // In board space, to compare with the pockets' LocalX.
  return GetTransform().InverseTransformPoint(rolling ? rolling->GetTransform().Position() : ballDrop).x;
}

float FirstLottary::RideUntilTheBallIsDown() const {
  const Runtime& runtime = GetScene().GetRuntime();
  // Before the drop, the rest of the delay plus the whole fall: with 1 second to go and a fall of
  // 0.5, 1.5 seconds, or 75 steps of 0.02.
  double toCome = std::max(dropTime - runtime.Time(), 0.0) + fallSeconds;
  if (const Object* falling = droppedBall.Get()) {
    // Falling from rest: the share of the height fallen is the square of the share of the time.
    const float height = ballDrop.y - GetTransform().Position().y;
    const float fallen = height > 0.0f ? (ballDrop.y - falling->GetTransform().Position().y) / height : 1.0f;
    // A ball a quarter of the way down has used half its time, as the root of 0.25 is 0.5, so half
    // of `fallSeconds` remains. At or below the board's height nothing remains.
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
      // The old nearest becomes the runner-up, which is why the order does not matter.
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
  // A pocket at x 2 with a ride of 1.5 and a half length of 0.5 will have its back divider at 3.
  for (float x : ridingX) backs.push_back(x + ride - pocketHalfLength);
  return PocketsInPlay(backs, BallX(), ballRadius);
}

void FirstLottary::Update() { MarkPocketsInPlay(); }

FirstLottary::Riders FirstLottary::RidingPockets() const {
  Riders riders;
  for (Transform* child : GetTransform().Children()) {
    const ConveyorPocket* rider = child->GetObject().GetComponent<ConveyorPocket>();
    if (!rider) continue;
    riders.x.push_back(rider->LocalX());
    riders.transforms.push_back(child);
    // A null is kept, not skipped, so that one index serves all four lists.
    riders.parts.push_back(child->GetObject().GetComponent<LayoutPart>());
  }
  riders.inPlay = InPlay(riders.x);
  return riders;
}

CameraFraming::Followed FirstLottary::CatchPoints() const {
  CameraFraming::Followed followed;
  const Riders riders = RidingPockets();
  const Vector3 ride{RideUntilTheBallIsDown(), 0.0f, 0.0f};
  const Transform& board = GetTransform();
  for (size_t i = 0; i < riders.parts.size(); ++i) {
    const LayoutPart* part = riders.parts[i];
    if (!part) continue;
    const Transform& pocket = *riders.transforms[i];
    for (Vector3 corner : part->outline) followed.upDownPoints.push_back(pocket.TransformPoint(corner));
    if (!riders.inPlay[i]) continue;
    for (Vector3 corner : part->outline) {
      const Vector3 world = pocket.TransformPoint(corner);
      followed.points.push_back(world);
      // The ride runs along the board's x, so it is added in board space and turned back with the
      // board's present rotation.
      followed.points.push_back(board.TransformPoint(board.InverseTransformPoint(world) + ride));
    }
  }
  // And where the next pocket will come in, so that the view has made
  // room for it before it shows.
  const auto shaped = std::find_if(riders.parts.begin(), riders.parts.end(), [](const LayoutPart* part) { return part; });
  // Borrows the first outline found. MakePocketAtStart seats a pocket with unit scale and no local
  // rotation, so start plus corner is its place on the board.
  if (shaped != riders.parts.end())
    for (Vector3 corner : (*shaped)->outline) followed.upDownPoints.push_back(board.TransformPoint(conveyor.start + corner));
  if (!awaitingCatch) return followed;
  // The ball, or where it will be let go while it is to come, so that the
  // view is ready for it before it shows.
  if (const Object* rolling = droppedBall.Get()) {
    const Body* body = rolling->GetComponent<Body>();
    followed.balls.push_back({rolling->GetTransform().Position(), ballRadius, body ? body->Velocity() : Vector3{}});
  } else {
    followed.balls.push_back({ballDrop, ballRadius, {}});
  }
  return followed;
}

void FirstLottary::MarkPocketsInPlay() {
  const Riders riders = RidingPockets();
  // With no lottery waiting, InPlay returns all false and every pocket with a layout part is
  // marked out of play.
  for (size_t i = 0; i < riders.parts.size(); ++i)
    if (riders.parts[i]) riders.parts[i]->outOfPlay = !riders.inPlay[i];
}

}  // namespace zorvex::game
