/*
 * On start the component takes over the shared piece references and placement, sets the depth at
 * once and then follows the setting.
 */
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
  placement = *this;
  ChangeSide();
  sideFollow = StaticValue::side.changed.Subscribe([this](float) {
    // A component whose place a later one has taken ignores the change.
    if (placement.Get() == this) ChangeSide();
  });
}

void SideChange::ChangeSide() {
  const SideChange* pieces = placement.Get();
  if (!side1 || !pieces) return;
  const float z = pieces->DepthFor(StaticValue::side);
  MoveToDepth(*side1, z);
  if (side2) MoveToDepth(*side2, z);
}

}  // namespace zorvex::game
