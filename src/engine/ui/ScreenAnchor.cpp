/*
 * Sizes and places the object's image from the canvas area visible now, keeping its depth.
 */
#include "engine/ui/ScreenAnchor.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace zorvex {

void ScreenAnchor::Place() {
  Image* image = GetObject().GetComponent<Image>();
  if (!image) return;
  const Vector2 visible = Canvas::VisibleSize();
  Transform& placement = GetTransform();
  const float z = placement.LocalPosition().z;
  if (fit == Fit::COVER) {
    image->size = visible;
    placement.SetLocalPosition({0.0f, 0.0f, z});
    return;
  }
  image->size = {visible.x, height};
  // The position is the centre: with 1920 visible, lift 10 and height 100 it is -960 + 10 + 50 =
  // -900, so the lower edge lies at -950.
  placement.SetLocalPosition({0.0f, -visible.y * 0.5f + lift + height * 0.5f, z});
}

}  // namespace zorvex
