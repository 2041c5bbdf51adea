#pragma once
// A picture on the screen overlay (the canvas): a sprite tinted by a colour
// with alpha, drawn as a rectangle of `size` canvas units centred on the
// object's position. Disabling the component hides it. Images are drawn in
// hierarchy order after the 3D scene.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace zorvex {

class Image : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  Vector2 size{100.0f, 100.0f};
};

}  // namespace zorvex
