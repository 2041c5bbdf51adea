/*
 * Finds the screen rectangle of a part. RectOnScreen takes its points from the corners of the
 * Image on the same object or, when an outline is set, from that outline carried into the world
 * and through the main camera. Both routes feed Bounds, which keeps the extremes and turns them
 * into a ScreenRect, or into nothing when no visible box results.
 */
#include "engine/ui/LayoutPart.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace zorvex {
namespace {

// Screen points come with y from the bottom; the layout counts from the top.
struct Bounds {
  // Starting inside out lets the first Add set all four sides; with no Add, left < right fails and
  // OnScreen gives nothing.
  float left = std::numeric_limits<float>::infinity();
  float right = -std::numeric_limits<float>::infinity();
  float low = std::numeric_limits<float>::infinity();
  float high = -std::numeric_limits<float>::infinity();

  void Add(float x, float yUp) {
    left = std::min(left, x);
    right = std::max(right, x);
    low = std::min(low, yUp);
    high = std::max(high, yUp);
  }
  std::optional<ScreenRect> OnScreen(int width, int height) const {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (!(left < right) || !(low < high)) return std::nullopt;
    if (right <= 0.0f || left >= w || high <= 0.0f || low >= h) return std::nullopt;
    // On a screen 1000 high, low 700 and high 900 give y 100 and height 200. The box is not cut to
    // the screen, so x or y can be negative.
    return ScreenRect{left, h - high, right - left, high - low};
  }
};

}  // namespace

std::optional<ScreenRect> LayoutPart::RectOnScreen(int screenWidth, int screenHeight) const {
  if (!IsActiveAndEnabled()) return std::nullopt;
  Bounds bounds;
  if (outline.empty()) {
    const Image* image = GetObject().GetComponent<Image>();
    if (!image || !image->Enabled()) return std::nullopt;
    for (Vector2 corner : image->ScreenCorners(screenWidth, screenHeight)) bounds.Add(corner.x, corner.y);
    return bounds.OnScreen(screenWidth, screenHeight);
  }
  const Camera* camera = Camera::Main(GetScene());
  if (!camera) return std::nullopt;
  const Matrix4 placement = GetTransform().LocalToWorldMatrix();
  for (Vector3 local : outline) {
    const Vector3 screen = camera->WorldToScreenPoint(placement.MultiplyPoint(local), screenWidth, screenHeight);
    // One point at or before the near plane drops the whole part, since perspective gives no
    // usable place for a point behind the eye.
    if (screen.z <= camera->nearClip) return std::nullopt;
    bounds.Add(screen.x, screen.y);
  }
  return bounds.OnScreen(screenWidth, screenHeight);
}

std::vector<Vector3> LayoutPart::BoxCorners(Vector3 centre, Vector3 size) {
  const Vector3 half = size * 0.5f;
  std::vector<Vector3> corners;
  for (float x : {-half.x, half.x})
    for (float y : {-half.y, half.y})
      for (float z : {-half.z, half.z}) corners.push_back(centre + Vector3{x, y, z});
  return corners;
}

const char* LayoutPart::KindName(Kind kind) {
  switch (kind) {
    case Kind::HUD: return "hud";
    case Kind::CARD: return "card";
    case Kind::POCKET: return "pocket";
    case Kind::BANNER: return "banner";
    case Kind::FIELD: return "field";
  }
  return "hud";
}

}  // namespace zorvex
