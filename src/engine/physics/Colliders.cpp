/*
 * Holds the shape and surface settings of colliders and tells the physics world when they change.
 * Start registers a collider with the world of its scene; setters store the new value before
 * notifying, so the world can read it, and without a world they just store it. Each concrete
 * collider describes itself through Shape(), and its size setters end in ShapeChanged().
 */
#include "engine/physics/Colliders.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletWorld.h"

namespace zorvex {

// The derived part is already gone here, so nothing reached from this removal may call Shape().
Collider::~Collider() {
  if (world_) world_->Internal().RemoveCollider(*this);
}

void Collider::Start() { PhysicsWorld::Of(GetScene()).Internal().AddCollider(*this); }

void Collider::OnDestroy() {
  if (world_) world_->Internal().RemoveCollider(*this);
  world_ = nullptr;
}

void Collider::ShapeChanged() {
  // The flag separates a changed shape, which needs rebuilding, from a change of friction or
  // restitution, which passes false.
  if (world_) world_->Internal().ColliderChanged(*this, true);
}

void Collider::SetCenter(Vector3 localCenter) {
  center_ = localCenter;
  ShapeChanged();
}

void Collider::SetFriction(float friction) {
  // Has a lower limit only: -0.2 becomes 0, while 1.5 is kept. Restitution is held within 0 to 1.
  friction_ = std::max(friction, 0.0f);
  if (world_) world_->Internal().ColliderChanged(*this, false);
}

void Collider::SetRestitution(float restitution) {
  restitution_ = std::clamp(restitution, 0.0f, 1.0f);
  if (world_) world_->Internal().ColliderChanged(*this, false);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == trigger_) return;
  trigger_ = trigger;
  if (!world_) return;
  // A trigger is an object of its own; a solid collider is scenery or part
  // of a body. Moving between the two is a fresh registration.
  PhysicsWorld* world = world_;
  // Goes through the local copy, so the second call still has a world even if removal clears
  // world_. Note that trigger_ already holds its new value during the removal.
  world->Internal().RemoveCollider(*this);
  world->Internal().AddCollider(*this);
}

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::BOX;
  shape.size = size_;
  return shape;
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::SPHERE;
  shape.radius = radius_;
  return shape;
}

void CylinderCollider::SetSize(float radius, float height) {
  radius_ = radius;
  height_ = height;
  ShapeChanged();
}

ColliderShape CylinderCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::CYLINDER;
  shape.radius = radius_;
  shape.height = height_;
  return shape;
}

void ConvexHullCollider::SetPoints(std::vector<Vector3> points) {
  points_ = std::move(points);
  ShapeChanged();
}

ColliderShape ConvexHullCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::CONVEX_HULL;
  // Lends the collider's own vector instead of copying it, so the description must not be used
  // after SetPoints or after the collider is gone.
  shape.points = &points_;
  return shape;
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::MESH;
  // Both pointers refer to this collider's vectors; a description taken before SetMesh must not be
  // relied on afterwards.
  shape.points = &vertices_;
  shape.indices = &indices_;
  return shape;
}

}  // namespace zorvex
