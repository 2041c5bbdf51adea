#pragma once
// A screen image: a rectangle on the canvas showing a sprite (or a plain
// colour) tinted by a colour with alpha. Its object's transform places it in
// canvas units, through its parents like any object: the position is the
// rectangle's centre, and rotation about z and scale apply. Images are drawn
// over the 3D scene in hierarchy order, later ones on top. A disabled image
// (SetEnabled(false)) is neither drawn nor pressed.

#include <array>

#include "engine/core/Math.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace zorvex {

class Image : public CanvasItem {
 public:
  Image() = default;
  Image(const Sprite* sprite_, Vector2 size_, Color color_ = Color::White())
      : sprite(sprite_), color(color_), size(size_) {}

  const Sprite* sprite = nullptr;  // not owned; none draws a plain rectangle
  Color color = Color::White();
  Vector2 size{100.0f, 100.0f};  // canvas units, before the transform's scale
  // Whether a press on it reaches its control; off for pure decoration.
  bool takesPresses = true;

  // Size = the sprite's size in pixels (one canvas unit per picture pixel).
  void SetNativeSize();

  // The rectangle's corners on a screen of that size, in pixels:
  // bottom-left, bottom-right, top-right, top-left.
  std::array<Vector2, 4> ScreenCorners(int screenWidth, int screenHeight) const override;
  const Sprite* CanvasSprite() const override { return sprite; }
  Color CanvasColor() const override { return color; }
  bool ContainsScreenPoint(Vector2 screenPoint, int screenWidth, int screenHeight) const;
  // Where a screen point falls in the image's own rectangle, in canvas units
  // from its centre (before scale and rotation).
  Vector2 ScreenToLocal(Vector2 screenPoint, int screenWidth, int screenHeight) const;
};

}  // namespace zorvex
