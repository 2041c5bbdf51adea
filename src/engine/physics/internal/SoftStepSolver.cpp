#include "engine/physics/internal/SoftStepSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace zorvex::physics_detail {
namespace {

static_assert(std::is_same_v<btScalar, float>, "the solver's lanes hold single-precision floats");

constexpr int NO_SLOT = -1;

btScalar EffectiveMass(btScalar inverseMassSum, const btMatrix3x3& inverseInertiaA, const btVector3& crossA,
                       const btMatrix3x3& inverseInertiaB, const btVector3& crossB) {
  const btScalar k = inverseMassSum + crossA.dot(inverseInertiaA * crossA) + crossB.dot(inverseInertiaB * crossB);
  return k > SIMD_EPSILON ? btScalar(1) / k : btScalar(0);
}

void Put(float (&field)[LANES], int lane, float value) { field[lane] = value; }

Lanes L(const float (&field)[LANES]) { return Lanes::Load(field); }

Lanes3 L3(const float (&x)[LANES], const float (&y)[LANES], const float (&z)[LANES]) { return {L(x), L(y), L(z)}; }

}  // namespace

SoftStepSolver::SoftStepSolver(const PhysicsSettings& settings) : settings_(settings) {}

int SoftStepSolver::SlotOf(btCollisionObject* object, btScalar stepSeconds) {
  if (object->getCompanionId() >= 0) return object->getCompanionId();
  btRigidBody* rigid = btRigidBody::upcast(object);
  Slot slot;
  slot.object = object;
  slot.rigid = rigid;
  slot.inverseInertia.setValue(0, 0, 0, 0, 0, 0, 0, 0, 0);
  btVector3 velocity(0, 0, 0), spin(0, 0, 0), moved(0, 0, 0), turned(0, 0, 0);
  if (rigid) {
    velocity = rigid->getLinearVelocity();
    spin = rigid->getAngularVelocity();
    if (rigid->getInvMass() > 0 && !rigid->isStaticOrKinematicObject()) {
      slot.inverseMass = rigid->getInvMass();
      slot.inverseInertia = rigid->getInvInertiaTensorWorld();
    } else {
      // A kinematic body was placed where it ends this step before the
      // contacts were found; it starts the step one step's motion back.
      moved = -velocity * stepSeconds;
      turned = -spin * stepSeconds;
    }
  }
  Motion motion{};
  for (int i = 0; i < 3; ++i) {
    motion.f[VELOCITY + i] = velocity[i];
    motion.f[SPIN + i] = spin[i];
    motion.f[MOVED + i] = moved[i];
    motion.f[TURNED + i] = turned[i];
  }
  object->setCompanionId(static_cast<int>(slots_.size()));
  slots_.push_back(slot);
  motions_.push_back(motion);
  return object->getCompanionId();
}

void SoftStepSolver::Gather(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                            int numManifolds, btScalar stepSeconds) {
  slots_.clear();
  motions_.clear();
  contacts_.clear();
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
    contacts_.push_back({&manifold, a, b, carriedPerPoint});
  }
  // The still body of no mass that empty lanes point at.
  slots_.emplace_back();
  slots_.back().inverseInertia.setValue(0, 0, 0, 0, 0, 0, 0, 0, 0);
  motions_.push_back(Motion{});
}

