/*
 * Converts between screen pixels, measured from the bottom left corner, and canvas units, measured
 * from the centre. Both directions and the visible size rest on the same scale, so they agree with
 * each other.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace zorvex {

float Canvas::Scale(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 0.0f;
  // The smaller ratio lets the whole reference fit: 1080 x 2400 gives min(1, 1.25) = 1.
  return std::min(static_cast<float>(screenWidth) / REFERENCE_WIDTH, static_cast<float>(screenHeight) / REFERENCE_HEIGHT);
}

Vector2 Canvas::ToScreen(Vector2 canvasPoint, int screenWidth, int screenHeight) {
  const float scale = Scale(screenWidth, screenHeight);
  return {static_cast<float>(screenWidth) * 0.5f + canvasPoint.x * scale,
          static_cast<float>(screenHeight) * 0.5f + canvasPoint.y * scale};
}

Vector2 Canvas::FromScreen(Vector2 screenPoint, int screenWidth, int screenHeight) {
  const float scale = Scale(screenWidth, screenHeight);
  // A screen without a size has scale 0, so the centre is returned instead of dividing by it.
  if (scale <= 0.0f) return {};
  return {(screenPoint.x - static_cast<float>(screenWidth) * 0.5f) / scale,
          (screenPoint.y - static_cast<float>(screenHeight) * 0.5f) / scale};
}

Vector2 Canvas::VisibleSize(int screenWidth, int screenHeight) {
  const float scale = Scale(screenWidth, screenHeight);
  if (scale <= 0.0f) return {REFERENCE_WIDTH, REFERENCE_HEIGHT};
  // One side equals the reference and the other is at least as large: 1920 x 1080 has scale 0.5625
  // and shows about 3413 x 1920 units.
  return {static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale};
}

float Canvas::Scale() { return Scale(Screen::Width(), Screen::Height()); }
Vector2 Canvas::ToScreen(Vector2 canvasPoint) { return ToScreen(canvasPoint, Screen::Width(), Screen::Height()); }
Vector2 Canvas::FromScreen(Vector2 screenPoint) { return FromScreen(screenPoint, Screen::Width(), Screen::Height()); }
Vector2 Canvas::VisibleSize() { return VisibleSize(Screen::Width(), Screen::Height()); }

}  // namespace zorvex
