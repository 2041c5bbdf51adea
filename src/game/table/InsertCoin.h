#pragma once
// The one object of the pusher scene that puts coins onto the table: the
// player's drops while the play area is held, the payout feed from the side,
// and the jackpot shower. It also restores the saved table when the scene
// starts, saves on pause and resume, and listens for the hidden command.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/sequence/Sequence.h"

namespace zorvex::game {

class InsertCoin : public Component {
 public:
  static constexpr int32_t DROP_INTERVAL = 10;    // physics steps between the player's drops
  static constexpr int32_t PAYOUT_INTERVAL = 14;  // physics steps between payout coins
  static constexpr int32_t HIDDEN_COMMAND_LENGTH = 12;

  // Settings, from the scene.
  const Template* targetCoinObj = nullptr;     // player drops and the payout feed
  std::array<const Template*, 4> jackpotCoins{};  // the shower's coins

  // A jackpot was won: its shower is pending or running.
  static inline bool isJackpot = false;
  // The shower sequence is running.
  static inline bool isNowJackpot = false;

  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;

  // Bound to the play area's pointer-down and pointer-up.
  void MouseDown();
  void MouseUp();

  int32_t HiddenCommandCounter() const { return hiddenCommandCounter; }
  static void ResetForTests();

 private:
  enum class PressRow { BOTTOM, MIDDLE, TOP };

  void DropPlayerCoin();
  void FeedPayoutCoin();
  Sequence Jackpot();
  void Hidden();
  static PressRow RowOf(float pointerY);
  void ThrowAllCoinsUp();

  bool canInsert = false;
  int32_t interval = 0;
  int32_t winInterval = 1;
  int32_t hiddenCommandCounter = 0;
};

}  // namespace zorvex::game