// Greedy colouring in the contacts' order: each contact takes the first
// colour neither of its moving bodies has yet.
void SoftStepSolver::Colour() {
  bodyColours_.assign(slots_.size(), 0);
  contactColour_.resize(contacts_.size());
  for (size_t i = 0; i < contacts_.size(); ++i) {
    const Contact& contact = contacts_[i];
    const bool movesA = slots_[contact.a].inverseMass > 0;
    const bool movesB = slots_[contact.b].inverseMass > 0;
    const uint64_t used = (movesA ? bodyColours_[contact.a] : 0) | (movesB ? bodyColours_[contact.b] : 0);
    const int colour = used == ~uint64_t{0} ? COLOURS : std::countr_zero(~used);
    contactColour_[i] = colour;
    if (colour == COLOURS) continue;
    if (movesA) bodyColours_[contact.a] |= uint64_t{1} << colour;
    if (movesB) bodyColours_[contact.b] |= uint64_t{1} << colour;
  }

  // Batches of up to four, colour by colour; the uncoloured ones alone.
  batches_.clear();
  points_.clear();
  for (std::vector<int>& members : byColour_) members.clear();
  for (size_t i = 0; i < contacts_.size(); ++i) byColour_[contactColour_[i]].push_back(static_cast<int>(i));
  const int dummy = static_cast<int>(slots_.size()) - 1;
  for (int colour = 0; colour <= COLOURS; ++colour) {
    const std::vector<int>& members = byColour_[static_cast<size_t>(colour)];
    const size_t width = colour == COLOURS ? 1 : LANES;
    for (size_t start = 0; start < members.size(); start += width) {
      Batch batch;
      for (int lane = 0; lane < LANES; ++lane) {
        const size_t at = start + static_cast<size_t>(lane);
        const bool used = lane < static_cast<int>(width) && at < members.size();
        batch.contacts[lane] = used ? members[at] : -1;
        batch.a[lane] = used ? contacts_[members[at]].a : dummy;
        batch.b[lane] = used ? contacts_[members[at]].b : dummy;
        batch.inverseMassA[lane] = slots_[batch.a[lane]].inverseMass;
        batch.inverseMassB[lane] = slots_[batch.b[lane]].inverseMass;
      }
      FillBatch(batch);
      batches_.push_back(batch);
    }
  }
}

void SoftStepSolver::FillBatch(Batch& batch) {
  batch.firstPoint = static_cast<int>(points_.size());
  batch.pointCount = 0;
  for (int lane = 0; lane < LANES; ++lane)
    if (batch.contacts[lane] >= 0)
      batch.pointCount = std::max(batch.pointCount, contacts_[batch.contacts[lane]].manifold->getNumContacts());
  PointLanes empty;
  std::memset(&empty, 0, sizeof empty);
  points_.insert(points_.end(), static_cast<size_t>(batch.pointCount), empty);
  for (int lane = 0; lane < LANES; ++lane) {
    if (batch.contacts[lane] < 0) continue;
    const Contact& contact = contacts_[batch.contacts[lane]];
    for (int p = 0; p < contact.manifold->getNumContacts(); ++p)
      FillPoint(points_[static_cast<size_t>(batch.firstPoint + p)], lane, contact, p);
  }
}

