/*
 * Moves and turns the coin by frame time, keeping its own running angles.
 */
#include "game/presentation/TumblingCoin.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace zorvex::game {

void TumblingCoin::Update() {
  const float dt = static_cast<float>(GetScene().GetRuntime().DeltaTime());
  Vector3 p = GetTransform().LocalPosition();
  p.y -= fallSpeed * dt;
  // Adding the column's height keeps the overshoot: from 5 to -5, -5.2 becomes 4.8.
  if (p.y < bottom) p.y += top - bottom;
  GetTransform().SetLocalPosition(p);
  angles = angles + spin * dt;
  GetTransform().SetLocalEulerAngles(angles);
}

}  // namespace zorvex::game
