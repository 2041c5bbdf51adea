#pragma once
// Keeps a screen image fitted to the screen whatever its shape: covering all
// of it, or as wide as it and stuck to its bottom edge. The canvas shows more
// than its reference area on screens of another shape (Canvas.h), so overlays
// that must reach the edges (fades, advert strips, notices) follow the
// visible area, re-fitting every frame as the window changes size. For
// objects at the top of the hierarchy (their placement is on the canvas).

#include "engine/ui/ScreenPlaced.h"

namespace zorvex {

class ScreenAnchor : public ScreenPlaced {
 public:
  enum class Fit {
    COVER,   // the whole visible canvas
    BOTTOM,  // the visible width, `height` tall, its lower edge `lift` above the screen's bottom
  };

  ScreenAnchor() = default;
  ScreenAnchor(Fit fit_, float height_ = 0.0f, float lift_ = 0.0f) : fit(fit_), height(height_), lift(lift_) {}

  Fit fit = Fit::COVER;
  float height = 0.0f;  // canvas units, BOTTOM only
  float lift = 0.0f;    // canvas units, BOTTOM only

  // Fits the object's image now (also right after creation, before the first frame).
  void Place() override;
};

}  // namespace zorvex
