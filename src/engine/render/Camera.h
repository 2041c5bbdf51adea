#pragma once
// The eye the 3D scene is drawn from: its object's position and rotation
// (looking along the object's forward, +z when unrotated), a vertical field
// of view, and the screen's size for its aspect.
//
// Screen points are in pixels, x from the screen's left edge, y from its
// bottom edge; z is the distance in front of the camera in world units.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace zorvex {

class Scene;

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  // Moves the picture's centre off the line of sight, in normalised screen
  // units (the screen spans -1 to 1 each way; +x right, +y up), as a
  // shifted lens does: the view is framed in a part of the screen without
  // turning the camera.
  Vector2 lensShift;
  Color background = Color::Hex(0x1B2233);

  // Where a world point appears on a screen of the given size (the current
  // screen by default). A point behind the camera comes out with z < 0.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world, int screenWidth, int screenHeight) const;
  // The world point at a screen point and a distance z in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToWorldPoint(Vector3 screen, int screenWidth, int screenHeight) const;

  // World to OpenGL clip space for a screen of that aspect (width / height).
  // This is the one place that turns the game's left-handed world into the
  // right-handed clip space the GPU expects.
  Matrix4 ViewProjectionMatrix(float aspect) const;

  // The first active, enabled camera of the scene in hierarchy order, or none.
  static Camera* Main(Scene& scene);
};

}  // namespace zorvex
