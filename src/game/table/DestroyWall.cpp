/*
 * Takes coins that touch the trigger out of the scene and counts them as lost.
 */
#include "game/table/DestroyWall.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/state/Globals.h"
#include "game/state/TableStats.h"

namespace zorvex::game {

void DestroyWall::OnTriggerEnter(Object& other) {
  // A coin already removed is not counted again.
  if (!other.CompareTag(Globals::TAG_COIN) || other.IsRemoved()) return;
  ++TableStats::coinsLostSide;
  GetScene().Remove(other);
}

}  // namespace zorvex::game
