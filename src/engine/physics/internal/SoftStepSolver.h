#pragma once
// The game's own contact solver, in place of the library's sequential
// impulses: the library's world still finds the contacts (broadphase, coin
// tests, general tests), groups the awake bodies and moves them with
// continuous collision; this solver decides their velocities.
//
// One step of length dt is cut into n sub-steps of h = dt / n. Each sub-step
//   1. adds gravity and the game's forces to the velocities;
//   2. warm starts: applies every contact's impulse of the last sub-step;
//   3. solves each contact once as a soft constraint: a spring of
//      contactHertz with contactDampingRatio pushing overlaps apart (never
//      faster than contactPushSpeed) and letting bodies close a gap exactly;
//   4. moves the bodies (only their offsets from the step's start: the
//      contacts' overlaps follow from those, so no contact test runs inside
//      the step);
//   5. relaxes: solves each contact again without the push, so the push
//      leaves no velocity behind.
// After the last sub-step one restitution pass makes bodies that struck
// each other faster than the library's restitution threshold bounce.
//
// The library then moves the bodies itself, from their velocities. So that
// its move lands where the sub-steps went, the solver hands it each body's
// mean velocity over the step, and RestoreVelocities (after the library's
// step) puts back the velocities the bodies really end with.
//
// Rows: each contact point is one normal row and one friction pair (two
// directions, clamped together to the friction circle). Impulses are kept in
// the library's contact points between steps, as impulses per sub-step.
// Everything runs on one thread in the library's order of bodies and
// contacts, so a step is the same bit for bit on every run.

#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <LinearMath/btMatrix3x3.h>
#include <LinearMath/btVector3.h>

#include <cstdint>

#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

class btCollisionObject;
class btManifoldPoint;
class btRigidBody;

namespace zorvex::physics_detail {

class SoftStepSolver : public btConstraintSolver {
 public:
  explicit SoftStepSolver(const PhysicsSettings& settings);

  btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                      btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
                      btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override;
  void reset() override {}
  btConstraintSolverType getSolverType() const override { return BT_SEQUENTIAL_IMPULSE_SOLVER; }

  // After the library's step: every body solved in it gets back the
  // velocity it ends the step with (it moved with its mean velocity).
  void RestoreVelocities();

  // Rows solved in the last step, for benchmarks and tests.
  int PointsLastStep() const { return pointsLastStep_; }

 private:
  // One body as the solver sees it. Fixed bodies (scenery, kinematic bodies,
  // frozen sleepers) have no inverse mass and keep their velocity.
  struct Slot {
    btCollisionObject* object = nullptr;
    btRigidBody* rigid = nullptr;
    btScalar inverseMass = 0;
    btMatrix3x3 inverseInertia;
    btVector3 velocity{0, 0, 0};
    btVector3 spin{0, 0, 0};
    btVector3 moved{0, 0, 0};   // offset of the centre since the step's start
    btVector3 turned{0, 0, 0};  // rotation since the step's start, as a small rotation vector
    btVector3 pull{0, 0, 0};    // velocity gained from gravity and forces per sub-step
    btVector3 twist{0, 0, 0};   // spin gained from torques per sub-step
  };

  // One contact point: a normal row and a friction pair.
  struct Point {
    int a = 0, b = 0;       // slots; the normal points from b to a
    btVector3 armA, armB;   // from each body's centre to its contact point
    btVector3 normal;
    btVector3 crossA, crossB;    // arm x normal
    btVector3 normalTurnA, normalTurnB;  // the inverse inertia applied to those
    btVector3 tangent1, tangent2;
    btScalar normalMass = 0, tangentMass1 = 0, tangentMass2 = 0;
    btScalar separation = 0;  // at the step's start, negative when overlapping
    btScalar friction = 0, restitution = 0;
    btScalar approach = 0;    // normal velocity at the step's start, negative when closing
    btScalar normalImpulse = 0, tangentImpulse1 = 0, tangentImpulse2 = 0;
    btScalar largestNormalImpulse = 0;
    btManifoldPoint* source = nullptr;
    const btPersistentManifold* manifold = nullptr;
  };

  // How the soft rows behave in one sub-step.
  struct Softness {
    btScalar biasRate = 0, massScale = 1, impulseScale = 0;
  };

  int SlotOf(btCollisionObject* object, btScalar stepSeconds);
  void Gather(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
              btScalar stepSeconds);
  void AddPoint(int a, int b, btManifoldPoint& contact, btScalar carriedPerPoint);
  void Substep(btScalar h, const Softness& soft);
  void WarmStart();
  void Solve(btScalar h, const Softness* soft);
  void Restitution(btScalar threshold);
  void Finish(btScalar stepSeconds);
  void Apply(Point& point, const btVector3& impulse);

  // What each manifold carried in the last step, for points that are new in
  // it: the coin tests place their points afresh as two coins turn on each
  // other, and a new point would otherwise start from nothing and let a
  // tall stack sag until it caught up.
  struct Carried {
    const btCollisionObject* first = nullptr;
    const btCollisionObject* second = nullptr;
    btScalar normalPerPoint = 0;
    uint64_t step = 0;
  };

  PhysicsSettings settings_;
  std::unordered_map<const btPersistentManifold*, Carried> carried_;
  uint64_t step_ = 0;
  std::vector<Slot> slots_;
  std::vector<Point> points_;
  // Velocities to put back after the library's move, by body.
  struct Ending {
    btRigidBody* rigid;
    btVector3 velocity, spin;
  };
  std::vector<Ending> endings_;
  int pointsLastStep_ = 0;
  int pointsThisStep_ = 0;
};

}  // namespace zorvex::physics_detail
