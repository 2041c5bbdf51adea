#include "engine/physics/internal/SoftStepSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvex::physics_detail {
namespace {

constexpr int NO_SLOT = -1;

btScalar EffectiveMass(btScalar inverseMassSum, const btMatrix3x3& inverseInertiaA, const btVector3& crossA,
                       const btMatrix3x3& inverseInertiaB, const btVector3& crossB) {
  const btScalar k = inverseMassSum + crossA.dot(inverseInertiaA * crossA) + crossB.dot(inverseInertiaB * crossB);
  return k > SIMD_EPSILON ? btScalar(1) / k : btScalar(0);
}

// Two directions across a normal that turn smoothly with it.
void TangentsOf(const btVector3& normal, btVector3& first, btVector3& second) { btPlaneSpace1(normal, first, second); }

}  // namespace

SoftStepSolver::SoftStepSolver(const PhysicsSettings& settings) : settings_(settings) {}

int SoftStepSolver::SlotOf(btCollisionObject* object, btScalar stepSeconds) {
  if (object->getCompanionId() >= 0) return object->getCompanionId();
  btRigidBody* rigid = btRigidBody::upcast(object);
  Slot slot;
  slot.object = object;
  slot.rigid = rigid;
  slot.inverseInertia.setValue(0, 0, 0, 0, 0, 0, 0, 0, 0);
  if (rigid) {
    slot.velocity = rigid->getLinearVelocity();
    slot.spin = rigid->getAngularVelocity();
    if (rigid->getInvMass() > 0 && !rigid->isStaticOrKinematicObject()) {
      slot.inverseMass = rigid->getInvMass();
      slot.inverseInertia = rigid->getInvInertiaTensorWorld();
    } else {
      // A kinematic body was placed where it ends this step before the
      // contacts were found; it starts the step one step's motion back.
      slot.moved = -slot.velocity * stepSeconds;
      slot.turned = -slot.spin * stepSeconds;
    }
  }
  object->setCompanionId(static_cast<int>(slots_.size()));
  slots_.push_back(slot);
  return object->getCompanionId();
}

void SoftStepSolver::Gather(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                            int numManifolds, btScalar stepSeconds) {
  slots_.clear();
  points_.clear();
  for (int i = 0; i < numBodies; ++i) SlotOf(bodies[i], stepSeconds);
  for (int m = 0; m < numManifolds; ++m) {
    btPersistentManifold& manifold = *manifolds[m];
    if (manifold.getNumContacts() == 0) continue;
    auto* first = const_cast<btCollisionObject*>(manifold.getBody0());
    auto* second = const_cast<btCollisionObject*>(manifold.getBody1());
    if (!first->hasContactResponse() || !second->hasContactResponse()) continue;
    const int a = SlotOf(first, stepSeconds);
    const int b = SlotOf(second, stepSeconds);
    if (slots_[a].inverseMass == 0 && slots_[b].inverseMass == 0) continue;
    btScalar carriedPerPoint = 0;
    if (auto found = carried_.find(&manifold); found != carried_.end()) {
      const Carried& last = found->second;
      if (last.first == first && last.second == second && last.step + 1 == step_) carriedPerPoint = last.normalPerPoint;
    }
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      AddPoint(a, b, manifold.getContactPoint(p), carriedPerPoint);
      points_.back().manifold = &manifold;
    }
  }
}

