/*
 * Sets the opening bet two frames into the scene, starts the bet game's displays, and lets the two
 * buttons move the bet only while BetTapToStart::canChangeBet() allows it.
 */
#include "game/betgame/BetGameStart.h"

#include "engine/sequence/Waits.h"
#include "game/betgame/BetTapToStart.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

void BetGameStart::Start() {
  StartSequence(SetWinCoins());
  StartSequence(StaticValue::StartBetGameInstance(GetScene()));
}

Sequence BetGameStart::SetWinCoins() {
  // Two frames: after the displays are linked and a first start's coins granted.
  co_await NextFrame();
  co_await NextFrame();
  StaticValue::betCoins = BET_MIN;
}

void BetGameStart::BetUp(int32_t up) {
  if (!BetTapToStart::canChangeBet()) return;
  StaticValue::betCoins = StaticValue::betCoins + up;
  if (StaticValue::betCoins > BET_MAX) StaticValue::betCoins = BET_MAX;
}

void BetGameStart::BetDown(int32_t down) {
  if (!BetTapToStart::canChangeBet()) return;
  StaticValue::betCoins = StaticValue::betCoins - down;
  // Integer division rounds down to a full step: 57 lowered by 10 gives 47, then 40. Lowering 15
  // by 10 gives 5, then 0, which the minimum test lifts to 10.
  StaticValue::betCoins = (StaticValue::betCoins / BET_STEP) * BET_STEP;
  if (StaticValue::betCoins <= BET_MIN - 1) StaticValue::betCoins = BET_MIN;
}

void BetGameStart::OnApplicationPause(bool) { SaveData::SaveFile(); }

void BetGameStart::OnSceneLeave() { SaveData::SaveFile(); }

}  // namespace zorvex::game
