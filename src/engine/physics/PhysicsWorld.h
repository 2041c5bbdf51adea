#pragma once
// The physics of one scene: a rigid-body world that the runtime steps once per
// physics step.
//
// A scene gets its world the first time a Body or a collider of the scene
// starts; a scene that wants other settings creates the world itself first,
// with PhysicsWorld::Create. Each physics step the world
//   1. takes in what game code did since the last step: kinematic targets
//      (MovePosition/MoveRotation), objects moved by hand, objects switched
//      on or off, bodies and colliders added or removed;
//   2. runs exactly one simulation step of the runtime's fixed length;
//   3. writes the new placement of every moving body to its Transform;
//   4. after the step (AfterStep) tells triggers about the bodies that
//      started to overlap them, in a fixed order (by trigger, then by body,
//      each in the order they joined the world), outside the simulation.
//
// The world is deterministic: the same scene built in the same order and
// driven by the same inputs gives bit-identical placements, whatever the
// number of threads that share its contact tests (contactWorkers). Game code
// calls it from one thread only.
// Nothing here exposes the physics library; game code uses Body, the
// colliders (Colliders.h) and this class only.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace zorvex {

namespace physics_detail {
class BulletWorld;
}

struct PhysicsSettings {
  // Acceleration of every dynamic body, in units per second squared. Our
  // units are roughly metres; the table scene may scale this to tune the feel.
  Vector3 gravity{0.0f, -9.81f, 0.0f};

  // What moves the dynamic bodies from their contacts.
  //  - SEQUENTIAL_IMPULSE: the library's solver, solverIterations passes of
  //    hard contacts per step.
  //  - SOFT_STEP: the game's own: the step cut into softSubsteps sub-steps,
  //    contacts as stiff damped springs, pushed apart, then relaxed, with
  //    restitution once at the end (docs/physics.md, "The soft-step solver").
  // Both keep the library's broadphase, contact tests and continuous
  // collision; only the solving differs.
  enum class Solver { SEQUENTIAL_IMPULSE, SOFT_STEP };
  Solver solver = Solver::SEQUENTIAL_IMPULSE;
  // The soft step's settings (unused by the library's solver).
  // Sub-steps per step. Six hold a tower of eight coins to within a few
  // thousandths of its height; four let it sag by a tenth of a coin per level.
  int softSubsteps = 6;
  float contactHertz = 30.0f;         // a contact's spring, as its frequency (per second)
  float contactDampingRatio = 10.0f;  // the spring's damping: 1 is critical, more is softer still
  float contactPushSpeed = 1.0f;      // fastest two overlapping bodies are pushed apart, units per second
  float contactSlop = 0.005f;         // overlap left alone so resting contacts do not chatter, units
  // The soft step keeps a pair's contact points from an earlier test, only
  // moved along with the two bodies, while no point of either body has moved
  // farther than this (units) since its contacts were last tested: a coin
  // resting on a sleeping one, or two still coins waiting out their quiet
  // window, then cost no contact test. As large as the slop, so what a kept
  // contact can miss is no deeper than an overlap left alone anyway. 0 tests
  // every pair every step.
  float contactReuseDistance = 0.005f;

  // Solver passes per step (the library's solver). A pile several coins deep needs about twenty:
  // with the library's ten the lower layers sink into each other, the pile
  // creeps and never comes to rest (so it never sleeps, and costs the most).
  int solverIterations = 20;
  // Two friction directions per contact, cached from step to step: towers of
  // thin coins stand instead of creeping apart.
  bool stableFriction = true;
  // Analytic contacts for the common coin cases (coin on coin, coin on box)
  // instead of the general convex test. Other pairs are unaffected.
  bool coinContacts = true;
  // Body-by-body sleeping: a quiet dynamic body is frozen in place (it still
  // carries what rests on it) until something wakes it. See docs/physics.md.
  bool quietBodiesSleep = true;
  // Test a pair's exact bounds before its contact test: most pairs in a pile
  // overlap only in the broadphase's padded bounds, and skipping those early
  // saves their whole contact test.
  bool exactBoundsFirst = true;
  // Continuous collision for small fast bodies (a sphere swept along the
  // motion of every convex dynamic body), so thin coins never tunnel.
  bool continuousCollision = true;
  // Workers for the contact tests, counting the stepping thread; 0 leaves it
  // to the machine (its cores, up to four). The coin pairs' tests are shared
  // out among them so that every step comes out the same bit for bit
  // whatever the number (a machine with two cores plays the same game).
  int contactWorkers = 0;
  // Room reserved up front for contact pairs, so a pile of a couple of
  // thousand coins does not fall back to the general allocator mid-step.
  int expectedContactPairs = 16384;

