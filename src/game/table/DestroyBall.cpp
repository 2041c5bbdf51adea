/*
 * Takes balls that touch the trigger out of the scene and counts them.
 */
#include "game/table/DestroyBall.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/state/Globals.h"
#include "game/state/TableStats.h"

namespace zorvex::game {

void DestroyBall::OnTriggerEnter(Object& other) {
  // A ball already removed is not counted again.
  if (!other.CompareTag(Globals::TAG_BALL) || other.IsRemoved()) return;
  ++TableStats::ballsRemoved;
  GetScene().Remove(other);
}

}  // namespace zorvex::game
