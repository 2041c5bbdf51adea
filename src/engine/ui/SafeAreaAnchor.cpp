/*
 * Turns the placement for the current screen shape into a canvas point and moves the object there,
 * keeping the object's own depth.
 */
#include "engine/ui/SafeAreaAnchor.h"

#include "engine/core/Object.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace zorvex {

Vector2 SafeAreaAnchor::CanvasPoint(const Placement& placement, int screenWidth, int screenHeight) {
  // With a screen 1000 high and a safe area 800 high whose Bottom() is 900, anchor.y 0 gives 100
  // and anchor.y 1 gives 900.
  const ScreenRect safe = Screen::SafeArea(screenWidth, screenHeight);
  // The safe area counts from the top; the canvas's screen points from the bottom.
  const Vector2 screenPoint{safe.x + placement.anchor.x * safe.width,
                            static_cast<float>(screenHeight) - safe.Bottom() + placement.anchor.y * safe.height};
  return Canvas::FromScreen(screenPoint, screenWidth, screenHeight) + placement.offset;
}

void SafeAreaAnchor::Place() {
  const int width = Screen::Width(), height = Screen::Height();
  const Vector2 at = CanvasPoint(Landscape(width, height) ? landscape : portrait, width, height);
  Transform& placement = GetTransform();
  placement.SetLocalPosition({at.x, at.y, placement.LocalPosition().z});
}

}  // namespace zorvex
