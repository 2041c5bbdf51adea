/*
 * Runs one endless sequence that waits before it saves, so the first save comes a full interval
 * after Start.
 */
#include "game/state/AutoSave.h"

#include "engine/sequence/Waits.h"
#include "game/state/SaveData.h"

namespace zorvex::game {

void AutoSave::Start() { StartSequence(SaveEveryMinute()); }

Sequence AutoSave::SaveEveryMinute() {
  for (;;) {
    co_await Seconds(INTERVAL_SECONDS);
    if (withTable)
      SaveData::SaveAll(GetScene());
    else
      SaveData::SaveFile();
  }
}

}  // namespace zorvex::game
