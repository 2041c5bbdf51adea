/*
 * Collects what game code asks of a rigid body and passes it to the physics world. Velocities,
 * pushes, kinematic moves, waking and sleeping wait in pending_, while mass, kinematic state and
 * damping are stored in fields and announced at once if the body has a world. Setters therefore
 * also work before Start has registered the body.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletWorld.h"

namespace zorvex {

Body::~Body() {
  // OnDestroy clears world_, so this removal runs just for a body that is destroyed while still
  // registered.
  if (world_) world_->Internal().RemoveBody(*this);
}

void Body::Start() { PhysicsWorld::Of(GetScene()).Internal().AddBody(*this); }

void Body::OnDestroy() {
  if (world_) world_->Internal().RemoveBody(*this);
  world_ = nullptr;
}

void Body::SetMass(float mass) {
  // Written as a negated comparison so that NaN is refused as well as zero and negative values.
  if (!(mass > 0.0f) || mass == mass_) return;
  mass_ = mass;
  if (world_) world_->Internal().BodySettingsChanged(*this);
}

void Body::SetKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  // Requests made for the old mode are dropped, so a stored force or move target cannot act after
  // the switch.
  pending_ = {};
  if (world_) world_->Internal().BodySettingsChanged(*this);
}

void Body::SetDamping(float linear, float angular) {
  linearDamping_ = std::clamp(linear, 0.0f, 1.0f);
  angularDamping_ = std::clamp(angular, 0.0f, 1.0f);
  if (world_) world_->Internal().BodySettingsChanged(*this);
}

Vector3 Body::Velocity() const {
  // A velocity set since the last step wins over the simulated one, so reading it back gives the
  // value just set.
  if (pending_.velocity) return *pending_.velocity;
  return world_ && actor_ ? world_->Internal().Velocity(*actor_) : Vector3{};
}

void Body::SetVelocity(Vector3 unitsPerSecond) {
  if (!kinematic_) pending_.velocity = unitsPerSecond;
}

Vector3 Body::AngularVelocity() const {
  if (pending_.angularVelocity) return *pending_.angularVelocity;
  return world_ && actor_ ? world_->Internal().AngularVelocity(*actor_) : Vector3{};
}

void Body::SetAngularVelocity(Vector3 radiansPerSecond) {
  if (!kinematic_) pending_.angularVelocity = radiansPerSecond;
}

void Body::AddForce(Vector3 force) {
  // Forces add up until they are taken in: (1,0,0) and then (2,0,0) leave (3,0,0). A set velocity
  // instead replaces the previous one.
  if (!kinematic_) pending_.force += force;
}

void Body::AddImpulse(Vector3 impulse) {
  if (!kinematic_) pending_.impulse += impulse;
}

void Body::MovePosition(Vector3 worldPosition) {
  if (kinematic_) pending_.targetPosition = worldPosition;
}

void Body::MoveRotation(const Quaternion& worldRotation) {
  if (kinematic_) pending_.targetRotation = worldRotation.Normalized();
}

bool Body::IsSleeping() const {
  if (pending_.wake) return false;
  return world_ && actor_ && world_->Internal().IsSleeping(*actor_);
}

void Body::WakeUp() {
  if (!kinematic_) pending_.wake = true;
}

void Body::Sleep() {
  if (!kinematic_) pending_.sleep = true;
}

}  // namespace zorvex
