#pragma once
// Spreads the x positions of its object's children over a screen wider than
// the reference canvas, leaving their pictures their size: a child at the
// reference canvas's edge (x = +-540) stands at the visible screen's edge,
// and one parked past that edge stays out of sight. On a portrait screen,
// which shows the reference width or less, nothing changes.
//
// For screen images that move across the screen by their local x (banners
// sliding in from off the edge): in a wide window they come in from the
// window's edge rather than appearing in the middle of it. The children's
// own x scale is theirs no longer: it undoes the spread.

#include "engine/ui/ScreenPlaced.h"

namespace zorvex {

class SpreadToScreenEdges : public ScreenPlaced {
 public:
  SpreadToScreenEdges() = default;
  explicit SpreadToScreenEdges(float childScale_) : childScale(childScale_) {}

  // The children's own size, the same on every screen.
  float childScale = 1.0f;

  // The spread for the screen now (also right after creation, before the first frame).
  void Place() override;

  // How much wider than the reference canvas the visible screen is; at least 1.
  static float Spread();
};

}  // namespace zorvex
