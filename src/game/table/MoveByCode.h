#pragma once
// Moves a part of the table that game code drives (the pusher plate, the
// sweeping sensor) to a world position: a part with a kinematic body travels
// there over the next physics step, so what it touches feels its speed; a
// part without a body is placed there.

#include "engine/core/Math.h"

namespace zorvex {
class Object;
}

namespace zorvex::game {

void MoveByCode(Object& part, Vector3 worldPosition);

}  // namespace zorvex::game
