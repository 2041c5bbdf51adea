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

// turnedA and turnedB: the inverse inertias applied to crossA and crossB.
btScalar EffectiveMass(btScalar inverseMassSum, const btVector3& crossA, const btVector3& turnedA,
                       const btVector3& crossB, const btVector3& turnedB) {
  const btScalar k = inverseMassSum + crossA.dot(turnedA) + crossB.dot(turnedB);
  return k > SIMD_EPSILON ? btScalar(1) / k : btScalar(0);
}

void Put(float (&field)[LANES], int lane, float value) { field[lane] = value; }

// Lower first: both sides moving, then a fixed b, then a fixed a (sides as
// MOVES_A | MOVES_B); within each, the most points first.
int OrderInColour(int sides, int points) { return -(sides * (MANIFOLD_CACHE_SIZE + 1) + points); }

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
    slot.centre = rigid->getCenterOfMassPosition();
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
    const int sides = (slots_[a].inverseMass > 0 ? MOVES_A : 0) | (slots_[b].inverseMass > 0 ? MOVES_B : 0);
    contacts_.push_back({&manifold, a, b, carriedPerPoint, OrderInColour(sides, manifold.getNumContacts())});
  }
  // The still body of no mass that empty lanes point at.
  slots_.emplace_back();
  slots_.back().inverseInertia.setValue(0, 0, 0, 0, 0, 0, 0, 0, 0);
  motions_.push_back(Motion{});
  // The record fixed bodies' lanes write to (no slot of its own).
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
  // Within a colour the order changes no result, so the contacts go where
  // their batches waste least: those whose bodies both move together, then
  // those against a fixed body (whose batches skip that side's updates),
  // each by their number of points, most first, so that a batch's lanes
  // have as many points as each other.
  for (int colour = 0; colour < COLOURS; ++colour) {
    std::vector<int>& members = byColour_[static_cast<size_t>(colour)];
    std::stable_sort(members.begin(), members.end(),
                     [this](int first, int second) { return contacts_[first].order < contacts_[second].order; });
  }
  const int dummy = static_cast<int>(slots_.size()) - 1;
  const int scratch = dummy + 1;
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
        batch.writeA[lane] = batch.inverseMassA[lane] > 0 ? batch.a[lane] : scratch;
        batch.writeB[lane] = batch.inverseMassB[lane] > 0 ? batch.b[lane] : scratch;
      }
      batch.sides = 0;
      for (int lane = 0; lane < LANES; ++lane)
        batch.sides |= (batch.inverseMassA[lane] > 0 ? MOVES_A : 0) | (batch.inverseMassB[lane] > 0 ? MOVES_B : 0);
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
  const btVector3 armA = point.getPositionWorldOnA() - bodyA.centre;
  const btVector3 armB = point.getPositionWorldOnB() - bodyB.centre;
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
    const btVector3 turnedA = bodyA.inverseInertia * crossA;
    const btVector3 turnedB = bodyB.inverseInertia * crossB;
    put3(IAN_X + 3 * d, turnedA);
    put3(IBN_X + 3 * d, turnedB);
    Put(lanes.f[NORMAL_MASS + d], lane, EffectiveMass(massSum, crossA, turnedA, crossB, turnedB));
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

// The passes over the batches. Each gathers a batch's bodies into lanes,
// runs its points in their order, and writes back the bodies that move.
// S says which sides move in some lane of the batch (MOVES_A, MOVES_B): a
// side fixed in every lane is only read, its updates left out (they would
// add nothing: its lanes have no mass).
struct SoftStepSolver::Passes {
  enum Pass { WARM_START, SOLVE, BOUNCE };

  // The bodies of a batch: each lane's a and b.
  struct Bodies {
    Lanes3 velocityA, spinA, movedA, turnedA;
    Lanes3 velocityB, spinB, movedB, turnedB;
    Lanes massA, massB;
  };

  static LANES_INLINE Lanes F(const PointLanes& point, int field) { return Lanes::Load(point.f[field]); }
  static LANES_INLINE Lanes3 F3(const PointLanes& point, int field) {
    return {F(point, field), F(point, field + 1), F(point, field + 2)};
  }
  static LANES_INLINE void Put(PointLanes& point, int field, Lanes value) { value.Store(point.f[field]); }

