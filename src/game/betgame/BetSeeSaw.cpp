#include "game/betgame/BetSeeSaw.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Random.h"
#include "engine/sequence/Waits.h"
#include "game/betgame/BetCounts.h"
#include "game/betgame/BetGamePocket.h"
#include "game/betgame/BetTapToStart.h"
#include "game/presentation/HalfTurns.h"
#include "game/state/SE.h"

namespace zorvex::game {

namespace {

using BETGAME = BetSeeSaw::BETGAME;
using PocketPlan = BetSeeSaw::PocketPlan;

PocketPlan Plan(BETGAME kind, size_t picture, bool restart = false) { return {kind, picture, restart, false}; }

PocketPlan OrdinaryPlan(BetSeeSaw::TYPE type, int32_t c) {
  switch (type) {
    case BetSeeSaw::TYPE::R1:
      return c % 2 == 0 ? Plan(BETGAME::NEXT, 1) : Plan(BETGAME::OUT, 0, true);
    case BetSeeSaw::TYPE::R2:
      switch (c % 6) {
        case 0: case 3: return Plan(BETGAME::NEXT, 1);
        case 1: case 4: return Plan(BETGAME::OUT, 0);
        case 2: return Plan(BETGAME::X1, 2);
        default: return Plan(BETGAME::X1, 2, true);
      }
    case BetSeeSaw::TYPE::R3:
      switch (c % 6) {
        case 0: case 3: return Plan(BETGAME::NEXT, 1);
        case 1: case 4: return Plan(BETGAME::X3, 0);
        case 2: return Plan(BETGAME::OUT, 7);
        default: return Plan(BETGAME::XHATENA1, 2, true);
      }
    case BetSeeSaw::TYPE::R4:
      switch (c % 4) {
        case 0: case 2: return Plan(BETGAME::NEXT, 1);
        case 1: return Plan(BETGAME::X5, 0);
        default: return Plan(BETGAME::XHATENA2, 2, true);
      }
    case BetSeeSaw::TYPE::R5:
      switch (c % 4) {
        case 0: return Plan(BETGAME::JPC, 1);
        case 1: return Plan(BETGAME::X5_2, 0);
        case 2: return Plan(BETGAME::X10, 2);
        default: return Plan(BETGAME::XHATENA3, 3, true);
      }
  }
  return {};
}

PocketPlan ChancePlan(BetSeeSaw::TYPE type, int32_t c) {
  if (type == BetSeeSaw::TYPE::R1) {
    // Round 1 tests by fours, then by fives: the OUT pockets that decide the
    // chance come every fourth pocket or so, the rest pay a little.
    if (c % 4 == 0) return {BETGAME::OUT, 6, false, true};
    if (c % 5 == 1) return Plan(BETGAME::JPX1, 3);
    if (c % 5 == 2) return Plan(BETGAME::JPX3, 4);
    return Plan(BETGAME::JPX1, 3, true);
  }
  // Rounds 2 to 5 share one cycle; only their pictures' places differ.
  const size_t first = type == BetSeeSaw::TYPE::R3 || type == BetSeeSaw::TYPE::R4 ? 4 : 5;
  switch (c % 4) {
    case 0: case 2: return Plan(BETGAME::JPX1, first);
    case 1: return Plan(BETGAME::JPX3, first + 1);
    default: return Plan(BETGAME::JPX6, first + 2, true);
  }
}

// Where each type's pattern may begin: R1 at -1 or 0, the others at -1 to 3.
int32_t LastStartOf(BetSeeSaw::TYPE type) { return type == BetSeeSaw::TYPE::R1 ? 0 : 3; }

}  // namespace

PocketPlan BetSeeSaw::PlanFor(TYPE type, int32_t c, bool jackpotChance) {
  return jackpotChance ? ChancePlan(type, c) : OrdinaryPlan(type, c);
}

void BetSeeSaw::Start() {
  turnedTo = GetTransform().Rotation();
  StartSequence(InstanceBox());
  counter = Random::Range(-1, LastStartOf(type) + 1);
}

void BetSeeSaw::FixedUpdate() {
  const float a = SwingStep(angle, speed);
  turnedTo = Quaternion::Euler({xAngle, 0.0f, a * radius});
  if (Body* body = GetObject().GetComponent<Body>()) body->MoveRotation(turnedTo);
}

bool BetSeeSaw::StandsStill() const {
  return BetTapToStart::isNowJackpot && BetTapToStart::isNowJPC[static_cast<size_t>(type)] == -1;
}

Sequence BetSeeSaw::InstanceBox() {
  co_await NextFrame();
  if (!box) {
    DebugLog::Write("BetSeeSaw: no pocket template; the board stays empty");
    co_return;
  }
  int32_t nextCounter = Random::Range(0, POCKET_INTERVAL);
  for (;;) {
    nextCounter -= 1;
    // A seesaw that has played its part of a chance holds its countdown too.
    if (StandsStill()) nextCounter += 1;
    if (nextCounter < 1) {
      MakePocket();
      nextCounter = POCKET_INTERVAL;
    }
    co_await NextPhysicsStep();
  }
}

void BetSeeSaw::MakePocket() {
  Object& made = MakePocketAtStart(*box);

  counter += 1;
  const PocketPlan plan = PlanFor(type, counter, BetTapToStart::isNowJackpot);
  auto picture = [this](size_t index) { return index < winSprite.size() ? winSprite[index] : nullptr; };
  if (BetGamePocket* pocket = made.GetComponent<BetGamePocket>()) {
    pocket->controller = controller;
    pocket->SetType(plan.kind, Round());
    pocket->SetSprite(picture(plan.picture));
    if (plan.outCount)
      pocket->SetOutCount(picture(OUT_COUNT_PICTURES[0]), picture(OUT_COUNT_PICTURES[1]),
                          picture(OUT_COUNT_PICTURES[2]));
  }
  if (plan.restart) counter = -1;
}

ObjectRef BetSeeSaw::CreateBall() {
  if (!ball) {
    DebugLog::Write("BetSeeSaw: no ball template; nothing is dropped");
    return {};
  }
  // The ball is let go at a point of the board's frame, wherever the swing
  // has carried that point; from then on it falls under the physics alone,
  // so it is not kept as the board's child.
  const Vector3 at = GetTransform().TransformPoint(ballDrop);
  Object& made = GetScene().Spawn(*ball, at, Vector3{0.0f, 0.0f, 0.0f});
  ++BetCounts::ballsDropped;
  SE::Play(SE::SEESAW_LAUNCH);
  if (effect) GetScene().Spawn(*effect, at + DROP_EFFECT_OFFSET, Vector3{0.0f, 0.0f, 0.0f});
  return made;
}

}  // namespace zorvex::game
