#pragma once
// Something drawn flat over the 3D scene: a quad in screen pixels showing a
// sprite (or a plain colour) tinted by a colour with alpha. The renderer
// draws every enabled canvas item in hierarchy order, later ones on top, and
// knows nothing else about them: the screen's controls (the ui layer) are
// canvas items that hand the renderer their corners.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace zorvex {

class CanvasItem : public Component {
 public:
  // The quad's corners on a screen of that size, in pixels from the
  // bottom-left: bottom-left, bottom-right, top-right, top-left.
  virtual std::array<Vector2, 4> ScreenCorners(int screenWidth, int screenHeight) const = 0;
  // The picture shown; none draws a plain rectangle.
  virtual const Sprite* CanvasSprite() const = 0;
  virtual Color CanvasColor() const = 0;
};

}  // namespace zorvex