  // Four bodies' records, a row of four floats at a time, turned into lanes:
  // velocity x y z and spin x, then spin y z and moved x y, then moved z and
  // turned x y z.
  static LANES_INLINE void GatherSide(const std::vector<Motion>& motions, const int* index, Lanes3& velocity,
                                      Lanes3& spin, Lanes3& moved, Lanes3& turned) {
    Lanes rows[3][LANES];
    for (int lane = 0; lane < LANES; ++lane) {
      const float* m = motions[static_cast<size_t>(index[lane])].f;
      for (int r = 0; r < 3; ++r) rows[r][lane] = Lanes::LoadAny(m + 4 * r);
    }
    for (auto& row : rows) Transpose(row[0], row[1], row[2], row[3]);
    velocity = {rows[0][0], rows[0][1], rows[0][2]};
    spin = {rows[0][3], rows[1][0], rows[1][1]};
    moved = {rows[1][2], rows[1][3], rows[2][0]};
    turned = {rows[2][1], rows[2][2], rows[2][3]};
  }
  static LANES_INLINE void ScatterSide(std::vector<Motion>& motions, const int* index, const Lanes3& velocity,
                                       const Lanes3& spin, const Lanes3& moved) {
    // The second row holds moved x and y too: they go back as they came.
    Lanes rows[2][LANES] = {{velocity.x, velocity.y, velocity.z, spin.x}, {spin.y, spin.z, moved.x, moved.y}};
    for (auto& row : rows) Transpose(row[0], row[1], row[2], row[3]);
    for (int lane = 0; lane < LANES; ++lane) {
      float* m = motions[static_cast<size_t>(index[lane])].f;
      rows[0][lane].StoreAny(m);
      rows[1][lane].StoreAny(m + 4);
    }
  }

  // The last sub-step's impulse again, at the start of this one.
  template <int S>
  static LANES_INLINE void WarmStartPoint(Bodies& s, PointLanes& f) {
    const Lanes normal = F(f, CARRIES) * F(f, NORMAL_IMPULSE);
    Put(f, NORMAL_IMPULSE, normal);
    const Lanes first = F(f, TANGENT_IMPULSE1), second = F(f, TANGENT_IMPULSE2);
    const Lanes3 impulse = normal * F3(f, NX) + first * F3(f, T1X) + second * F3(f, T2X);
    if constexpr ((S & MOVES_A) != 0) {
      s.velocityA = s.velocityA + s.massA * impulse;
      s.spinA = s.spinA + normal * F3(f, IAN_X) + first * F3(f, IA1_X) + second * F3(f, IA2_X);
    }
    if constexpr ((S & MOVES_B) != 0) {
      s.velocityB = s.velocityB - s.massB * impulse;
      s.spinB = s.spinB - (normal * F3(f, IBN_X) + first * F3(f, IB1_X) + second * F3(f, IB2_X));
    }
  }

