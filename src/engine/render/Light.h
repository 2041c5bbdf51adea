#pragma once
// The scene's light: a directional light shining along its object's forward
// direction, plus an even ambient light so that shaded sides never go black.
// A scene without one is lit by a default light from above and behind the viewer.

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace zorvex {

class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1.0f;
  Color ambient = Color(0.35f, 0.35f, 0.38f);
};

}  // namespace zorvex
