#pragma once
// The slot machine: a row of seven cards with a running lamp that spends the
// spins stocked by the sweeping sensor.

#include <cstdint>

#include "engine/core/Component.h"

namespace zorvex::game {

class Slot : public Component {
 public:
  enum class SLOT_MODE : int32_t { NORMAL = 0, FEVER = 1, SUPER_FEVER = 2 };
  enum class SLOT : int32_t { MISS = 0, WIN5, WIN10, WIN20, WIN30, FIN, BALL, VOXEL_CHALLENGE, JPC };

  // Set when the stock changed, so that the stock lamps are redrawn.
  static inline bool canUpdateStock = false;
};

}  // namespace zorvex::game
