#include "game/betgame/BetDebug.h"

#include "engine/platform/Keyboard.h"
#include "game/betgame/BetCounts.h"
#include "game/betgame/BetTapToStart.h"
#include "game/state/Startup.h"

namespace zorvex::game {

void BetDebug::Start() {
  // After the controller's own start, which drops whatever a last visit owed.
  for (; chancesAtStart > 0; --chancesAtStart) BetGameJPC();
}

void BetDebug::Update() {
  if (Startup::debugKeys && Keyboard::WentDown(KEY)) BetGameJPC();
}

void BetDebug::BetGameJPC() {
  BetTapToStart::OweChance();
  ++BetCounts::chancesWon;
}

}  // namespace zorvex::game
