/*
 * Advances a pocket along its board in the board's own units and hands the body a world pose each
 * step. Ride adds the speed to `localPosition`, TargetPosition turns that into world space, and
 * the result tells the caller when the end is reached.
 */
#include "game/lottery/ConveyorPocket.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "game/lottery/ConveyorBoard.h"

namespace zorvex::game {

void ConveyorPocket::Start() { localPosition = GetTransform().LocalPosition(); }

void ConveyorPocket::StartOn(const Conveyor& course) {
  conveyor = course;
  localPosition = course.start;
}

void ConveyorPocket::SetSprite(const Sprite* sprite) {
  if (Object* sign = winSpriteObj.Get())
    if (SpriteRenderer* shown = sign->GetComponent<SpriteRenderer>()) shown->sprite = sprite;
}

Vector3 ConveyorPocket::TargetPosition() const {
  const Transform* parent = GetTransform().Parent();
  if (!parent) return localPosition;
  const Vector3 scale = parent->LossyScale();
  // Scale goes in before the rotation, as in a transform: x 2 under a scale of 3 lies 6 along the
  // turned axis.
  const Vector3 scaled{localPosition.x * scale.x, localPosition.y * scale.y, localPosition.z * scale.z};
  // On the board, the rotation it takes in this very step, so that the
  // pocket does not trail its swing by a step.
  if (const ConveyorBoard* board = parent->GetObject().GetComponent<ConveyorBoard>())
    return parent->Position() + board->TurnedTo() * scaled;
  return parent->TransformPoint(localPosition);
}

bool ConveyorPocket::Ride() {
  localPosition.x += conveyor.speed;
  if (Body* body = GetObject().GetComponent<Body>()) {
    body->MovePosition(TargetPosition());
    // The same fixed rotation each step: the board's swing carries the pocket without tilting it.
    body->MoveRotation(Quaternion{});
  }
  return localPosition.x >= conveyor.endX;
}

void ConveyorPocket::Sparkle() {
  if (effect) GetScene().Spawn(*effect, GetTransform().Position() + EFFECT_OFFSET, Vector3{0.0f, 0.0f, 0.0f});
}

}  // namespace zorvex::game