void SoftStepSolver::FillPoint(PointLanes& lanes, int lane, const Contact& contact, int p) {
  btManifoldPoint& point = contact.manifold->getContactPoint(p);
  const Slot& bodyA = slots_[contact.a];
  const Slot& bodyB = slots_[contact.b];
  const btVector3 centreA = bodyA.rigid ? bodyA.rigid->getCenterOfMassPosition() : btVector3(0, 0, 0);
  const btVector3 centreB = bodyB.rigid ? bodyB.rigid->getCenterOfMassPosition() : btVector3(0, 0, 0);
  const btVector3 armA = point.getPositionWorldOnA() - centreA;
  const btVector3 armB = point.getPositionWorldOnB() - centreB;
  const btVector3 normal = point.m_normalWorldOnB;
  btVector3 tangent1, tangent2;
  btPlaneSpace1(normal, tangent1, tangent2);
  const btVector3 directions[3] = {normal, tangent1, tangent2};
  auto put3 = [&](int field, const btVector3& v) {
    for (int i = 0; i < 3; ++i) Put(lanes.f[field + i], lane, v[i]);
  };
  const btScalar massSum = bodyA.inverseMass + bodyB.inverseMass;
  for (int d = 0; d < 3; ++d) {
    const btVector3 crossA = armA.cross(directions[d]);
    const btVector3 crossB = armB.cross(directions[d]);
    put3(NX + 3 * d, directions[d]);
    put3(CAN_X + 3 * d, crossA);
    put3(CBN_X + 3 * d, crossB);
    put3(IAN_X + 3 * d, bodyA.inverseInertia * crossA);
    put3(IBN_X + 3 * d, bodyB.inverseInertia * crossB);
    Put(lanes.f[NORMAL_MASS + d], lane,
        EffectiveMass(massSum, bodyA.inverseInertia, crossA, bodyB.inverseInertia, crossB));
  }
  Put(lanes.f[SEPARATION], lane, point.getDistance());
  Put(lanes.f[FRICTION], lane, point.m_combinedFriction);
  Put(lanes.f[RESTITUTION], lane, point.m_combinedRestitution);
  const Motion& a = motions_[contact.a];
  const Motion& b = motions_[contact.b];
  const btVector3 velocityA(a.f[VELOCITY], a.f[VELOCITY + 1], a.f[VELOCITY + 2]);
  const btVector3 spinA(a.f[SPIN], a.f[SPIN + 1], a.f[SPIN + 2]);
  const btVector3 velocityB(b.f[VELOCITY], b.f[VELOCITY + 1], b.f[VELOCITY + 2]);
  const btVector3 spinB(b.f[SPIN], b.f[SPIN + 1], b.f[SPIN + 2]);
  const btVector3 relative = velocityA + spinA.cross(armA) - velocityB - spinB.cross(armB);
  Put(lanes.f[APPROACH], lane, relative.dot(normal));

  // Warm start from the last step: the normal impulse as it was (or, for a
  // point new in its manifold, the manifold's share per point), the friction
  // impulse as a vector laid onto this step's directions.
  btScalar normalImpulse = point.m_appliedImpulse;
  const bool fresh =
      point.m_appliedImpulse == 0 && point.m_appliedImpulseLateral1 == 0 && point.m_appliedImpulseLateral2 == 0;
  if (fresh && point.getDistance() <= 0) normalImpulse = contact.carriedPerPoint;
  const btVector3 friction =
      point.m_appliedImpulseLateral1 * point.m_lateralFrictionDir1 + point.m_appliedImpulseLateral2 * point.m_lateralFrictionDir2;
  Put(lanes.f[CARRIES], lane, IsLineContact(*contact.manifold) ? 0.0f : 1.0f);
  Put(lanes.f[NORMAL_IMPULSE], lane, normalImpulse);
  Put(lanes.f[TANGENT_IMPULSE1], lane, friction.dot(tangent1));
  Put(lanes.f[TANGENT_IMPULSE2], lane, friction.dot(tangent2));
}

Lanes3 SoftStepSolver::GatherPart(const int* index, MotionPart part) const {
  const float* m0 = motions_[static_cast<size_t>(index[0])].f + part;
  const float* m1 = motions_[static_cast<size_t>(index[1])].f + part;
  const float* m2 = motions_[static_cast<size_t>(index[2])].f + part;
  const float* m3 = motions_[static_cast<size_t>(index[3])].f + part;
  return {Lanes::Of(m0[0], m1[0], m2[0], m3[0]), Lanes::Of(m0[1], m1[1], m2[1], m3[1]),
          Lanes::Of(m0[2], m1[2], m2[2], m3[2])};
}

void SoftStepSolver::ScatterPart(const int* index, MotionPart part, const Lanes3& value) {
  alignas(16) float x[LANES], y[LANES], z[LANES];
  value.x.Store(x);
  value.y.Store(y);
  value.z.Store(z);
  for (int lane = 0; lane < LANES; ++lane) {
    float* m = motions_[static_cast<size_t>(index[lane])].f + part;
    m[0] = x[lane];
    m[1] = y[lane];
    m[2] = z[lane];
  }
}

// A line contact's two normal rows stand one above the other along the rim,
// with one normal: what either carries shows only in how the coin tips, which
// its support holds, so a pass per sub-step does not settle how much they
// carry. Carried from sub-step to sub-step it grew (in a line of six coins
// the plate pushed, to 4.1 and 0.9 per sub-step where the line's friction
// needs 0.04), and when the coin tests placed the points anew the carried
// impulse kicked a coin to 5 units per second in one sub-step: the pushed
// line broke sideways and the push never reached the coins ahead. Solved
// from nothing, each sub-step's pass finds what the contact holds then.
bool SoftStepSolver::IsLineContact(const btPersistentManifold& manifold) { return manifold.getNumContacts() == 2; }

