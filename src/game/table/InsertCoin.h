#pragma once
// The one object of the pusher scene that puts coins onto the table: the
// player's drops while the play area is held, the payout feed from the side,
// and the jackpot shower. It also restores the saved table when the scene
// starts, saves on pause and resume, and listens for the hidden command.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/sequence/Sequence.h"
#include "game/state/TableArea.h"

namespace zorvex::game {

class InsertCoin : public Component {
 public:
  static constexpr int32_t DROP_INTERVAL = 10;    // physics steps between the player's drops
  static constexpr int32_t PAYOUT_INTERVAL = 14;  // physics steps between payout coins
  static constexpr int32_t HIDDEN_COMMAND_LENGTH = 12;

  // Settings, from the scene.
  const Template* targetCoinObj = nullptr;     // player drops and the payout feed
  std::array<const Template*, 4> jackpotCoins{};  // the shower's coins
  TableArea table;  // where saved coins may come back
  // The player's throw, in world units and units/s: from x = dropHalfWidth at
  // the screen's left edge to -dropHalfWidth at its right, at this height and depth.
  float dropHalfWidth = 0.0f;
  float dropHeight = 0.0f;
  float dropZ = 0.0f;
  Vector3 dropVelocity;
  // The payout feed's entry point and throw.
  Vector3 payoutPosition;
  Vector3 payoutVelocity;
  // The shower's first drop point; the point moves showerSpacing along x a
  // coin, and every other coin starts showerStagger higher.
  Vector3 showerFirst;
  float showerSpacing = 0.0f;
  float showerStagger = 0.0f;

  // A jackpot was won: its shower is pending or running.
  static inline bool isJackpot = false;
  // The shower sequence is running.
  static inline bool isNowJackpot = false;

  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  // The table is saved as it is left, so that what happens on it after the
  // menu's save (coins falling, payouts) is in the file it comes back from.
  void OnSceneLeave() override;

  // Bound to the play area's pointer-down and pointer-up.
  void MouseDown();
  void MouseUp();

  int32_t HiddenCommandCounter() const { return hiddenCommandCounter; }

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
