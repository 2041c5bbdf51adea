#pragma once
// The jackpot celebration: an overlay that dims the game, drops the jackpot
// logo in from above, flashes and glows, holds, then lifts the logo away as
// the dimming fades, and removes itself. The logo carries the amount won,
// which the jackpot chance gives it as it spawns the overlay. It pays
// nothing; the jackpot chance pays six seconds after it spawned the overlay,
// while the celebration runs.
//
// Two seconds' wait, the logo's drop (20 physics steps), the flash (101),
// two seconds' hold, the exit (20): four seconds and 141 steps in all.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"
#include "game/state/CounterDisplay.h"

namespace zorvex::game {

class JackpotAnim : public Component {
 public:
  // The logo falls from this far above its place, and leaves as far (canvas units).
  static constexpr float LOGO_TRAVEL = 1096.0f;
  static constexpr float WAIT_SECONDS = 2.0f;
  static constexpr float HOLD_SECONDS = 2.0f;
  static constexpr float MOVE_STEP = 0.05f;   // the drop and the exit: 20 passes
  static constexpr float FLASH_STEP = 0.01f;  // the flash: 101 passes
  static constexpr float GLOW_GROWTH = 3.0f;  // the glow grows to 1 + this times its size

  // Settings, from the overlay's template: the dimming filter (a screen
  // image), the logo, and at least two glow layers with screen images (a
  // flash, then a glow that grows and darkens).
  ObjectRef filterObj;
  ObjectRef jackpotObj;
  std::vector<ObjectRef> jackpotAddiveObj;
  // The amount won, on the logo; none: the logo alone.
  Ref<CounterDisplay> amountDisplay;

  // The coins this jackpot pays, for the amount on the logo.
  void ShowAmount(int32_t coins);
  int32_t Amount() const { return amount; }

  void Start() override;
  Sequence StartJackpotAnim();

 private:
  int32_t amount = 0;
};

}  // namespace zorvex::game
