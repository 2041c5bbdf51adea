#pragma once
// A component that places its object for the screen's size and safe area:
// the anchors of controls and overlays, the spread of sliding banners, the
// camera's framing. Each places itself when it starts and every frame.
//
// The frame's presses are routed before the frame's updates run (Runtime.h),
// so a window that changed size (or a safe area that changed) in this
// frame's events would have its presses tested against controls still
// placed for the old screen. PlaceForScreen places everything again at once;
// the platform calls it before routing whenever the screen changed.

#include "engine/core/Component.h"

namespace zorvex {

class Scene;

class ScreenPlaced : public Component {
 public:
  void Start() override { Place(); }
  void Update() override { Place(); }
  // Places the object for the screen now (also right after creation, before the first frame).
  virtual void Place() = 0;
};

// Places every enabled ScreenPlaced of the scene's active objects, in hierarchy order.
void PlaceForScreen(Scene& scene);

}  // namespace zorvex
