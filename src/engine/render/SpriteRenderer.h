#pragma once
// Draws a sprite in the world: a flat picture in its object's x-y plane,
// centred on the object, sized by the sprite's bounds (pixels / 100) times
// the object's scale, tinted by a colour. Seen from either side. Sprites are
// drawn after solid meshes, farthest first, so their see-through parts blend.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace zorvex {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(const Sprite* sprite_, Color color_ = Color::White()) : sprite(sprite_), color(color_) {}

  const Sprite* sprite = nullptr;  // not owned; none draws nothing
  Color color = Color::White();
  bool flipX = false;
};

}  // namespace zorvex