  // The normal row, then its friction pair against the normal impulse just
  // found. Soft, overlaps past the slop are pushed apart by the spring;
  // without it (the relax pass) only velocities count. A gap is always
  // allowed to close exactly in a sub-step.
  template <int S>
  static LANES_INLINE void SolvePoint(Bodies& s, PointLanes& f, const Rates& rates) {
    const Lanes zero(0.0f), one(1.0f);
    const Lanes3 normal = F3(f, NX);
    const Lanes3 crossA = F3(f, CAN_X), crossB = F3(f, CBN_X);

    // Where the contact stands now: its start plus how the bodies moved.
    const Lanes separation = F(f, SEPARATION) + Dot(normal, s.movedA - s.movedB) + Dot(crossA, s.turnedA) -
                             Dot(crossB, s.turnedB);
    const Lanes apart = Greater(separation, zero);
    const Lanes slop(rates.slop);
    const Lanes pushed = rates.soft ? AndNot(apart, Greater(zero, separation + slop)) : zero;
    const Lanes bias = Select(apart, separation * Lanes(rates.inverseH),
                              Select(pushed, Max(Lanes(rates.biasRate) * (separation + slop), Lanes(rates.pushLimit)),
                                     zero));
    const Lanes massScale = Select(pushed, Lanes(rates.massScale), one);
    const Lanes impulseScale = Select(pushed, Lanes(rates.impulseScale), zero);

    const Lanes normalSpeed = Dot(normal, s.velocityA - s.velocityB) + Dot(crossA, s.spinA) - Dot(crossB, s.spinB);
    const Lanes accumulated = F(f, NORMAL_IMPULSE);
    const Lanes wanted =
        accumulated - F(f, NORMAL_MASS) * massScale * (normalSpeed + bias) - impulseScale * accumulated;
    const Lanes normalImpulse = Max(wanted, zero);
    const Lanes change = normalImpulse - accumulated;
    Put(f, NORMAL_IMPULSE, normalImpulse);
    Put(f, LARGEST_NORMAL_IMPULSE, Max(F(f, LARGEST_NORMAL_IMPULSE), normalImpulse));
    if constexpr ((S & MOVES_A) != 0) {
      s.velocityA = s.velocityA + (s.massA * change) * normal;
      s.spinA = s.spinA + change * F3(f, IAN_X);
    }
    if constexpr ((S & MOVES_B) != 0) {
      s.velocityB = s.velocityB - (s.massB * change) * normal;
      s.spinB = s.spinB - change * F3(f, IBN_X);
    }

    // Friction: both directions at once, held inside the friction circle.
    const Lanes3 tangent1 = F3(f, T1X), tangent2 = F3(f, T2X);
    const Lanes3 relative = s.velocityA - s.velocityB;
    const Lanes speed1 = Dot(tangent1, relative) + Dot(F3(f, CA1_X), s.spinA) - Dot(F3(f, CB1_X), s.spinB);
    const Lanes speed2 = Dot(tangent2, relative) + Dot(F3(f, CA2_X), s.spinA) - Dot(F3(f, CB2_X), s.spinB);
    const Lanes old1 = F(f, TANGENT_IMPULSE1), old2 = F(f, TANGENT_IMPULSE2);
    Lanes first = old1 - F(f, TANGENT_MASS1) * speed1;
    Lanes second = old2 - F(f, TANGENT_MASS2) * speed2;
    const Lanes limit = F(f, FRICTION) * normalImpulse;
    const Lanes length2 = first * first + second * second;
    const Lanes over = Greater(length2, limit * limit);
    // Only lanes that are over the limit divide, and those have length2 > 0.
    const Lanes shrink = Select(over, limit / Sqrt(Select(over, length2, one)), one);
    first = first * shrink;
    second = second * shrink;
    Put(f, TANGENT_IMPULSE1, first);
    Put(f, TANGENT_IMPULSE2, second);
    const Lanes change1 = first - old1, change2 = second - old2;
    const Lanes3 impulse = change1 * tangent1 + change2 * tangent2;
    if constexpr ((S & MOVES_A) != 0) {
      s.velocityA = s.velocityA + s.massA * impulse;
      s.spinA = s.spinA + change1 * F3(f, IA1_X) + change2 * F3(f, IA2_X);
    }
    if constexpr ((S & MOVES_B) != 0) {
      s.velocityB = s.velocityB - s.massB * impulse;
      s.spinB = s.spinB - (change1 * F3(f, IB1_X) + change2 * F3(f, IB2_X));
    }
  }

  // Bodies that struck each other faster than the threshold bounce with
  // their contact's restitution; resting and slow contacts do not.
  template <int S>
  static LANES_INLINE void BouncePoint(Bodies& s, PointLanes& f, float threshold) {
    const Lanes zero(0.0f), slowest(-threshold);
    const Lanes restitution = F(f, RESTITUTION), approach = F(f, APPROACH);
    const Lanes bounces = And(And(Greater(restitution, zero), Greater(slowest, approach)),
                              Greater(F(f, LARGEST_NORMAL_IMPULSE), zero));
    const Lanes3 normal = F3(f, NX);
    const Lanes normalSpeed =
        Dot(normal, s.velocityA - s.velocityB) + Dot(F3(f, CAN_X), s.spinA) - Dot(F3(f, CBN_X), s.spinB);
    const Lanes accumulated = F(f, NORMAL_IMPULSE);
    const Lanes wanted = accumulated - F(f, NORMAL_MASS) * (normalSpeed + restitution * approach);
    const Lanes normalImpulse = Select(bounces, Max(wanted, zero), accumulated);
    const Lanes change = normalImpulse - accumulated;
    Put(f, NORMAL_IMPULSE, normalImpulse);
    if constexpr ((S & MOVES_A) != 0) {
      s.velocityA = s.velocityA + (s.massA * change) * normal;
      s.spinA = s.spinA + change * F3(f, IAN_X);
    }
    if constexpr ((S & MOVES_B) != 0) {
      s.velocityB = s.velocityB - (s.massB * change) * normal;
      s.spinB = s.spinB - change * F3(f, IBN_X);
    }
  }

