#include "engine/ui/WorldLabel.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace zorvex {

Vector2 CanvasPointOf(const Camera& camera, Vector3 world) {
  const Vector3 screen = camera.WorldToScreenPoint(world);
  return Canvas::FromScreen({screen.x, screen.y});
}

void PlaceOver(Transform& label, const Camera& camera, Vector3 world) {
  const Vector2 at = CanvasPointOf(camera, world);
  label.SetPosition({at.x, at.y, label.Position().z});
}

}  // namespace zorvex
