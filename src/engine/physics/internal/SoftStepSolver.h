#pragma once
// The game's own contact solver, in place of the library's sequential
// impulses: the library's world still finds the contacts (broadphase, coin
// tests, general tests), groups the awake bodies and moves them with
// continuous collision; this solver decides their velocities.
//
// One step of length dt is cut into n sub-steps of h = dt / n. Each sub-step
//   1. adds gravity and the game's forces to the velocities, and turns each
//      tumbling body's spin as its own turning does (Precession);
//   2. warm starts: applies every contact's impulse of the last sub-step;
//   3. solves each contact once as a soft constraint: a spring of
//      contactHertz with contactDampingRatio pushing overlaps past the slop
//      apart (never faster than contactPushSpeed), rigid within the slop, and
//      letting bodies close a gap exactly;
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
// Rows: a contact is one manifold (up to four points between two bodies);
// each point has one normal row and one friction pair (two directions,
// clamped together to the friction circle). Impulses are kept in the
// library's contact points between steps, as impulses per sub-step. A line
// contact (two points: a coin's rim against another rim or a face) starts
// every sub-step's normal rows from nothing: carried over, its two rows'
// impulses grew far past the load they hold and kicked the coins apart.
//
// Colours: contacts are coloured so that no two of one colour share a moving
// body (fixed bodies do not count: nothing a contact does changes them).
// Contacts of one colour are then independent, so they are solved four at a
// time, one per lane (Lanes.h), colour after colour. The order within a
// colour cannot change a result, so there the contacts are ordered to waste
// least: those whose bodies both move first, then those against a fixed
// body (their batches leave that side's updates out), each by their number
// of points, so that a batch's lanes have as many points as each other.
// Colours go in a fixed order, so a step is the same bit for bit on every
// run and on every form of the lanes.

#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <LinearMath/btMatrix3x3.h>
#include <LinearMath/btVector3.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Lanes.h"

