/*
 * Removes an entering object from the scene if it bears the settled ball's tag and is not already
 * removed.
 */
#include "game/betgame/BetBallCatcher.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/state/Globals.h"

namespace zorvex::game {

void BetBallCatcher::OnTriggerEnter(Object& other) {
  if (other.IsRemoved() || !other.CompareTag(Globals::TAG_BALL)) return;
  GetScene().Remove(other);
}

}  // namespace zorvex::game