void SoftStepSolver::WarmStart() {
  for (const Batch& batch : batches_) {
    Lanes3 velocityA = GatherPart(batch.a, VELOCITY), spinA = GatherPart(batch.a, SPIN);
    Lanes3 velocityB = GatherPart(batch.b, VELOCITY), spinB = GatherPart(batch.b, SPIN);
    const Lanes massA = Lanes::Load(batch.inverseMassA), massB = Lanes::Load(batch.inverseMassB);
    for (int p = 0; p < batch.pointCount; ++p) {
      auto& f = points_[static_cast<size_t>(batch.firstPoint + p)].f;
      const Lanes normal = L(f[CARRIES]) * L(f[NORMAL_IMPULSE]);
      normal.Store(f[NORMAL_IMPULSE]);
      const Lanes first = L(f[TANGENT_IMPULSE1]), second = L(f[TANGENT_IMPULSE2]);
      const Lanes3 impulse = normal * L3(f[NX], f[NY], f[NZ]) + first * L3(f[T1X], f[T1Y], f[T1Z]) +
                             second * L3(f[T2X], f[T2Y], f[T2Z]);
      velocityA = velocityA + massA * impulse;
      velocityB = velocityB - massB * impulse;
      spinA = spinA + normal * L3(f[IAN_X], f[IAN_Y], f[IAN_Z]) + first * L3(f[IA1_X], f[IA1_Y], f[IA1_Z]) +
              second * L3(f[IA2_X], f[IA2_Y], f[IA2_Z]);
      spinB = spinB - (normal * L3(f[IBN_X], f[IBN_Y], f[IBN_Z]) + first * L3(f[IB1_X], f[IB1_Y], f[IB1_Z]) +
                       second * L3(f[IB2_X], f[IB2_Y], f[IB2_Z]));
    }
    ScatterPart(batch.a, VELOCITY, velocityA);
    ScatterPart(batch.a, SPIN, spinA);
    ScatterPart(batch.b, VELOCITY, velocityB);
    ScatterPart(batch.b, SPIN, spinB);
  }
}

