#pragma once
// The pictures of the two bonus fields' pockets: the labels that float over
// them on screen, in the fields' blocky style, painted once at first use.

#include <array>

#include "engine/render/Sprite.h"

namespace zorvex::scenes {

struct BonusPictures {
  // Small, as the pockets are narrow on screen: a short line and a big one.
  static constexpr int LABEL_WIDTH = 168;
  static constexpr int LABEL_HEIGHT = 120;

  // The voxel tray's: 50, 75, the treasure game, a jackpot chance (by pocket - 1).
  static const std::array<const Sprite*, 4>& VoxelLabels();
  // The jackpot field's: 100, 200, NEXT, JACKPOT (by pocket - 1).
  static const std::array<const Sprite*, 4>& JackpotLabels();
};

}  // namespace zorvex::scenes