void SoftStepSolver::AddPoint(int a, int b, btManifoldPoint& contact, btScalar carriedPerPoint) {
  const Slot& bodyA = slots_[a];
  const Slot& bodyB = slots_[b];
  Point point;
  point.a = a;
  point.b = b;
  point.source = &contact;
  const btVector3 centreA = bodyA.rigid ? bodyA.rigid->getCenterOfMassPosition() : btVector3(0, 0, 0);
  const btVector3 centreB = bodyB.rigid ? bodyB.rigid->getCenterOfMassPosition() : btVector3(0, 0, 0);
  point.armA = contact.getPositionWorldOnA() - centreA;
  point.armB = contact.getPositionWorldOnB() - centreB;
  point.normal = contact.m_normalWorldOnB;
  point.crossA = point.armA.cross(point.normal);
  point.crossB = point.armB.cross(point.normal);
  point.normalTurnA = bodyA.inverseInertia * point.crossA;
  point.normalTurnB = bodyB.inverseInertia * point.crossB;
  const btScalar massSum = bodyA.inverseMass + bodyB.inverseMass;
  point.normalMass = EffectiveMass(massSum, bodyA.inverseInertia, point.crossA, bodyB.inverseInertia, point.crossB);
  TangentsOf(point.normal, point.tangent1, point.tangent2);
  point.tangentMass1 = EffectiveMass(massSum, bodyA.inverseInertia, point.armA.cross(point.tangent1),
                                     bodyB.inverseInertia, point.armB.cross(point.tangent1));
  point.tangentMass2 = EffectiveMass(massSum, bodyA.inverseInertia, point.armA.cross(point.tangent2),
                                     bodyB.inverseInertia, point.armB.cross(point.tangent2));
  point.separation = contact.getDistance();
  point.friction = contact.m_combinedFriction;
  point.restitution = contact.m_combinedRestitution;
  const btVector3 relative =
      bodyA.velocity + bodyA.spin.cross(point.armA) - bodyB.velocity - bodyB.spin.cross(point.armB);
  point.approach = relative.dot(point.normal);

  // Warm start from the last step: the normal impulse as it was, the
  // friction impulse as a vector laid onto this step's directions.
  point.normalImpulse = contact.m_appliedImpulse;
  const bool fresh = contact.m_appliedImpulse == 0 && contact.m_appliedImpulseLateral1 == 0 &&
                     contact.m_appliedImpulseLateral2 == 0;
  if (fresh && point.separation <= 0) point.normalImpulse = carriedPerPoint;
  const btVector3 friction =
      contact.m_appliedImpulseLateral1 * contact.m_lateralFrictionDir1 +
      contact.m_appliedImpulseLateral2 * contact.m_lateralFrictionDir2;
  point.tangentImpulse1 = friction.dot(point.tangent1);
  point.tangentImpulse2 = friction.dot(point.tangent2);
  points_.push_back(point);
}

void SoftStepSolver::Apply(Point& point, const btVector3& impulse) {
  Slot& bodyA = slots_[point.a];
  Slot& bodyB = slots_[point.b];
  bodyA.velocity += bodyA.inverseMass * impulse;
  bodyA.spin += bodyA.inverseInertia * point.armA.cross(impulse);
  bodyB.velocity -= bodyB.inverseMass * impulse;
  bodyB.spin -= bodyB.inverseInertia * point.armB.cross(impulse);
}

void SoftStepSolver::WarmStart() {
  for (Point& point : points_) {
    const btVector3 impulse = point.normalImpulse * point.normal + point.tangentImpulse1 * point.tangent1 +
                              point.tangentImpulse2 * point.tangent2;
    Apply(point, impulse);
  }
}

