/*
 * Chooses the sequence by betGame; its linking happens a frame after Start.
 */
#include "game/state/StaticValueStarter.h"

#include "game/state/StaticValue.h"

namespace zorvex::game {

void StaticValueStarter::Start() {
  StartSequence(betGame ? StaticValue::StartBetGameInstance(GetScene()) : StaticValue::StartInstance(GetScene()));
}

}  // namespace zorvex::game
