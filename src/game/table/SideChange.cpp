#include "game/table/SideChange.h"

#include "engine/core/Object.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

namespace {
void MoveToDepth(Object& piece, float z) {
  Vector3 position = piece.GetTransform().Position();
  position.z = z;
  piece.GetTransform().SetPosition(position);
}
}  // namespace

void SideChange::Start() {
  side1 = side[0];
  side2 = side[1];
  ChangeSide();
}

void SideChange::ChangeSide() {
  if (!side1) return;
  const float z = BASE_Z + Z_PER_SIDE * StaticValue::side;
  MoveToDepth(*side1, z);
  if (side2) MoveToDepth(*side2, z);
}

}  // namespace zorvex::game
