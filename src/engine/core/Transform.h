#pragma once
// Where an object is: a local placement relative to its parent.
//
// Rotations are kept as quaternions; Euler angles (degrees, z then x then y)
// are converted on the way in and out, and read back in [0, 360).

#include <vector>

#include "engine/core/Math.h"

namespace zorvex {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& GetObject() const { return owner_; }

  // Local placement, relative to the parent (or the world for a root).
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) { localRotation_ = q.Normalized(); }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  // World placement.
  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // World scale, ignoring the shear that rotated children of unevenly scaled parents get.
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }

  Matrix4 LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const { return LocalToWorldMatrix().AffineInverse(); }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }

  // Hierarchy. With keepWorldPlacement the object stays where it is in the
  // world and its local placement is recomputed; without it the local
  // placement is kept and the object moves with its new parent.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* newParent, bool keepWorldPlacement = true);
  const std::vector<Transform*>& Children() const { return children_; }
  bool IsDescendantOf(const Transform& other) const;

 private:
  friend class Scene;
  void DetachChild(Transform* child);

  Object& owner_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace zorvex
