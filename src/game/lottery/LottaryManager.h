#pragma once
// Runs the won lotteries of the pusher game one at a time.

#include <cstdint>

#include "engine/core/Component.h"

namespace zorvex::game {

class LottaryManager : public Component {
 public:
  enum class LOTTARY : int32_t { NULL_LOTTARY = 0, FIRSTLOT = 1, VOXEL = 2, PIXEL_JPC = 3, FEVER = 4 };

  // The bonus lottery now holding the table; NULL_LOTTARY while none runs.
  static inline LOTTARY nowLottary = LOTTARY::NULL_LOTTARY;
};

}  // namespace zorvex::game
