#pragma once
// Collision shapes attached to objects.
//
// A collider on an object with a Body, or on a child of one, is part of that
// body's shape. A collider with no Body above it is static scenery: it stays
// where its Transform puts it (moving its Transform by hand moves it as a
// jump; use a kinematic Body for a thing that pushes).
//
// A trigger collider (SetTrigger(true)) does not collide. Once a body starts
// to overlap it, every enabled component of the trigger's object gets
// OnTriggerEnter(other) after that physics step, with other the object that
// carries the body; the pair must stop overlapping before it reports again.
// Triggers follow their Transform each step, so a trigger that game code
// moves (a sweeping sensor, a pocket on a rocking board) reports the bodies it
// runs into. Triggers report bodies (dynamic or kinematic), not scenery.
//
// Sizes are in the object's local units and scaled by its world scale when
// the shape is built. Settings apply from the next physics step; changing a
// size rebuilds the shape.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zorvex {

class Body;
class PhysicsWorld;
namespace physics_detail {
struct Actor;
class BulletWorld;
}  // namespace physics_detail

// The plain description of a collider's shape, in the collider's local units.
struct ColliderShape {
  enum class Kind { BOX, SPHERE, CYLINDER, CONVEX_HULL, MESH };
  Kind kind = Kind::BOX;
  Vector3 size{1, 1, 1};       // box: full extents
  float radius = 0.5f;         // sphere, cylinder
  float height = 1.0f;         // cylinder: along local y
  const std::vector<Vector3>* points = nullptr;    // hull points, mesh vertices
  const std::vector<uint32_t>* indices = nullptr;  // mesh: three per triangle
};

class Collider : public Component {
 public:
  ~Collider() override;

  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 localCenter);
  // Friction coefficient (0 slides freely) and bounciness (0 no bounce, 1 full).
  // Two touching colliders use the product of their frictions and of their
  // restitutions.
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Restitution() const { return restitution_; }
  void SetRestitution(float restitution);
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);

  virtual ColliderShape Shape() const = 0;

  void Start() override;
  void OnDestroy() override;

 protected:
  Collider() = default;
  // A size changed: the world rebuilds the shape at the next step.
  void ShapeChanged();

 private:
  friend class physics_detail::BulletWorld;

  Vector3 center_{};
  float friction_ = 0.5f;
  float restitution_ = 0.0f;
  bool trigger_ = false;
  PhysicsWorld* world_ = nullptr;
  physics_detail::Actor* actor_ = nullptr;  // the static or trigger object this collider makes
  Body* owner_ = nullptr;                    // the body this collider is part of, if any
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vector3 size = {1, 1, 1}) : size_(size) {}
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size);
  ColliderShape Shape() const override;

 private:
  Vector3 size_;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  ColliderShape Shape() const override;

 private:
  float radius_;
};

// A round slab or column around the local y axis: an unrotated coin lies flat.
class CylinderCollider : public Collider {
 public:
  CylinderCollider(float radius = 0.5f, float height = 1.0f) : radius_(radius), height_(height) {}
  float Radius() const { return radius_; }
  float Height() const { return height_; }
  void SetSize(float radius, float height);
  ColliderShape Shape() const override;

 private:
  float radius_;
  float height_;
};

// The smallest convex shape around the given local points.
class ConvexHullCollider : public Collider {
 public:
  explicit ConvexHullCollider(std::vector<Vector3> points = {}) : points_(std::move(points)) {}
  const std::vector<Vector3>& Points() const { return points_; }
  void SetPoints(std::vector<Vector3> points);
  ColliderShape Shape() const override;

 private:
  std::vector<Vector3> points_;
};

// A triangle mesh for scenery (floors, ramps, trays). Static only: on a
// dynamic body it is left out of the shape, with a log line. Triangles are
// two-sided.
class MeshCollider : public Collider {
 public:
  MeshCollider(std::vector<Vector3> vertices = {}, std::vector<uint32_t> indices = {})
      : vertices_(std::move(vertices)), indices_(std::move(indices)) {}
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
  ColliderShape Shape() const override;

 private:
  std::vector<Vector3> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace zorvex