// One pass over every contact point: the normal row, then its friction pair
// against the normal impulse just found. With soft set, overlaps past the
// slop are pushed apart by a soft spring; without it (the relax pass) only
// velocities count. A gap is always allowed to close exactly in a sub-step.
void SoftStepSolver::Solve(float h, const Softness* soft) {
  const Lanes zero(0.0f), one(1.0f);
  const Lanes inverseH(1.0f / h);
  const Lanes slop(settings_.contactSlop);
  const Lanes pushLimit(-settings_.contactPushSpeed);
  const Lanes biasRate(soft ? soft->biasRate : 0.0f);
  const Lanes softMass(soft ? soft->massScale : 1.0f);
  const Lanes softImpulse(soft ? soft->impulseScale : 0.0f);
  for (const Batch& batch : batches_) {
    Lanes3 velocityA = GatherPart(batch.a, VELOCITY), spinA = GatherPart(batch.a, SPIN);
    Lanes3 velocityB = GatherPart(batch.b, VELOCITY), spinB = GatherPart(batch.b, SPIN);
    const Lanes3 movedA = GatherPart(batch.a, MOVED), turnedA = GatherPart(batch.a, TURNED);
    const Lanes3 movedB = GatherPart(batch.b, MOVED), turnedB = GatherPart(batch.b, TURNED);
    const Lanes massA = Lanes::Load(batch.inverseMassA), massB = Lanes::Load(batch.inverseMassB);
    for (int p = 0; p < batch.pointCount; ++p) {
      auto& f = points_[static_cast<size_t>(batch.firstPoint + p)].f;
      const Lanes3 normal = L3(f[NX], f[NY], f[NZ]);
      const Lanes3 crossA = L3(f[CAN_X], f[CAN_Y], f[CAN_Z]), crossB = L3(f[CBN_X], f[CBN_Y], f[CBN_Z]);

      // Where the contact stands now: its start plus how the bodies moved.
      const Lanes separation =
          L(f[SEPARATION]) + Dot(normal, movedA - movedB) + Dot(crossA, turnedA) - Dot(crossB, turnedB);
      const Lanes apart = Greater(separation, zero);
      const Lanes pushed = soft ? AndNot(apart, Greater(zero, separation + slop)) : zero;
      const Lanes bias = Select(apart, separation * inverseH,
                                Select(pushed, Max(biasRate * (separation + slop), pushLimit), zero));
      const Lanes massScale = Select(pushed, softMass, one);
      const Lanes impulseScale = Select(pushed, softImpulse, zero);

      const Lanes normalSpeed = Dot(normal, velocityA - velocityB) + Dot(crossA, spinA) - Dot(crossB, spinB);
      const Lanes accumulated = L(f[NORMAL_IMPULSE]);
      const Lanes wanted = accumulated - L(f[NORMAL_MASS]) * massScale * (normalSpeed + bias) - impulseScale * accumulated;
      const Lanes normalImpulse = Max(wanted, zero);
      const Lanes change = normalImpulse - accumulated;
      normalImpulse.Store(f[NORMAL_IMPULSE]);
      Max(L(f[LARGEST_NORMAL_IMPULSE]), normalImpulse).Store(f[LARGEST_NORMAL_IMPULSE]);
      velocityA = velocityA + (massA * change) * normal;
      velocityB = velocityB - (massB * change) * normal;
      spinA = spinA + change * L3(f[IAN_X], f[IAN_Y], f[IAN_Z]);
      spinB = spinB - change * L3(f[IBN_X], f[IBN_Y], f[IBN_Z]);

      // Friction: both directions at once, held inside the friction circle.
      const Lanes3 tangent1 = L3(f[T1X], f[T1Y], f[T1Z]), tangent2 = L3(f[T2X], f[T2Y], f[T2Z]);
      const Lanes3 relative = velocityA - velocityB;
      const Lanes speed1 = Dot(tangent1, relative) + Dot(L3(f[CA1_X], f[CA1_Y], f[CA1_Z]), spinA) -
                           Dot(L3(f[CB1_X], f[CB1_Y], f[CB1_Z]), spinB);
      const Lanes speed2 = Dot(tangent2, relative) + Dot(L3(f[CA2_X], f[CA2_Y], f[CA2_Z]), spinA) -
                           Dot(L3(f[CB2_X], f[CB2_Y], f[CB2_Z]), spinB);
      const Lanes old1 = L(f[TANGENT_IMPULSE1]), old2 = L(f[TANGENT_IMPULSE2]);
      Lanes first = old1 - L(f[TANGENT_MASS1]) * speed1;
      Lanes second = old2 - L(f[TANGENT_MASS2]) * speed2;
      const Lanes limit = L(f[FRICTION]) * normalImpulse;
      const Lanes length2 = first * first + second * second;
      const Lanes over = Greater(length2, limit * limit);
      // Only lanes that are over the limit divide, and those have length2 > 0.
      const Lanes shrink = Select(over, limit / Sqrt(Select(over, length2, one)), one);
      first = first * shrink;
      second = second * shrink;
      first.Store(f[TANGENT_IMPULSE1]);
      second.Store(f[TANGENT_IMPULSE2]);
      const Lanes change1 = first - old1, change2 = second - old2;
      const Lanes3 impulse = change1 * tangent1 + change2 * tangent2;
      velocityA = velocityA + massA * impulse;
      velocityB = velocityB - massB * impulse;
      spinA = spinA + change1 * L3(f[IA1_X], f[IA1_Y], f[IA1_Z]) + change2 * L3(f[IA2_X], f[IA2_Y], f[IA2_Z]);
      spinB = spinB - (change1 * L3(f[IB1_X], f[IB1_Y], f[IB1_Z]) + change2 * L3(f[IB2_X], f[IB2_Y], f[IB2_Z]));
    }
    ScatterPart(batch.a, VELOCITY, velocityA);
    ScatterPart(batch.a, SPIN, spinA);
    ScatterPart(batch.b, VELOCITY, velocityB);
    ScatterPart(batch.b, SPIN, spinB);
  }
}

// Continuous collision stops a body's move at the first thing its swept
// sphere meets (the library leaves its hit fraction under one for the step).
bool SoftStepSolver::StoppedShort(const btRigidBody& rigid) { return rigid.getHitFraction() < btScalar(1); }

