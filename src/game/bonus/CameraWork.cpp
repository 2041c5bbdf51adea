#include "game/bonus/CameraWork.h"

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/sequence/Waits.h"
#include "game/presentation/Facilities.h"

namespace zorvex::game {

Sequence CameraWork::MoveCameraVoxel() { return Glide(tableView, voxelView); }

Sequence CameraWork::MoveCameraPixelJPC() { return Glide(tableView, pixelJPCView); }

Sequence CameraWork::MoveCameraDefault() { return GlideFromHere(tableView); }

// A coroutine of its own so that the start pose is read when the move
// starts, not when the caller asks for the sequence.
Sequence CameraWork::GlideFromHere(View to) {
  const Transform& transform = GetTransform();
  const View from{transform.Position(), transform.LocalEulerAngles().x};
  co_await Glide(from, to);
}

Sequence CameraWork::Glide(View from, View to) {
  // The move may run under another component's sequence; should the camera
  // go first, the move simply stops instead of writing to it.
  const Ref<CameraWork> self = *this;
  for (float i = 0.0f; i <= 1.0f; i += STEP) {
    if (!self) co_return;
    SetPose(i, from, to);
    co_await NextPhysicsStep();
  }
}

void CameraWork::SetPose(float progress, const View& from, const View& to) {
  Transform& transform = GetTransform();
  transform.SetPosition({Facilities::moveBezier(BEZIER_DEGREE, progress, from.position.x, to.position.x),
                         Facilities::moveBezier(BEZIER_DEGREE, progress, from.position.y, to.position.y),
                         Facilities::moveBezier(BEZIER_DEGREE, progress, from.position.z, to.position.z)});
  transform.SetLocalEulerAngles({Facilities::moveBezier(BEZIER_DEGREE, progress, from.tilt, to.tilt), HEADING, ROLL});
}

}  // namespace zorvex::game
