#pragma once
// A rocking board with a conveyor of pockets: the first lottery's board and
// each bet seesaw. The board makes its pockets at the start of its conveyor
// as children; each pocket (a ConveyorPocket) rides along the board's x and
// follows the rotation the board takes in the same physics step.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "game/lottery/ConveyorPocket.h"

namespace zorvex::game {

class ConveyorBoard : public Component {
 public:
  // Setting, from the scene: where its pockets come in, ride and leave.
  Conveyor conveyor;

  // The rotation the board is moving to in the current physics step.
  Quaternion TurnedTo() const { return turnedTo; }

 protected:
  // A copy of the pocket template at the conveyor's start, a child of the
  // board, riding its conveyor.
  Object& MakePocketAtStart(const Template& pocket);

  Quaternion turnedTo;
};

}  // namespace zorvex::game
