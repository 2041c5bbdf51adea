#pragma once
// The canvas: the flat layer of screen images drawn over the 3D scene. It
// measures a reference 1080 x 1920 units (portrait), its origin at the
// centre of the screen, x right and y up, and is scaled evenly so that the
// whole reference area fits the screen. A screen of another shape shows
// more than the reference on the sides (wide) or above and below (tall).

#include "engine/core/Math.h"

namespace zorvex {

class Canvas {
 public:
  static constexpr float REFERENCE_WIDTH = 1080.0f;
  static constexpr float REFERENCE_HEIGHT = 1920.0f;

  // Screen pixels per canvas unit.
  static float Scale(int screenWidth, int screenHeight);
  static Vector2 ToScreen(Vector2 canvasPoint, int screenWidth, int screenHeight);
  static Vector2 FromScreen(Vector2 screenPoint, int screenWidth, int screenHeight);
  // The canvas area the screen shows, in canvas units: at least the reference size.
  static Vector2 VisibleSize(int screenWidth, int screenHeight);

  // The same, for the current screen.
  static float Scale();
  static Vector2 ToScreen(Vector2 canvasPoint);
  static Vector2 FromScreen(Vector2 screenPoint);
  static Vector2 VisibleSize();
};

}  // namespace zorvex
