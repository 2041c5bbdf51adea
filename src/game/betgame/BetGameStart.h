#pragma once
// Prepares the bet game's scene and carries the player's bet buttons: as
// the scene opens it links the two number displays ("CoinsDigit" the coins,
// "WinCoinsDigit" the bet) and sets the bet to 10; the buttons raise and
// lower the bet while no ball is in play and no chance is owed; the main
// file is saved whenever the game is paused or resumed, and as the scene is left.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

namespace zorvex::game {

class BetGameStart : public Component {
 public:
  static constexpr int32_t BET_MIN = 10;
  static constexpr int32_t BET_MAX = 9999;
  static constexpr int32_t BET_STEP = 10;  // a lowered bet is a multiple of this

  void Start() override;
  void OnApplicationPause(bool pauseStatus) override;
  // Leaving the scene saves the main file too, as the table saves as it is
  // left: a round's last pay is always kept, whatever came after it.
  void OnSceneLeave() override;

  Sequence SetWinCoins();
  // Each goes through the bet's setter, which never lets it above the coins held.
  void BetUp(int32_t up);
  void BetDown(int32_t down);
};

}  // namespace zorvex::game
