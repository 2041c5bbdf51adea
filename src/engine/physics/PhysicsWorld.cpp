/*
 * Gives a scene its physics world and passes the runtime's calls on to the Bullet world behind it.
 * Create settles the settings in layers: the caller's, then a process-wide override, then a
 * process-wide solver choice. Both are read only when Create makes a world, so they must be set
 * before that.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/internal/BulletWorld.h"
#include "engine/platform/DebugLog.h"

namespace zorvex {
namespace {
std::optional<PhysicsSettings>& SettingsOverride() {
  static std::optional<PhysicsSettings> settings;
  return settings;
}
std::optional<PhysicsSettings::Solver>& SolverChoice() {
  static std::optional<PhysicsSettings::Solver> solver;
  return solver;
}
}  // namespace

PhysicsSettings PhysicsSettings::Plain() {
  PhysicsSettings plain;
  plain.solver = Solver::SEQUENTIAL_IMPULSE;
  plain.solverIterations = btContactSolverInfo().m_numIterations;
  plain.stableFriction = false;
  plain.coinContacts = false;
  plain.quietBodiesSleep = false;
  plain.continuousCollision = false;
  plain.exactBoundsFirst = false;
  plain.contactWorkers = 1;
  plain.expectedContactPairs = btDefaultCollisionConstructionInfo().m_defaultMaxPersistentManifoldPoolSize;
  return plain;
}

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : settings_(settings), world_(std::make_unique<physics_detail::BulletWorld>(settings, *this)) {}

// Defaulted here because unique_ptr needs the complete BulletWorld type to delete it, and the
// header only declares it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
  if (PhysicsWorld* world = scene.GetSystem<PhysicsWorld>()) return *world;
  return Create(scene, PhysicsSettings{});
}

PhysicsWorld& PhysicsWorld::Create(Scene& scene, PhysicsSettings settings) {
  if (PhysicsWorld* world = scene.GetSystem<PhysicsWorld>()) {
    DebugLog::Write("PhysicsWorld: scene \"" + scene.Name() + "\" already has a physics world; keeping it");
    return *world;
  }
  // The override replaces everything but gravity: a scene asking for -3 on y under an override
  // holding -9.81 still gets -3.
  if (const std::optional<PhysicsSettings>& forced = SettingsOverride()) {
    const Vector3 gravity = settings.gravity;
    settings = *forced;
    settings.gravity = gravity;
  }
  // Comes after the override so that a chosen solver wins over the override's own.
  if (const std::optional<PhysicsSettings::Solver>& solver = SolverChoice()) settings.solver = *solver;
  return scene.AddSystem<PhysicsWorld>(settings);
}

void PhysicsWorld::OverrideSettings(std::optional<PhysicsSettings> settings) { SettingsOverride() = settings; }

void PhysicsWorld::UseSolver(std::optional<PhysicsSettings::Solver> solver) { SolverChoice() = solver; }

void PhysicsWorld::SetGravity(Vector3 gravity) {
  // Gravity() reads this copy while the simulation is told separately, so both must change
  // together.
  settings_.gravity = gravity;
  world_->SetGravity(gravity);
}

PhysicsStats PhysicsWorld::Stats() const { return world_->Stats(); }

void PhysicsWorld::Step(float seconds) { world_->Step(seconds); }

void PhysicsWorld::AfterStep() { world_->DeliverTriggerEntries(); }

}  // namespace zorvex
