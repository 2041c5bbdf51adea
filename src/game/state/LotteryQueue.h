#pragma once
// The lottery queue as the floors below the lottery manager see it: the
// kinds of lottery, the bonus lottery now holding the table, and the one
// operation by which the table wins a lottery. `LottaryManager` is the one
// implementation; the scene hands it to whatever wins lotteries.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

namespace zorvex::game {

enum class LOTTARY : int32_t { NULL_LOTTARY = 0, FIRSTLOT = 1, VOXEL = 2, PIXEL_JPC = 3, FEVER = 4 };

class LotteryQueue : public Component {
 public:
  using LOTTARY = game::LOTTARY;

  // The bonus lottery now holding the table (VOXEL or PIXEL_JPC); NULL_LOTTARY
  // while none runs, the first lottery included. The manager writes it; the
  // coin feeder reads it.
  static inline LOTTARY nowLottary = LOTTARY::NULL_LOTTARY;

  // Started, not waited for, by whatever won the lottery, and owned by it:
  // the kind is queued only if that owner is still there once the icon has
  // slid in.
  virtual Sequence AddChallengeIcon(LOTTARY lottaryType) = 0;
};

}  // namespace zorvex::game
