#pragma once
// The bet game's pictures, painted once from code and the game's fonts: the
// prompt's four pictures, the pocket signs of each seesaw (by the indexes
// the seesaws' patterns use), the rounds' plates and count digits, the bet
// buttons and the notices of a tap that takes nothing.

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/betgame/BetTapToStart.h"

namespace zorvex::scenes {

class BetPictures {
 public:
  static constexpr int SIGN_WIDTH = 370;   // a pocket is 3.9 wide: the sign nearly fills it
  static constexpr int SIGN_HEIGHT = 150;
  static constexpr int PROMPT_WIDTH = 540;
  static constexpr int PROMPT_HEIGHT = 104;
  static constexpr int BET_BUTTON_WIDTH = 170;
  static constexpr int BET_BUTTON_HEIGHT = 110;

  // By BetTapToStart::INFO: tap to start, a chance waits for the balls in play,
  // get ready, an owed chance to start.
  static const std::array<const Sprite*, game::BetTapToStart::INFO_COUNT>& PromptPictures();
  // World digits 0 to 9 for the rounds' counts.
  static const std::array<const Sprite*, 10>& CountDigits();
  // The pocket pictures of the seesaw of `round` (1 to 5), by pattern index.
  static const std::vector<const Sprite*>& PocketSigns(int round);
  static const Sprite& RoundPlate(int round);
  // "OUT", over a pocket that a ball landed in for nothing.
  static const Sprite& OutLanding();
  // "-100", "-10", "+10", "+100".
  static const Sprite& BetButton(int amount);
  static const Sprite& NoCoinsNotice();
  static const Sprite& BetAboveCoinsNotice();
};

}  // namespace zorvex::scenes
