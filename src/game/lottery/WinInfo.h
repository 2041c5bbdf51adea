#pragma once
// The win banner of the pusher game: slides the number of coins a bonus
// pocket paid across the screen, one win at a time, in the order they were
// queued. The pockets pay the coins themselves and append the amount to
// `winBuf`; the banner only shows it.
//
// It holds back while chance banners wait, so a bonus is announced before
// what it pays.

#include <cstdint>
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

namespace zorvex::game {

class DigitSystem;

class WinInfo : public Component {
 public:
  // The banner comes in from here and leaves toward the opposite edge.
  static constexpr float EDGE = 1150.0f;

  // Setting, from the scene: the banner's number display.
  Ref<DigitSystem> digitSystem;

  // The win queue of the pusher game, for the life of the process.
  static inline std::deque<int32_t> winBuf;

  void Start() override;

 private:
  Sequence ChanceInfoStart();
};

}  // namespace zorvex::game
