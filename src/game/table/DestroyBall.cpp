#include "game/table/DestroyBall.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/state/Globals.h"

namespace zorvex::game {

void DestroyBall::OnTriggerEnter(Object& other) {
  if (other.CompareTag(Globals::TAG_BALL)) GetScene().Remove(other);
}

}  // namespace zorvex::game
