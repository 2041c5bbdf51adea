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

void Pusher::FixedUpdate() {
  if (!StaticValue::canPusherMove) return;
  Vector3 position = GetTransform().Position();
  position.z = center + std::sin(angle * PI) * radius;
  MoveByCode(GetObject(), position);
  if (isHidden) angle += FAST_MODE_BOOST;
  angle += speed;
  if (angle >= 2.0f) angle -= 2.0f;
}

}  // namespace zorvex::game
