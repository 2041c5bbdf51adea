#pragma once
// A web page's safe-area insets (CSS env(safe-area-inset-*): the strips a
// notch, a rounded corner or the home bar take) in CSS pixels, and the same
// strips on the canvas's drawing buffer, which has its own pixels: the page's
// size times the pixel ratio the window chose. A strip is rounded outwards to
// whole pixels, so that nothing the game keeps inside the safe area lands on
// the last partly covered pixel.

#include <cmath>

#include "engine/platform/Screen.h"

namespace zorvex {

struct PageInsets {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};

// `pixelsPerCssX` and `pixelsPerCssY` are the buffer's pixels per CSS pixel
// across and down. A negative or non-finite inset counts as none.
inline ScreenInsets InsetsInPixels(const PageInsets& css, double pixelsPerCssX, double pixelsPerCssY) {
  constexpr double ROUNDING_SLACK = 1e-6;  // 44 CSS px at 2.5x is 110 px, not 111
  auto pixels = [](double cssPixels, double scale) {
    const double value = cssPixels * scale;
    if (!std::isfinite(value) || value <= 0.0) return 0;
    return static_cast<int>(std::ceil(value - ROUNDING_SLACK));
  };
  return {pixels(css.left, pixelsPerCssX), pixels(css.top, pixelsPerCssY), pixels(css.right, pixelsPerCssX),
          pixels(css.bottom, pixelsPerCssY)};
}

}  // namespace zorvex