  // How quiet is quiet: a body whose speeds stay under these for
  // sleepDelaySeconds, and that no moving kinematic body touches, sleeps.
  float sleepLinearSpeed = 0.06f;   // units per second
  float sleepAngularSpeed = 0.25f;  // radians per second
  float sleepDelaySeconds = 0.4f;

  // The library's stock behaviour: no coin contacts, no own sleeping, no
  // continuous collision, default solver and pools. The benchmark measures
  // the game's settings against this.
  static PhysicsSettings Plain();
};

// What the world holds and did, for benchmarks and tuning tools.
struct PhysicsStats {
  int bodies = 0;          // dynamic bodies in the simulation
  int sleepingBodies = 0;  // of those, resting out of the simulation
  int contactPairs = 0;    // pairs holding a contact manifold (close enough to have touched)
  int touchingPairs = 0;   // of those, pairs with at least one contact point
  int fellAsleep = 0;      // bodies our own sleeping froze in the last step
  int wokeUp = 0;          // frozen bodies woken in the last step (and before it, by game code)
  uint64_t coinContactsAnalytic = 0;  // coin pair tests answered analytically, since creation
  uint64_t coinContactsGeneral = 0;   // coin pair tests handed to the general algorithm

  // What our own sleeping saw in the last step, for measuring why bodies stay
  // awake. The awake bodies after the step, each counted once, by the first
  // reason that holds:
  int awakeNearMovingKinematic = 0;  // a moving kinematic body touches it or sweeps by
  int awakeMoving = 0;               // faster than four times the sleep thresholds
  int awakeStrayed = 0;              // slower, but moved or turned past its quiet window's reach
  int awakeWaiting = 0;              // quiet, waiting out its window
  // The same bodies by linear speed, in units per second: under 0.015,
  // 0.06, 0.24, 0.5, 1, and faster.
  static constexpr int SPEED_BANDS = 6;
  int awakeBySpeed[SPEED_BANDS] = {};
  // Frozen bodies woken in the last step, by what woke them (each once):
  int wokenByKinematic = 0;  // a moving kinematic body touched it or swept near
  int wokenByApproach = 0;   // an awake body ran at it or pressed deep into it
  int wokenAsLoad = 0;       // it rested on a body that woke
  int wokenOtherwise = 0;    // game code: pushed, moved, gravity, scenery moved or removed
};

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(PhysicsSettings settings = {});
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The scene's world, created with default settings if the scene has none.
  static PhysicsWorld& Of(Scene& scene);
  // Creates the scene's world with these settings. A scene that already has
  // a world keeps it (with a log line): create it before any body starts.
  static PhysicsWorld& Create(Scene& scene, PhysicsSettings settings);
  // For measuring tools only: while set, every world made from then on takes
  // these settings instead of the ones its scene asks for, except gravity,
  // which stays the scene's (it is part of the scene, not of the method). A
  // benchmark runs a real scene on the library's stock settings this way.
  static void OverrideSettings(std::optional<PhysicsSettings> settings);
  // While set, every world made from then on runs this solver instead of the
  // one its scene asks for (the game's --solver, and a replay's recorded one).
  // It applies over OverrideSettings too. Worlds made before keep theirs.
  static void UseSolver(std::optional<PhysicsSettings::Solver> solver);

  const PhysicsSettings& Settings() const { return settings_; }
  Vector3 Gravity() const { return settings_.gravity; }
  // Applies from the next step; sleeping bodies wake to feel it.
  void SetGravity(Vector3 gravity);

  PhysicsStats Stats() const;

  // Driven by the runtime once per physics step.
  void Step(float seconds) override;
  void AfterStep() override;

  // For Body and the colliders; not for game code.
  physics_detail::BulletWorld& Internal() { return *world_; }

 private:
  PhysicsSettings settings_;
  std::unique_ptr<physics_detail::BulletWorld> world_;
};

}  // namespace zorvex
