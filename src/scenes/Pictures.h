#pragma once
// The game's pictures, painted from code once per process (see
// engine/render/Picture.h) and kept until it ends, so screen images and
// sprites may point at them freely.
//
// Digits come in two styles, each a set of ten cells of one size so that a
// row of them lines up: counter digits for the coin and payout counters, and
// large gold banner digits for wins.

#include <array>

#include "engine/render/Sprite.h"

namespace zorvex::scenes {

class Pictures {
 public:
  static constexpr int COUNTER_DIGIT_WIDTH = 44;
  static constexpr int COUNTER_DIGIT_HEIGHT = 64;
  static constexpr int BANNER_DIGIT_WIDTH = 96;
  static constexpr int BANNER_DIGIT_HEIGHT = 128;
  static constexpr int COIN_FACE_SIZE = 256;
  static constexpr int BUTTON_WIDTH = 320;
  static constexpr int BUTTON_HEIGHT = 112;

  // digit 0 to 9 (others are clamped).
  static const Sprite& CounterDigit(int digit);
  static const Sprite& BannerDigit(int digit);
  static const std::array<const Sprite*, 10>& CounterDigits();
  static const std::array<const Sprite*, 10>& BannerDigits();
  // The face of a coin, for a coin mesh's texture (a disc on a clear square).
  static const Sprite& CoinFace();
  // A blank button face; its label is a screen image or text of its own.
  static const Sprite& Button();
  // A round white dot with soft edges: slider handles, lamps, particles.
  static const Sprite& Dot();
  // A counter's caption ("COINS", "PAYOUT", "BET") in gold, 220 x 48; painted once per text.
  static const Sprite& CounterLabel(const char* text);

  // Paints everything now, at start-up, rather than on first use.
  static void MakeAll();
};

}  // namespace zorvex::scenes
