#pragma once
// What the slot shares with the floors below it: its modes, which the main
// file stores and the lotteries switch, and the request to redraw its stock
// lamps, which the table's stock sensor raises. `Slot` derives from it, so
// the names read as the slot's own (`Slot::SLOT_MODE`, `Slot::canUpdateStock`).

#include <cstdint>

namespace zorvex::game {

enum class SLOT_MODE : int32_t { NORMAL = 0, FEVER = 1, SUPER_FEVER = 2 };

class SlotShared {
 public:
  using SLOT_MODE = game::SLOT_MODE;

  // Set when the stock changed under the slot; the slot redraws its stock
  // lamps on its next physics step and clears it.
  static inline bool canUpdateStock = false;
};

}  // namespace zorvex::game
