#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace zorvex {

void Image::SetNativeSize() {
  if (sprite) size = {static_cast<float>(sprite->pixelWidth), static_cast<float>(sprite->pixelHeight)};
}

std::array<Vector2, 4> Image::ScreenCorners(int screenWidth, int screenHeight) const {
  const Matrix4 placement = GetTransform().LocalToWorldMatrix();
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const Vector3 local[4] = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
  std::array<Vector2, 4> corners;
  for (int i = 0; i < 4; ++i) {
    Vector3 canvas = placement.MultiplyPoint(local[i]);
    corners[static_cast<size_t>(i)] = Canvas::ToScreen({canvas.x, canvas.y}, screenWidth, screenHeight);
  }
  return corners;
}

Vector2 Image::ScreenToLocal(Vector2 screenPoint, int screenWidth, int screenHeight) const {
  Vector2 canvas = Canvas::FromScreen(screenPoint, screenWidth, screenHeight);
  // The canvas is flat: undo the placement in its x-y plane only, so that a
  // z offset or a tilt out of the plane cannot hide an image from presses.
  const Matrix4 m = GetTransform().LocalToWorldMatrix();
  const float a = m.m[0][0], b = m.m[1][0], c = m.m[0][1], d = m.m[1][1];
  const float det = a * d - b * c;
  if (std::abs(det) < 1e-12f) return {INFINITY, INFINITY};
  const float px = canvas.x - m.m[3][0], py = canvas.y - m.m[3][1];
  return {(d * px - b * py) / det, (-c * px + a * py) / det};
}

bool Image::ContainsScreenPoint(Vector2 screenPoint, int screenWidth, int screenHeight) const {
  Vector2 local = ScreenToLocal(screenPoint, screenWidth, screenHeight);
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

}  // namespace zorvex