// One pass over every contact point: the normal row, then its friction pair
// against the normal impulse just found. With soft set, overlaps are pushed
// apart as a soft spring; without it (the relax pass) only velocities count.
void SoftStepSolver::Solve(btScalar h, const Softness* soft) {
  const btScalar slop = settings_.contactSlop;
  const btScalar pushSpeed = settings_.contactPushSpeed;
  for (Point& point : points_) {
    Slot& bodyA = slots_[point.a];
    Slot& bodyB = slots_[point.b];

    // Where the contact stands now: its start plus how the bodies moved.
    const btScalar separation = point.separation + point.normal.dot(bodyA.moved - bodyB.moved) +
                                point.crossA.dot(bodyA.turned) - point.crossB.dot(bodyB.turned);
    btScalar bias = 0, massScale = 1, impulseScale = 0;
    if (separation > 0) {
      bias = separation / h;  // close the gap exactly, no faster
    } else if (soft && separation + slop < 0) {
      // Overlapping past the slop: a soft spring pushes the bodies apart.
      bias = std::max(soft->biasRate * (separation + slop), -pushSpeed);
      massScale = soft->massScale;
      impulseScale = soft->impulseScale;
    }
    // Within the slop the row is rigid: it carries any load without sinking
    // further, so a tall stack settles no deeper than the slop per contact.
    const btScalar normalSpeed = point.normal.dot(bodyA.velocity - bodyB.velocity) +
                                 point.crossA.dot(bodyA.spin) - point.crossB.dot(bodyB.spin);
    btScalar change = -point.normalMass * massScale * (normalSpeed + bias) - impulseScale * point.normalImpulse;
    const btScalar normalImpulse = std::max(point.normalImpulse + change, btScalar(0));
    change = normalImpulse - point.normalImpulse;
    point.normalImpulse = normalImpulse;
    point.largestNormalImpulse = std::max(point.largestNormalImpulse, normalImpulse);
    bodyA.velocity += bodyA.inverseMass * change * point.normal;
    bodyA.spin += change * point.normalTurnA;
    bodyB.velocity -= bodyB.inverseMass * change * point.normal;
    bodyB.spin -= change * point.normalTurnB;

    // Friction: both directions at once, held inside the friction circle.
    const btVector3 relative =
        bodyA.velocity + bodyA.spin.cross(point.armA) - bodyB.velocity - bodyB.spin.cross(point.armB);
    btScalar first = point.tangentImpulse1 - point.tangentMass1 * relative.dot(point.tangent1);
    btScalar second = point.tangentImpulse2 - point.tangentMass2 * relative.dot(point.tangent2);
    const btScalar limit = point.friction * point.normalImpulse;
    const btScalar length2 = first * first + second * second;
    if (length2 > limit * limit) {
      const btScalar shrink = length2 > 0 ? limit / std::sqrt(length2) : btScalar(0);
      first *= shrink;
      second *= shrink;
    }
    const btVector3 impulse =
        (first - point.tangentImpulse1) * point.tangent1 + (second - point.tangentImpulse2) * point.tangent2;
    point.tangentImpulse1 = first;
    point.tangentImpulse2 = second;
    Apply(point, impulse);
  }
}

void SoftStepSolver::Substep(btScalar h, const Softness& soft) {
  for (Slot& slot : slots_) {
    slot.velocity += slot.pull;
    slot.spin += slot.twist;
  }
  WarmStart();
  Solve(h, &soft);
  for (Slot& slot : slots_) {
    slot.moved += h * slot.velocity;
    slot.turned += h * slot.spin;
  }
  Solve(h, nullptr);
}

// Bodies that struck each other faster than the threshold bounce with their
// contact's restitution; resting and slow contacts do not.
void SoftStepSolver::Restitution(btScalar threshold) {
  for (Point& point : points_) {
    if (point.restitution == 0 || point.approach > -threshold || point.largestNormalImpulse == 0) continue;
    Slot& bodyA = slots_[point.a];
    Slot& bodyB = slots_[point.b];
    const btScalar normalSpeed = point.normal.dot(bodyA.velocity - bodyB.velocity) +
                                 point.crossA.dot(bodyA.spin) - point.crossB.dot(bodyB.spin);
    btScalar change = -point.normalMass * (normalSpeed + point.restitution * point.approach);
    const btScalar normalImpulse = std::max(point.normalImpulse + change, btScalar(0));
    change = normalImpulse - point.normalImpulse;
    point.normalImpulse = normalImpulse;
    bodyA.velocity += bodyA.inverseMass * change * point.normal;
    bodyA.spin += change * point.normalTurnA;
    bodyB.velocity -= bodyB.inverseMass * change * point.normal;
    bodyB.spin -= change * point.normalTurnB;
  }
}

