#pragma once
// A rigid body: makes its object move under physics.
//
// The body's shape is made of the colliders on its object and on its
// children (down to, not including, any child with a Body of its own); with
// no collider it falls through everything. Its placement is written to the
// object's Transform after every physics step.
//
// A body is dynamic (moved by gravity, contacts, forces) or kinematic (moved
// only by game code, pushing dynamic bodies without being pushed back).
// Settings may be made before or after the body starts; they apply from the
// next physics step. Velocities are in units per second and radians per
// second, in world axes.
//
// Moving by hand: setting the object's Transform moves the body there at the
// next step as a jump (a dynamic body keeps its velocity, a kinematic one has
// none). MovePosition/MoveRotation instead move a kinematic body over the next
// step, so that what it pushes feels its speed.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zorvex {

class PhysicsWorld;
namespace physics_detail {
struct Actor;
class BulletWorld;
}  // namespace physics_detail

class Body : public Component {
 public:
  explicit Body(float mass = 1.0f) : mass_(mass > 0.0f ? mass : 1.0f) {}
  ~Body() override;

  float Mass() const { return mass_; }
  // Mass of a dynamic body (only ratios between bodies matter). A value that
  // is not positive is ignored.
  void SetMass(float mass);

  // The freeze switch: a kinematic body stays exactly where it is (or goes
  // where MovePosition/MoveRotation send it), whatever pushes on it. Switching
  // back makes it dynamic again, starting from rest where it stands.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  // Dynamic bodies: set speeds apply from the next step. For a kinematic body
  // Velocity reports the speed of its last move.
  Vector3 Velocity() const;
  void SetVelocity(Vector3 unitsPerSecond);
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 radiansPerSecond);

  // A push for the next step (force: mass times units per second squared) or
  // all at once (impulse: mass times units per second). Dynamic bodies only.
  void AddForce(Vector3 force);
  void AddImpulse(Vector3 impulse);

  // Fraction of speed lost per second, 0 to 1.
  void SetDamping(float linear, float angular);
  float LinearDamping() const { return linearDamping_; }
  float AngularDamping() const { return angularDamping_; }

  // Kinematic bodies: where to be at the end of the next physics step. The
  // body moves there over the step, and the Transform shows the target from
  // the start of that step. Ignored while the body is dynamic.
  void MovePosition(Vector3 worldPosition);
  void MoveRotation(const Quaternion& worldRotation);

  // True while the body rests out of the simulation (our own sleeping or the
  // library's); a push, a contact or movement nearby wakes it.
  bool IsSleeping() const;
  void WakeUp();
  // Rests from the next step as a body that has been quiet for a while does
  // (when the world lets quiet bodies sleep), until something wakes it: for
  // bodies put back where they had come to rest, so a restored pile stands as
  // it stood instead of settling all over again. A push or move in the same
  // step wins; ignored for kinematic bodies.
  void Sleep();

  void Start() override;
  void OnDestroy() override;

 private:
  friend class physics_detail::BulletWorld;

  // What game code asked for since the last step, taken in at the next one.
  struct Pending {
    std::optional<Vector3> velocity;
    std::optional<Vector3> angularVelocity;
    Vector3 force{};
    Vector3 impulse{};
    std::optional<Vector3> targetPosition;
    std::optional<Quaternion> targetRotation;
    bool wake = false;
    bool sleep = false;
  };

  float mass_;
  bool kinematic_ = false;
  float linearDamping_ = 0.0f;
  float angularDamping_ = 0.0f;
  Pending pending_;
  PhysicsWorld* world_ = nullptr;           // set once the world knows the body
  physics_detail::Actor* actor_ = nullptr;  // the world's record of this body
};

}  // namespace zorvex
