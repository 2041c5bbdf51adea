#include "game/lottery/ConveyorBoard.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace zorvex::game {

Object& ConveyorBoard::MakePocketAtStart(const Template& pocket) {
  Object& made = GetScene().Spawn(pocket, Vector3{});
  Transform& placement = made.GetTransform();
  placement.SetParent(&GetTransform(), false);
  placement.SetLocalScale({1.0f, 1.0f, 1.0f});
  placement.SetLocalPosition(POCKET_START);
  placement.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  return made;
}

}  // namespace zorvex::game
