#pragma once
// A picture to draw: a region of a texture with its size in pixels. Its
// bounds are measured in world units of pixels / 100, so a 256-pixel-wide
// sprite is 2.56 units wide.

#include <string>

#include "engine/core/Math.h"

namespace zorvex {

struct Sprite {
  static constexpr float PIXELS_PER_UNIT = 100.0f;

  std::string name;
  int pixelWidth = 0;
  int pixelHeight = 0;

  // Half the bounds' size, in units.
  Vector2 BoundsExtents() const {
    return {static_cast<float>(pixelWidth) / PIXELS_PER_UNIT * 0.5f,
            static_cast<float>(pixelHeight) / PIXELS_PER_UNIT * 0.5f};
  }
};

}  // namespace zorvex
