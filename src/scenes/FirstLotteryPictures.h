#pragma once
// The pictures of the lotteries on the pusher table: the challenge icons of
// the icon column (one per kind of lottery, in the neon colour of its chance
// banner), the prize signs over the first lottery's pockets and the sparkle
// of a catch. Painted from code on first use and kept for the process.

#include <array>

#include "engine/render/Sprite.h"

namespace zorvex::scenes {

class FirstLotteryPictures {
 public:
  // Drawn at half size in the column, whose slots are 128 apart: as large as
  // fits there and inside the screen's left edge.
  static constexpr int ICON_WIDTH = 340;
  static constexpr int ICON_HEIGHT = 236;
  static constexpr int SIGN_WIDTH = 240;
  static constexpr int SIGN_HEIGHT = 96;
  static constexpr int SPARKLE_SIZE = 160;

  // By lottery kind - 1: the first lottery, the voxel lottery, the jackpot chance.
  static const std::array<const Sprite*, 3>& ChallengeIcons();
  // By prize: 5, 10, 50, next, fever.
  static const std::array<const Sprite*, 5>& PrizeSigns();
  static const Sprite& Sparkle();
};

}  // namespace zorvex::scenes
