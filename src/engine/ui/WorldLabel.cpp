/*
 * Projects a world point through a camera to screen pixels, then converts those to canvas units.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace zorvex {

Vector2 CanvasPointOf(const Camera& camera, Vector3 world) {
  const Vector3 screen = camera.WorldToScreenPoint(world);
  return Canvas::FromScreen({screen.x, screen.y});
}

bool PlaceOver(Transform& label, const Camera& camera, Vector3 world) {
  const Vector3 screen = camera.WorldToScreenPoint(world);
  const Vector2 at = Canvas::FromScreen({screen.x, screen.y});
  label.SetPosition({at.x, at.y, label.Position().z});
  // The depth test is needed because a point behind the camera can also project inside the
  // screen's bounds. The label has been moved by now, whatever the answer.
  return screen.z > 0.0f && screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= static_cast<float>(Screen::Width()) &&
         screen.y <= static_cast<float>(Screen::Height());
}

}  // namespace zorvex
