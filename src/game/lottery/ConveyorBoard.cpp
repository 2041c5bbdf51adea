/*
 * Spawns a pocket under the board and seats it at the conveyor's start.
 */
#include "game/lottery/ConveyorBoard.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace zorvex::game {

Object& ConveyorBoard::MakePocketAtStart(const Template& pocket) {
  Object& made = GetScene().Spawn(pocket, Vector3{});
  Transform& placement = made.GetTransform();
  placement.SetParent(&GetTransform(), false);
  placement.SetLocalScale({1.0f, 1.0f, 1.0f});
  placement.SetLocalPosition(conveyor.start);
  placement.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  // StartOn gives it course and place at once, so LocalX is right before its Start.
  if (ConveyorPocket* rider = made.GetComponent<ConveyorPocket>()) rider->StartOn(conveyor);
  return made;
}

}  // namespace zorvex::game
