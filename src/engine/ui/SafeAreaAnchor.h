#pragma once
// Keeps a screen image at a point of the screen's safe area (Screen.h), so
// that counters and buttons stand by the safe area's edges and corners on
// any screen instead of by the reference canvas's. A portrait screen and a
// landscape one (wider than tall) each have their own placement, so a
// control can move beside the cabinet when the screen turns. Re-placed every
// frame, as the window changes size. For objects at the top of the
// hierarchy (their placement is on the canvas).

#include "engine/core/Math.h"
#include "engine/ui/ScreenPlaced.h"

namespace zorvex {

class SafeAreaAnchor : public ScreenPlaced {
 public:
  struct Placement {
    // The point of the safe area: (0, 0) its bottom-left corner, (1, 1) its top-right.
    Vector2 anchor{0.5f, 0.5f};
    Vector2 offset;  // canvas units from that point to the object's centre
  };

  SafeAreaAnchor() = default;
  SafeAreaAnchor(Placement portrait_, Placement landscape_) : portrait(portrait_), landscape(landscape_) {}

  Placement portrait;
  Placement landscape;

  // Places the object now (also right after creation, before the first frame).
  void Place() override;

  // Whether the screen is wider than it is tall.
  static bool Landscape(int screenWidth, int screenHeight) { return screenWidth > screenHeight; }
  // Where a placement puts an object's centre on a screen of that size, in canvas units.
  static Vector2 CanvasPoint(const Placement& placement, int screenWidth, int screenHeight);
};

}  // namespace zorvex
