#include "game/table/StartupSide.h"

#include "game/state/Startup.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

void StartupSide::Start() {
  if (!Startup::side) return;
  StaticValue::side = *Startup::side;  // the side pieces follow it
  Startup::side.reset();
}

}  // namespace zorvex::game
