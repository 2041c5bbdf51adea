#pragma once
// The game's process-wide values: the coin balance, the payout queue, the
// bet, the volumes, the table side, the slot stock and mode, the gates that
// hold the table still and the queue of won lotteries. They live for the
// whole process and survive scene changes.
//
// The first five are properties: every write goes through a rule that clamps
// the value and pushes it to the linked counter or the music.

#include <cstdint>
#include <deque>

#include "engine/core/Handle.h"
#include "engine/core/Property.h"
#include "engine/sequence/Sequence.h"
#include "game/state/LotteryQueue.h"
#include "game/state/PayoutSource.h"
#include "game/state/SlotShared.h"

namespace zorvex {
class Scene;
}  // namespace zorvex

namespace zorvex::game {

class CounterDisplay;

namespace detail {
struct CoinsRule {
  static int32_t Clamp(int32_t v);
  static void Changed(int32_t v);
};
struct WinCoinsRule {
  static int32_t Clamp(int32_t v) { return v; }
  static void Changed(int32_t v);
};
struct BetCoinsRule {
  static int32_t Clamp(int32_t v);
  static void Changed(int32_t v);
};
// The music follows the volume through the property's change notice.
struct BgmVolumeRule {
  static float Clamp(float v) { return v; }
  static void Changed(float) {}
};
// Store only; the side pieces follow the setting through the change notice.
struct SideRule {
  static float Clamp(float v) { return v; }
  static void Changed(float) {}
};
struct SlotStockRule {
  static int32_t Clamp(int32_t v);
  static void Changed(int32_t) {}
};
}  // namespace detail

class StaticValue {
 public:
  static constexpr int32_t MAX_COINS = 999'999'999;
  static constexpr int32_t MAX_SLOT_STOCK = 10;
  static constexpr int32_t FIRST_START_COINS = 1000;
  static constexpr int32_t FIRST_START_WIN_COINS = 150;
  static constexpr int32_t FIRST_START_BET = 10;

  // The balance; -1 until a save was read or the first-start coins granted.
  static inline Property<int32_t, detail::CoinsRule> coins{-1};
  // The payout queue: coins won and not yet fed onto the table.
  static inline Property<int32_t, detail::WinCoinsRule> winCoins{0};
  // The bet game's stake per round; never above the balance.
  static inline Property<int32_t, detail::BetCoinsRule> betCoins{0};
  static inline Property<float, detail::BgmVolumeRule> bgmVolume{1.0f};
  static inline Property<int32_t, detail::SlotStockRule> slotStock{0};

  // The table-side setting: the menu's third slider, the main file and
  // --side write it; the side pieces follow it.
  static inline Property<float, detail::SideRule> side{0.0f};

  static inline float seVolume = 1.0f;
  static inline int32_t fieldBall = 0;
  static inline bool canPusherMove = true;
  static inline bool canWinCoin = true;
  static inline SLOT_MODE slotMode = SLOT_MODE::NORMAL;
  static inline std::deque<LOTTARY> lottaryBuf;

  // The counters of the current scene; none in a scene without them.
  static Ref<CounterDisplay> coinsDigitSystem;
  static Ref<CounterDisplay> winCoinsDigitSystem;

  // Every prize of the pusher table pays through this: the coins join the
  // payout queue, which the coin feeder throws onto the table. The source is
  // only counted (PlayStats), for the measuring runs.
  static void PayIntoQueue(int32_t prize, PAYOUT_SOURCE source);
  // Every prize of the bet game pays through this: straight into the balance.
  static void PayIntoBalance(int32_t prize);
  // The one way the slot's mode changes in play: counts the change (a mode
  // set to itself is none) and sets it. Reading a save sets it directly.
  static void ChangeSlotMode(SLOT_MODE to);

  // Started once each time the pusher scene starts: one frame later links the
  // scene's counters ("CoinsDigit", "WinCoinsDigit") and, if no save was read
  // in this process, grants the first-start coins and payout queue.
  static Sequence StartInstance(Scene& scene);
  // The same for the bet scene, granting a bet of 10 instead of a payout queue.
  static Sequence StartBetGameInstance(Scene& scene);

 private:
  static Sequence LinkCounters(Scene& scene, bool betGame);
};

}  // namespace zorvex::game