void SoftStepSolver::Finish(btScalar stepSeconds) {
  // Each manifold's points lie together in the list.
  for (size_t i = 0; i < points_.size();) {
    const btPersistentManifold* manifold = points_[i].manifold;
    size_t end = i;
    btScalar total = 0;
    for (; end < points_.size() && points_[end].manifold == manifold; ++end) total += points_[end].normalImpulse;
    carried_[manifold] = {manifold->getBody0(), manifold->getBody1(), total / static_cast<btScalar>(end - i), step_};
    i = end;
  }
  for (Point& point : points_) {
    btManifoldPoint& contact = *point.source;
    contact.m_appliedImpulse = point.normalImpulse;
    contact.m_appliedImpulseLateral1 = point.tangentImpulse1;
    contact.m_appliedImpulseLateral2 = point.tangentImpulse2;
    contact.m_lateralFrictionDir1 = point.tangent1;
    contact.m_lateralFrictionDir2 = point.tangent2;
  }
  for (Slot& slot : slots_) {
    slot.object->setCompanionId(NO_SLOT);
    if (slot.inverseMass == 0) continue;
    endings_.push_back({slot.rigid, slot.velocity, slot.spin});
    // The library moves the body by its velocity over the whole step: the
    // mean velocity takes it where the sub-steps went.
    slot.rigid->setLinearVelocity(slot.moved / stepSeconds);
    slot.rigid->setAngularVelocity(slot.turned / stepSeconds);
  }
}

btScalar SoftStepSolver::solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                    int numManifolds, btTypedConstraint** /*constraints*/, int /*numConstraints*/,
                                    const btContactSolverInfo& info, btIDebugDraw* /*debugDrawer*/,
                                    btDispatcher* /*dispatcher*/) {
  const btScalar stepSeconds = info.m_timeStep;
  const int substeps = std::max(1, settings_.softSubsteps);
  const btScalar h = stepSeconds / static_cast<btScalar>(substeps);
  Gather(bodies, numBodies, manifolds, numManifolds, stepSeconds);

  for (Slot& slot : slots_) {
    if (slot.inverseMass == 0) continue;
    slot.pull = slot.rigid->getTotalForce() * (slot.inverseMass * h);
    slot.twist = slot.inverseInertia * slot.rigid->getTotalTorque() * h;
  }
  // The contact spring for this sub-step length: its frequency held under a
  // quarter of the sub-step rate, where the spring stays stable.
  const btScalar hertz = std::min(btScalar(settings_.contactHertz), btScalar(0.25) / h);
  const btScalar omega = btScalar(2) * SIMD_PI * hertz;
  const btScalar zeta = settings_.contactDampingRatio;
  const btScalar a1 = btScalar(2) * zeta + h * omega;
  const btScalar a2 = h * omega * a1;
  const btScalar a3 = btScalar(1) / (btScalar(1) + a2);
  const Softness soft{omega / a1, a2 * a3, a3};

  for (int s = 0; s < substeps; ++s) Substep(h, soft);
  Restitution(info.m_restitutionVelocityThreshold);
  pointsThisStep_ += static_cast<int>(points_.size());
  Finish(stepSeconds);
  return 0;
}

void SoftStepSolver::RestoreVelocities() {
  for (const Ending& ending : endings_) {
    ending.rigid->setLinearVelocity(ending.velocity);
    ending.rigid->setAngularVelocity(ending.spin);
  }
  endings_.clear();
  // Forget manifolds not solved in this step: their memory may be reused.
  std::erase_if(carried_, [this](const auto& entry) { return entry.second.step != step_; });
  ++step_;
  pointsLastStep_ = std::exchange(pointsThisStep_, 0);
}

}  // namespace zorvex::physics_detail
