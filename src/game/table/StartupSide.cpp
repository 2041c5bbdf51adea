/*
 * Uses the requested side once: it is cleared after copying, so later starts return early.
 */
#include "game/table/StartupSide.h"

#include "game/state/Startup.h"
#include "game/state/StaticValue.h"
#include "game/table/SideChange.h"

namespace zorvex::game {

void StartupSide::Start() {
  if (!Startup::side) return;
  StaticValue::side = *Startup::side;
  Startup::side.reset();
  SideChange::ChangeSide();
}

}  // namespace zorvex::game