// A body whose move was cut short did not go where the sub-steps took it, so
// the velocity they left it with is not its own: kept, the part of it along
// the cut move points into whatever stopped it, the next step's sweep stops it
// at once again, and gravity adds to that speed step after step while the
// body hangs in place (two coins thrown into each other mid-air hung so for
// seconds, gathering 200 units per second, and flew off the table when they
// came apart). So the body stops along its move, as in a dead hit, and keeps
// the rest of its velocity; its contacts push it out from there.
btVector3 SoftStepSolver::VelocityAfterCut(const Ending& ending) {
  const btScalar moved = ending.mean.length();
  if (moved <= SIMD_EPSILON) return ending.velocity;
  const btVector3 along = ending.mean / moved;
  const btScalar into = ending.velocity.dot(along);
  return into > 0 ? ending.velocity - into * along : ending.velocity;
}

// Bodies that struck each other faster than the threshold bounce with their
// contact's restitution; resting and slow contacts do not.
void SoftStepSolver::Restitution(float threshold) {
  const Lanes zero(0.0f);
  const Lanes slowest(-threshold);
  for (const Batch& batch : batches_) {
    Lanes3 velocityA = GatherPart(batch.a, VELOCITY), spinA = GatherPart(batch.a, SPIN);
    Lanes3 velocityB = GatherPart(batch.b, VELOCITY), spinB = GatherPart(batch.b, SPIN);
    const Lanes massA = Lanes::Load(batch.inverseMassA), massB = Lanes::Load(batch.inverseMassB);
    for (int p = 0; p < batch.pointCount; ++p) {
      auto& f = points_[static_cast<size_t>(batch.firstPoint + p)].f;
      const Lanes restitution = L(f[RESTITUTION]), approach = L(f[APPROACH]);
      const Lanes bounces = And(And(Greater(restitution, zero), Greater(slowest, approach)),
                                Greater(L(f[LARGEST_NORMAL_IMPULSE]), zero));
      const Lanes3 normal = L3(f[NX], f[NY], f[NZ]);
      const Lanes normalSpeed = Dot(normal, velocityA - velocityB) +
                                Dot(L3(f[CAN_X], f[CAN_Y], f[CAN_Z]), spinA) -
                                Dot(L3(f[CBN_X], f[CBN_Y], f[CBN_Z]), spinB);
      const Lanes accumulated = L(f[NORMAL_IMPULSE]);
      const Lanes wanted = accumulated - L(f[NORMAL_MASS]) * (normalSpeed + restitution * approach);
      const Lanes normalImpulse = Select(bounces, Max(wanted, zero), accumulated);
      const Lanes change = normalImpulse - accumulated;
      normalImpulse.Store(f[NORMAL_IMPULSE]);
      velocityA = velocityA + (massA * change) * normal;
      velocityB = velocityB - (massB * change) * normal;
      spinA = spinA + change * L3(f[IAN_X], f[IAN_Y], f[IAN_Z]);
      spinB = spinB - change * L3(f[IBN_X], f[IBN_Y], f[IBN_Z]);
    }
    ScatterPart(batch.a, VELOCITY, velocityA);
    ScatterPart(batch.a, SPIN, spinA);
    ScatterPart(batch.b, VELOCITY, velocityB);
    ScatterPart(batch.b, SPIN, spinB);
  }
}

void SoftStepSolver::Integrate(float h) {
  for (Motion& motion : motions_)
    for (int i = 0; i < 3; ++i) {
      motion.f[MOVED + i] += h * motion.f[VELOCITY + i];
      motion.f[TURNED + i] += h * motion.f[SPIN + i];
    }
}

