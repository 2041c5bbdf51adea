#pragma once
// Counts of what went onto and off the table in this process, for balance
// runs and the conservation check: every coin that entered the table was
// credited, lost or is still on it.

#include <cstdint>

namespace zorvex::game {

struct TableStats {
  static inline int64_t coinsLaidOut = 0;          // the starting pile of a never-saved table
  static inline int64_t coinsRestored = 0;         // re-created from the table file
  static inline int64_t coinsDropped = 0;          // the player's drops
  static inline int64_t payoutCoinsFed = 0;        // the payout feed
  static inline int64_t jackpotCoinsShowered = 0;  // the jackpot shower
  static inline int64_t ballsRestored = 0;
  static inline int64_t coinsCredited = 0;         // over the front edge
  static inline int64_t coinsLostSide = 0;         // off the sides (or anywhere else)
  static inline int64_t ballsCredited = 0;
  static inline int64_t ballsRemoved = 0;
  // Saved as they fell over the front edge, credited when the table came back.
  static inline int64_t coinsCreditedAtRestore = 0;
  // Saved where they could not be laid back (off the table, too fast, inside
  // another body, beyond a table's worth), paid back to the payout queue.
  static inline int64_t coinsPaidBackAtRestore = 0;

  static int64_t CoinsEntered() {
    return coinsLaidOut + coinsRestored + coinsDropped + payoutCoinsFed + jackpotCoinsShowered;
  }
  static void Reset() {
    coinsLaidOut = coinsRestored = coinsDropped = payoutCoinsFed = jackpotCoinsShowered = 0;
    ballsRestored = coinsCredited = coinsLostSide = ballsCredited = ballsRemoved = coinsCreditedAtRestore =
        coinsPaidBackAtRestore = 0;
  }
};

}  // namespace zorvex::game
