#pragma once
// Labels that float over things of the 3D scene: a screen image placed,
// in canvas units, where a world point shows on the screen through a camera.
// Called every frame, it keeps the label over its point while the thing
// moves or the camera glides.

#include "engine/core/Math.h"

namespace zorvex {

class Camera;
class Transform;

// The canvas point at which `world` shows through `camera` on the current screen.
Vector2 CanvasPointOf(const Camera& camera, Vector3 world);
// Moves `label` (a screen image's transform) there; its depth is left as it
// was. Whether the point is on the screen, in front of the camera: a label
// whose point is off the screen would peek in at its edge, so the caller
// hides it.
bool PlaceOver(Transform& label, const Camera& camera, Vector3 world);

}  // namespace zorvex
