#include "game/lottery/LottaryPocket.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Waits.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/WinInfo.h"
#include "game/state/Globals.h"
#include "game/state/PlayStats.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

using FIRST_LOT = FirstLottary::FIRST_LOT;

bool LottaryPocket::ColorOf(FIRST_LOT prize, Color& color) {
  switch (prize) {
    case FIRST_LOT::WIN5: color = {0.0f, 0.0f, 1.0f, 1.0f}; return true;
    case FIRST_LOT::WIN10: color = {0.0f, 0.9f, 0.0f, 1.0f}; return true;
    case FIRST_LOT::WIN50: color = {1.0f, 0.7f, 0.0f, 1.0f}; return true;
    case FIRST_LOT::NEXT: color = {1.0f, 0.0f, 0.0f, 1.0f}; return true;
    case FIRST_LOT::FEVER: color = {0.9f, 0.2f, 1.0f, 1.0f}; return true;
    case FIRST_LOT::NONE: break;
  }
  return false;
}

void LottaryPocket::SetType(FIRST_LOT _lotType) {
  lotType = _lotType;
  Color color;
  if (!ColorOf(lotType, color)) return;
  if (MeshRenderer* look = GetObject().GetComponent<MeshRenderer>()) look->material.color = color;
}

void LottaryPocket::SetSprite(const Sprite* sprite) {
  if (Object* picture = winSpriteObj.Get())
    if (SpriteRenderer* shown = picture->GetComponent<SpriteRenderer>()) shown->sprite = sprite;
}

void LottaryPocket::Start() { localPosition = GetTransform().LocalPosition(); }

Vector3 LottaryPocket::TargetPosition() const {
  const Transform* parent = GetTransform().Parent();
  if (!parent) return localPosition;
  const Vector3 scale = parent->LossyScale();
  const Vector3 scaled{localPosition.x * scale.x, localPosition.y * scale.y, localPosition.z * scale.z};
  // On the board, the rotation it takes in this very step, so that the
  // pocket does not trail its swing by a step.
  if (const FirstLottary* board = parent->GetObject().GetComponent<FirstLottary>())
    return parent->Position() + board->TurnedTo() * scaled;
  return parent->TransformPoint(localPosition);
}

void LottaryPocket::FixedUpdate() {
  localPosition.x += SPEED;
  if (Body* body = GetObject().GetComponent<Body>()) {
    body->MovePosition(TargetPosition());
    body->MoveRotation(Quaternion{});
  }
  if (localPosition.x >= END_X) Leave();
}

void LottaryPocket::Leave() {
  // A ball caught in the last two seconds goes with its pocket; its own
  // removal would never come, as it is a sequence of this pocket.
  for (const ObjectRef& ball : caughtBalls)
    if (Object* b = ball.Get(); b && !b->IsRemoved()) GetScene().Remove(*b);
  caughtBalls.clear();
  GetScene().Remove(GetObject());
}

void LottaryPocket::OnTriggerEnter(Object& other) {
  if (other.IsRemoved() || !other.CompareTag(Globals::TAG_LOTTARY_BALL)) return;
  StartSequence(DestroyBall(other));
  switch (lotType) {
    case FIRST_LOT::WIN5:
      StaticValue::PayIntoQueue(5);
      WinInfo::winBuf.push_back(5);
      FirstLottary::hitPocket = FIRST_LOT::WIN5;
      break;
    case FIRST_LOT::WIN10:
      StaticValue::PayIntoQueue(10);
      WinInfo::winBuf.push_back(10);
      FirstLottary::hitPocket = FIRST_LOT::WIN10;
      break;
    case FIRST_LOT::WIN50:
      StaticValue::PayIntoQueue(50);
      WinInfo::winBuf.push_back(50);
      FirstLottary::hitPocket = FIRST_LOT::WIN50;
      break;
    case FIRST_LOT::NEXT:
      FirstLottary::hitPocket = FIRST_LOT::NEXT;
      break;
    case FIRST_LOT::FEVER:
      FirstLottary::hitPocket = FIRST_LOT::FEVER;
      ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::FEVER);
      StaticValue::ChangeSlotMode(SLOT_MODE::FEVER);
      break;
    case FIRST_LOT::NONE:
      break;
  }
  PlayStats::CountPrize(static_cast<int32_t>(lotType));
  if (effect) GetScene().Spawn(*effect, GetTransform().Position() + EFFECT_OFFSET, Vector3{0.0f, 0.0f, 0.0f});
}

Sequence LottaryPocket::DestroyBall(ObjectRef ball) {
  caughtBalls.push_back(ball);
  co_await Seconds(BALL_REMOVAL_DELAY);
  caughtBalls.erase(std::remove(caughtBalls.begin(), caughtBalls.end(), ball), caughtBalls.end());
  if (Object* b = ball.Get(); b && !b->IsRemoved()) GetScene().Remove(*b);
}

}  // namespace zorvex::game
