/*
 * Carries each change of the balance, payout queue and bet to the counter that shows it, and holds
 * the upper limits of balance, bet and slot stock. A scene's start sequence looks up its counters,
 * shows the stored values on them, then grants the first-start amounts if the balance is still -1.
 * A write made while no counter is linked is stored without being shown.
 */
#include "game/state/StaticValue.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/sequence/Waits.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayStats.h"

namespace zorvex::game {

Ref<CounterDisplay> StaticValue::coinsDigitSystem;
Ref<CounterDisplay> StaticValue::winCoinsDigitSystem;

namespace detail {

// Only the top is cut, so the -1 that marks an unread balance passes through unchanged.
int32_t CoinsRule::Clamp(int32_t v) { return std::min(v, StaticValue::MAX_COINS); }

void CoinsRule::Changed(int32_t v) {
  if (CounterDisplay* display = StaticValue::coinsDigitSystem.Get()) display->SetValue(v);
}

void WinCoinsRule::Changed(int32_t v) {
  if (CounterDisplay* display = StaticValue::winCoinsDigitSystem.Get()) display->SetValue(v);
}

int32_t BetCoinsRule::Clamp(int32_t v) { return std::min(v, StaticValue::coins.Get()); }

void BetCoinsRule::Changed(int32_t v) {
  // In the bet game the payout counter shows the bet.
  if (CounterDisplay* display = StaticValue::winCoinsDigitSystem.Get()) display->SetValue(v);
}

// A full stock swallows further coins: 10 + 1 is stored as 10.
int32_t SlotStockRule::Clamp(int32_t v) { return std::min(v, StaticValue::MAX_SLOT_STOCK); }

}  // namespace detail

namespace {
Ref<CounterDisplay> FindCounter(Scene& scene, const char* name) {
  Object* object = scene.Find(name);
  return object ? object->GetComponent<CounterDisplay>() : nullptr;
}
}  // namespace

Sequence StaticValue::LinkCounters(Scene& scene, bool betGame) {
  // One frame on, the scene's objects exist and the saved values are in place.
  co_await NextFrame();
  coinsDigitSystem = FindCounter(scene, "CoinsDigit");
  winCoinsDigitSystem = FindCounter(scene, "WinCoinsDigit");
  if (CounterDisplay* display = coinsDigitSystem.Get()) display->SetValue(coins);
  if (CounterDisplay* display = winCoinsDigitSystem.Get()) display->SetValue(betGame ? betCoins : winCoins);
  if (coins == -1) {
    // The balance must be set before the bet, whose limit it is: with coins still -1, a bet of 10
    // would be cut to -1.
    coins = FIRST_START_COINS;
    if (betGame)
      betCoins = FIRST_START_BET;
    else
      winCoins = FIRST_START_WIN_COINS;
  }
}

void StaticValue::PayIntoQueue(int32_t prize, PAYOUT_SOURCE source) {
  PlayStats::CountPayout(static_cast<int32_t>(source), prize);
  winCoins += prize;
}

void StaticValue::PayIntoBalance(int32_t prize) { coins += prize; }

void StaticValue::ChangeSlotMode(SLOT_MODE to) {
  // Counted before the write, while slotMode still holds the old mode.
  PlayStats::CountModeChange(static_cast<int32_t>(slotMode), static_cast<int32_t>(to));
  slotMode = to;
}

Sequence StaticValue::StartInstance(Scene& scene) { return LinkCounters(scene, false); }

Sequence StaticValue::StartBetGameInstance(Scene& scene) { return LinkCounters(scene, true); }

}  // namespace zorvex::game
