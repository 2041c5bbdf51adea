#pragma once
// The layout of one frame: the screen's size, its safe area and every
// LayoutPart on the screen, in hierarchy order (see LayoutPart.h). Parts
// that share a name are numbered in that order. Where the main camera is
// framed by a CameraFraming, the parts of its other views are left out.

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/LayoutPart.h"

namespace zorvex {

class Scene;

struct PlacedPart {
  std::string name;
  LayoutPart::Kind kind = LayoutPart::Kind::HUD;
  ScreenRect rect;
  bool outOfPlay = false;  // see LayoutPart::outOfPlay
};

struct FrameLayout {
  int width = 0;
  int height = 0;
  ScreenRect safe;
  std::vector<PlacedPart> parts;
};

// The scene's parts as they stand on a screen of that size now.
FrameLayout MeasureLayout(Scene& scene, int screenWidth, int screenHeight);
// On the current screen.
FrameLayout MeasureLayout(Scene& scene);

}  // namespace zorvex
