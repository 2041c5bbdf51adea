#include "game/table/Pusher.h"

#include <cmath>

#include "engine/core/Object.h"
#include "game/table/MoveByCode.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

void Pusher::Start() {
  center = GetTransform().Position().z;
  StaticValue::canPusherMove = true;
  StaticValue::canWinCoin = true;
}

Vector3 Pusher::PhaseSpot() const {
  Vector3 position = GetTransform().Position();
  position.z = center + std::sin(angle * PI) * radius;
  return position;
}

void Pusher::FixedUpdate() {
  // A table brought back from its save has its plate's phase back too: the
  // plate is put there at once, before it moves, so it does not slam from the
  // middle of its travel into the pile that was saved around it.
  if (!placed) {
    GetTransform().SetPosition(PhaseSpot());
    placed = true;
  }
  if (!StaticValue::canPusherMove) return;
  MoveByCode(GetObject(), PhaseSpot());
  if (isHidden) angle += FAST_MODE_BOOST;
  angle += speed;
  if (angle >= 2.0f) angle -= 2.0f;
}

}  // namespace zorvex::game