class btCollisionObject;
class btManifoldPoint;
class btPersistentManifold;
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
  // velocity it ends the step with (it moved with its mean velocity); one
  // whose move continuous collision cut short loses the part along that move.
  void RestoreVelocities();

 private:
  // One body as the solver sees it. Fixed bodies (scenery, kinematic bodies,
  // frozen sleepers) have no inverse mass and keep their velocity.
  struct Slot {
    btCollisionObject* object = nullptr;
    btRigidBody* rigid = nullptr;
    btScalar inverseMass = 0;
    btMatrix3x3 inverseInertia;
    btVector3 centre{0, 0, 0};  // centre of mass, where the points' arms start
    btVector3 pull{0, 0, 0};   // velocity gained from gravity and forces per sub-step
    btVector3 twist{0, 0, 0};  // spin gained from torques per sub-step
  };
  // What changes during the step, laid out for gathering into lanes.
  // velocity, spin, moved (the centre's offset since the step's start) and
  // turned (the rotation since then, as a small rotation vector), x y z each.
  enum MotionPart : int { VELOCITY = 0, SPIN = 3, MOVED = 6, TURNED = 9 };
  struct Motion {
    float f[12];
  };

  // The fields of one contact point, each four lanes wide.
  enum Field : int {
    NX, NY, NZ,           // normal, from body b to body a
    T1X, T1Y, T1Z,        // friction directions
    T2X, T2Y, T2Z,
    CAN_X, CAN_Y, CAN_Z,  // arm x direction, for a and b, for the normal and both directions
    CA1_X, CA1_Y, CA1_Z,
    CA2_X, CA2_Y, CA2_Z,
    CBN_X, CBN_Y, CBN_Z,
    CB1_X, CB1_Y, CB1_Z,
    CB2_X, CB2_Y, CB2_Z,
    IAN_X, IAN_Y, IAN_Z,  // the inverse inertia applied to those
    IA1_X, IA1_Y, IA1_Z,
    IA2_X, IA2_Y, IA2_Z,
    IBN_X, IBN_Y, IBN_Z,
    IB1_X, IB1_Y, IB1_Z,
    IB2_X, IB2_Y, IB2_Z,
    NORMAL_MASS, TANGENT_MASS1, TANGENT_MASS2,
    SEPARATION,   // at the step's start, negative when overlapping
    FRICTION, RESTITUTION,
    APPROACH,     // normal speed at the step's start, negative when closing
    NORMAL_IMPULSE, TANGENT_IMPULSE1, TANGENT_IMPULSE2, LARGEST_NORMAL_IMPULSE,
    CARRIES,      // 1 where the normal impulse is carried into the next sub-step, 0 on a line contact
    FIELDS
  };
  struct alignas(16) PointLanes {
    float f[FIELDS][LANES];
  };
  // Up to four contacts of one colour, side by side. Empty lanes point at a
  // still body of no mass and have no mass of their own, so they change nothing.
  // A batch reads its bodies from a and b and writes back through writeA and
  // writeB, which send a fixed body's lane to a scratch record: nothing a
  // contact does changes a fixed body, so its record is never written.
  struct Batch {
    int a[LANES], b[LANES];
    int writeA[LANES], writeB[LANES];
    alignas(16) float inverseMassA[LANES];
    alignas(16) float inverseMassB[LANES];
    int firstPoint = 0;  // into points_
    int pointCount = 0;  // the most points of any lane
    int sides = 0;       // MOVES_A and MOVES_B: which sides move in any lane
    int contacts[LANES];  // into contacts_, -1 for an empty lane
  };
  struct Contact {
    btPersistentManifold* manifold;
    int a, b;
    btScalar carriedPerPoint;
    int order;  // its place within its colour: sides that move, then points (Colour)
  };

  // How the rows behave in one pass of a sub-step: soft (with the push) or
  // not (the relax pass).
  struct Rates {
    bool soft = false;
    float inverseH = 0;   // per second: one over the sub-step
    float slop = 0;       // units: overlap held without a push
    float pushLimit = 0;  // units per second, negative: the fastest push apart
    float biasRate = 0, massScale = 1, impulseScale = 0;
  };

  enum Sides : int { MOVES_A = 2, MOVES_B = 1 };
  int SlotOf(btCollisionObject* object, btScalar stepSeconds);
  void Gather(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
              btScalar stepSeconds);
  void Colour();
  void FillBatch(Batch& batch);
  void FillPoint(PointLanes& lanes, int lane, const Contact& contact, int point);
  static bool IsLineContact(const btPersistentManifold& manifold);
  // The passes' arithmetic over the batches (SoftStepSolver.cpp).
  struct Passes;
  void WarmStart();
  void Solve(const Rates& rates);
  void Restitution(float threshold);
  void Integrate(float h);
  void Finish(btScalar stepSeconds);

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
  std::vector<Motion> motions_;
  std::vector<Contact> contacts_;
  std::vector<Batch> batches_;
  std::vector<PointLanes> points_;
  // Colouring scratch: each moving body's colours in use, and each
  // contact's colour.
  // Colours a contact can take; one whose bodies already use them all is
  // solved alone, after the others, in a batch of its own.
  static constexpr int COLOURS = 64;
  std::vector<uint64_t> bodyColours_;
  std::vector<int> contactColour_;
  std::array<std::vector<int>, COLOURS + 1> byColour_;  // contacts by colour, in order
  // Velocities to put back after the library's move, by body.
  struct Ending {
    btRigidBody* rigid;
    btVector3 velocity, spin;
    btVector3 mean;  // what the library moved it with
  };
  static bool StoppedShort(const btRigidBody& rigid);
  // The change of spin a tumbling body's own turning makes over a step.
  static btVector3 Precession(const btRigidBody& rigid, btScalar stepSeconds);
  static btVector3 VelocityAfterCut(const Ending& ending);
  std::vector<Ending> endings_;
};

}  // namespace zorvex::physics_detail
