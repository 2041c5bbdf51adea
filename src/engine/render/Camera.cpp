#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/platform/Screen.h"
#include "engine/render/Hierarchy.h"

namespace zorvex {
namespace {

// The camera's own frame: x right, y up, z forward, without its object's scale.
Matrix4 CameraToWorld(const Transform& transform) {
  return Matrix4::TRS(transform.Position(), transform.Rotation(), Vector3::One());
}

float FocalLength(float fieldOfViewDegrees) {
  // Half the view's height at distance 1 is tan(fov / 2), and this is its inverse: 60 degrees
  // gives 1 / tan(30) = 1.73.
  return 1.0f / std::tan(fieldOfViewDegrees * 0.5f * DEG_TO_RAD);
}

float Aspect(int width, int height) {
  return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

}  // namespace

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return WorldToScreenPoint(world, Screen::Width(), Screen::Height());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, int screenWidth, int screenHeight) const {
  Vector3 local = CameraToWorld(GetTransform()).AffineInverse().MultiplyPoint(world);
  const float f = FocalLength(fieldOfView);
  const float aspect = Aspect(screenWidth, screenHeight);
  const float depth = local.z != 0.0f ? local.z : 1e-6f;
  const float ndcX = f / aspect * local.x / depth + lensShift.x;
  const float ndcY = f * local.y / depth + lensShift.y;
  return {(ndcX + 1.0f) * 0.5f * static_cast<float>(screenWidth), (ndcY + 1.0f) * 0.5f * static_cast<float>(screenHeight),
          local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ScreenToWorldPoint(screen, Screen::Width(), Screen::Height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, int screenWidth, int screenHeight) const {
  const float f = FocalLength(fieldOfView);
  const float aspect = Aspect(screenWidth, screenHeight);
  const float ndcX =
      (screenWidth > 0 ? screen.x / static_cast<float>(screenWidth) * 2.0f - 1.0f : 0.0f) - lensShift.x;
  const float ndcY =
      (screenHeight > 0 ? screen.y / static_cast<float>(screenHeight) * 2.0f - 1.0f : 0.0f) - lensShift.y;
  Vector3 local{ndcX * screen.z * aspect / f, ndcY * screen.z / f, screen.z};
  return CameraToWorld(GetTransform()).MultiplyPoint(local);
}

Matrix4 Camera::ViewProjectionMatrix(float aspect) const {
  Matrix4 view = CameraToWorld(GetTransform()).AffineInverse();
  // The camera looks along its +z; OpenGL's eye looks along -z. Flipping z
  // here (and nowhere else) maps one onto the other; it also mirrors the
  // winding of triangles, which the renderer's front-face setting accounts for.
  Matrix4 flip;
  flip.m[2][2] = -1.0f;
  const float f = FocalLength(fieldOfView);
  const float n = nearClip, far = farClip;
  Matrix4 projection;
  projection.m[0][0] = f / (aspect > 0.0f ? aspect : 1.0f);
  projection.m[1][1] = f;
  projection.m[2][2] = (far + n) / (n - far);
  projection.m[2][3] = -1.0f;
  projection.m[3][2] = 2.0f * far * n / (n - far);
  projection.m[3][3] = 0.0f;
  // The lens shift adds to x and y after the divide by w (which is -z here).
  projection.m[2][0] = -lensShift.x;
  projection.m[2][1] = -lensShift.y;
  return projection * flip * view;
}

Camera* Camera::Main(Scene& scene) {
  Camera* found = nullptr;
  WalkActiveHierarchy(scene, [&](Object& object) {
    // Returning leaves only this callback, not the walk, so later objects must be skipped to keep
    // the first match.
    if (found) return;
    if (Camera* camera = object.GetComponent<Camera>(); camera && camera->Enabled()) found = camera;
  });
  return found;
}

}  // namespace zorvex