void SoftStepSolver::Finish(btScalar stepSeconds) {
  for (const Batch& batch : batches_)
    for (int lane = 0; lane < LANES; ++lane) {
      if (batch.contacts[lane] < 0) continue;
      btPersistentManifold& manifold = *contacts_[batch.contacts[lane]].manifold;
      btScalar total = 0;
      for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const auto& f = points_[static_cast<size_t>(batch.firstPoint + p)].f;
        btManifoldPoint& point = manifold.getContactPoint(p);
        point.m_appliedImpulse = f[NORMAL_IMPULSE][lane];
        point.m_appliedImpulseLateral1 = f[TANGENT_IMPULSE1][lane];
        point.m_appliedImpulseLateral2 = f[TANGENT_IMPULSE2][lane];
        point.m_lateralFrictionDir1.setValue(f[T1X][lane], f[T1Y][lane], f[T1Z][lane]);
        point.m_lateralFrictionDir2.setValue(f[T2X][lane], f[T2Y][lane], f[T2Z][lane]);
        total += f[NORMAL_IMPULSE][lane];
      }
      carried_[&manifold] = {manifold.getBody0(), manifold.getBody1(),
                             total / static_cast<btScalar>(manifold.getNumContacts()), step_};
    }
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (!slot.object) continue;  // the empty lanes' body
    slot.object->setCompanionId(NO_SLOT);
    if (slot.inverseMass == 0) continue;
    const float* m = motions_[i].f;
    // The library moves the body by its velocity over the whole step: the
    // mean velocity takes it where the sub-steps went.
    const btVector3 mean = btVector3(m[MOVED], m[MOVED + 1], m[MOVED + 2]) / stepSeconds;
    endings_.push_back({slot.rigid, btVector3(m[VELOCITY], m[VELOCITY + 1], m[VELOCITY + 2]),
                        btVector3(m[SPIN], m[SPIN + 1], m[SPIN + 2]), mean});
    slot.rigid->setLinearVelocity(mean);
    slot.rigid->setAngularVelocity(btVector3(m[TURNED], m[TURNED + 1], m[TURNED + 2]) / stepSeconds);
  }
}

btScalar SoftStepSolver::solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                    int numManifolds, btTypedConstraint** /*constraints*/, int /*numConstraints*/,
                                    const btContactSolverInfo& info, btIDebugDraw* /*debugDrawer*/,
                                    btDispatcher* /*dispatcher*/) {
  const btScalar stepSeconds = info.m_timeStep;
  const int substeps = std::max(1, settings_.softSubsteps);
  const float h = stepSeconds / static_cast<float>(substeps);
  Gather(bodies, numBodies, manifolds, numManifolds, stepSeconds);
  Colour();

  for (Slot& slot : slots_) {
    if (slot.inverseMass == 0) continue;
    slot.pull = slot.rigid->getTotalForce() * (slot.inverseMass * h);
    slot.twist = slot.inverseInertia * slot.rigid->getTotalTorque() * h;
  }
  // The contact spring for this sub-step length: its frequency held under a
  // quarter of the sub-step rate, where the spring stays stable.
  const float hertz = std::min(settings_.contactHertz, 0.25f / h);
  const float omega = 2.0f * SIMD_PI * hertz;
  const float zeta = settings_.contactDampingRatio;
  const float a1 = 2.0f * zeta + h * omega;
  const float a2 = h * omega * a1;
  const float a3 = 1.0f / (1.0f + a2);
  const Softness soft{omega / a1, a2 * a3, a3};

  for (int s = 0; s < substeps; ++s) {
    for (size_t i = 0; i < slots_.size(); ++i) {
      const Slot& slot = slots_[i];
      if (slot.inverseMass == 0) continue;
      for (int k = 0; k < 3; ++k) {
        motions_[i].f[VELOCITY + k] += slot.pull[k];
        motions_[i].f[SPIN + k] += slot.twist[k];
      }
    }
    WarmStart();
    Solve(h, &soft);
    Integrate(h);
    Solve(h, nullptr);
  }
  Restitution(info.m_restitutionVelocityThreshold);
  Finish(stepSeconds);
  return 0;
}

void SoftStepSolver::RestoreVelocities() {
  for (const Ending& ending : endings_) {
    ending.rigid->setLinearVelocity(StoppedShort(*ending.rigid) ? VelocityAfterCut(ending) : ending.velocity);
    ending.rigid->setAngularVelocity(ending.spin);
  }
  endings_.clear();
  // Forget manifolds not solved in this step: their memory may be reused.
  std::erase_if(carried_, [this](const auto& entry) { return entry.second.step != step_; });
  ++step_;
}

}  // namespace zorvex::physics_detail
