/*
 * Computes world placement on demand by walking up the parent chain, and converts world values set
 * from outside back into local ones. No world value is cached, so a change to a parent shows in
 * its children at the next read, and a read costs more the deeper the object sits.
 */
#include "engine/core/Transform.h"

#include <algorithm>

namespace zorvex {

Vector3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  // Solves parent * local = world for local, so the inverse must stand on the left.
  localRotation_ = (parent_ ? parent_->Rotation().Inverse() * q : q).Normalized();
}

Vector3 Transform::LossyScale() const {
  return parent_ ? Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Matrix4 Transform::LocalToWorldMatrix() const {
  Matrix4 local = Matrix4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

bool Transform::IsDescendantOf(const Transform& other) const {
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPlacement) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsDescendantOf(*this)) return;  // would make a loop

  // World values are read before parent_ changes, because they are computed through it.
  Vector3 worldPosition = Position();
  Quaternion worldRotation = Rotation();
  Vector3 worldScale = LossyScale();

  if (parent_) parent_->DetachChild(this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);

  if (keepWorldPlacement) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
    // World scale 6 under parent scale 2 gives local 3. A parent scale of 0 cannot be divided out,
    // so the world value is stored unchanged.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
  }
}

void Transform::DetachChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace zorvex