  template <Pass P, int S>
  static void Walk(SoftStepSolver& solver, const Batch& batch, const Rates& rates, float threshold) {
    Bodies s;
    GatherSide(solver.motions_, batch.a, s.velocityA, s.spinA, s.movedA, s.turnedA);
    GatherSide(solver.motions_, batch.b, s.velocityB, s.spinB, s.movedB, s.turnedB);
    s.massA = Lanes::Load(batch.inverseMassA);
    s.massB = Lanes::Load(batch.inverseMassB);
    PointLanes* points = &solver.points_[static_cast<size_t>(batch.firstPoint)];
    for (int p = 0; p < batch.pointCount; ++p) {
      if constexpr (P == WARM_START) WarmStartPoint<S>(s, points[p]);
      if constexpr (P == SOLVE) SolvePoint<S>(s, points[p], rates);
      if constexpr (P == BOUNCE) BouncePoint<S>(s, points[p], threshold);
    }
    if constexpr ((S & MOVES_A) != 0) ScatterSide(solver.motions_, batch.writeA, s.velocityA, s.spinA, s.movedA);
    if constexpr ((S & MOVES_B) != 0) ScatterSide(solver.motions_, batch.writeB, s.velocityB, s.spinB, s.movedB);
  }

  // Pass P over every batch in order, each with the updates of the sides
  // that move in it.
  template <Pass P>
  static void Run(SoftStepSolver& solver, const Rates& rates, float threshold) {
    for (const Batch& batch : solver.batches_) {
      switch (batch.sides) {
        case MOVES_A | MOVES_B:
          Walk<P, MOVES_A | MOVES_B>(solver, batch, rates, threshold);
          break;
        case MOVES_A:
          Walk<P, MOVES_A>(solver, batch, rates, threshold);
          break;
        case MOVES_B:
          Walk<P, MOVES_B>(solver, batch, rates, threshold);
          break;
        default:
          break;  // nothing in it moves (no such contact is gathered)
      }
    }
  }
};

void SoftStepSolver::WarmStart() { Passes::Run<Passes::WARM_START>(*this, Rates{}, 0.0f); }

void SoftStepSolver::Solve(const Rates& rates) { Passes::Run<Passes::SOLVE>(*this, rates, 0.0f); }

void SoftStepSolver::Restitution(float threshold) { Passes::Run<Passes::BOUNCE>(*this, Rates{}, threshold); }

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

// A body that tumbles about an axis other than one of its own keeps its
// angular momentum, not its angular velocity: a coin thrown with a spin
// wobbles and its spin wanders from axis to axis as it turns. The library's
// solver adds that change of spin (the gyroscopic term, worked out
// implicitly in the body's own frame, which keeps it stable) once a step to
// every body that asks for it, as a body does unless told otherwise; spread
// over the sub-steps here, it turns a body's spin as the library's solver
// turns it. Without it a coin's spin stayed fixed in the world while the coin
// turned, and the payout coins met the glass turned and spinning as no
// thrown coin would.
btVector3 SoftStepSolver::Precession(const btRigidBody& rigid, btScalar stepSeconds) {
  if (!(rigid.getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY)) return btVector3(0, 0, 0);
  return rigid.computeGyroscopicImpulseImplicit_Body(stepSeconds);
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
    slot.twist = slot.inverseInertia * slot.rigid->getTotalTorque() * h +
                 Precession(*slot.rigid, stepSeconds) / static_cast<btScalar>(substeps);
  }
  // The contact spring for this sub-step length: its frequency held under a
  // quarter of the sub-step rate, where the spring stays stable.
  const float hertz = std::min(settings_.contactHertz, 0.25f / h);
  const float omega = 2.0f * SIMD_PI * hertz;
  const float zeta = settings_.contactDampingRatio;
  const float a1 = 2.0f * zeta + h * omega;
  const float a2 = h * omega * a1;
  const float a3 = 1.0f / (1.0f + a2);
  Rates soft;
  soft.soft = true;
  soft.inverseH = 1.0f / h;
  soft.slop = settings_.contactSlop;
  soft.pushLimit = -settings_.contactPushSpeed;
  soft.biasRate = omega / a1;
  soft.massScale = a2 * a3;
  soft.impulseScale = a3;
  Rates relax = soft;
  relax.soft = false;
  relax.biasRate = 0, relax.massScale = 1, relax.impulseScale = 0;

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
    Solve(soft);
    Integrate(h);
    Solve(relax);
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
