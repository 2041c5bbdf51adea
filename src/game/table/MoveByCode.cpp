/*
 * A part with a Body is moved through it; only a part without one has its transform written.
 */
#include "game/table/MoveByCode.h"

#include "engine/core/Object.h"
#include "engine/physics/Body.h"

namespace zorvex::game {

void MoveByCode(Object& part, Vector3 worldPosition) {
  if (Body* body = part.GetComponent<Body>())
    body->MovePosition(worldPosition);
  else
    part.GetTransform().SetPosition(worldPosition);
}

}  // namespace zorvex::game
