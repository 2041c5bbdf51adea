#pragma once
// The win banner of the bet game: slides a win across the screen with the
// multiplier it stands for (the win over the bet), one win at a time, in
// the order they were queued. The pockets and the jackpot round pay the
// coins themselves and append the amount to `winBuf`; the banner only shows
// it.
//
// Like the pusher game's banner it holds back while chance banners wait.

#include <cstdint>
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

namespace zorvex::game {

class DigitSystem;

class WinInfo2 : public Component {
 public:
  // The banner comes in from here and leaves toward the opposite edge.
  static constexpr float EDGE = 1150.0f;

  // Settings, from the scene: the number displays of the win and of the multiplier.
  Ref<DigitSystem> digitSystem;
  Ref<DigitSystem> baiDigit;

  // The win queue of the bet game, for the life of the process.
  static inline std::deque<int32_t> winBuf;

  // The multiplier a win stands for at that bet, the remainder dropped. A
  // bet of 0 or less stands for no stake, and shows a multiplier of 0.
  static int32_t Multiplier(int32_t win, int32_t bet);

  void Start() override;

 private:
  Sequence ChanceInfoStart();
};

}  // namespace zorvex::game
