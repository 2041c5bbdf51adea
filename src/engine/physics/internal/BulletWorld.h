#pragma once
// The physics library's side of a PhysicsWorld. Internal to the physics
// folder: Body, the colliders and PhysicsWorld use it; game code never sees it.
//
// Every body, piece of scenery and trigger is an Actor: one collision object
// in the library's world plus what we need to keep it in step with the scene
// (its last known placement, its sleeping state). Actors are kept in the
// order they were made, and every pass over them goes in that order, so a
// run never depends on pointer values or hash order.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/CoinContacts.h"
#include "engine/physics/internal/ContactDispatcher.h"
#include "engine/physics/internal/DynamicsWorld.h"
#include "engine/physics/internal/SoftStepSolver.h"

namespace zorvex {
class Body;
class Collider;
class Object;
}  // namespace zorvex

namespace zorvex::physics_detail {

enum class ActorKind { BODY, SCENERY, TRIGGER };
// What woke a frozen body, for the world's sleep counts.
enum class WakeCause { KINEMATIC, APPROACH, LOAD, OTHERWISE };

// Collision groups: who may touch whom in the broadphase.
enum CollisionGroup : int {
  GROUP_DYNAMIC = 1 << 0,
  GROUP_SCENERY = 1 << 1,
  GROUP_KINEMATIC = 1 << 2,
  GROUP_TRIGGER = 1 << 3,
};

// The shapes one collision object is made of, owned together.
struct ShapeSet {
  std::unique_ptr<btCollisionShape> root;
  std::vector<std::unique_ptr<btCollisionShape>> parts;
  std::vector<std::unique_ptr<btTriangleIndexVertexArray>> meshes;
  std::vector<std::vector<btScalar>> meshVertices;
  std::vector<std::vector<int>> meshIndices;
};

struct Actor {
  ActorKind kind = ActorKind::BODY;
  uint64_t order = 0;             // creation order, for a fixed event order
  Object* object = nullptr;       // whose Transform this actor drives or follows
  Body* body = nullptr;           // BODY
  Collider* collider = nullptr;   // SCENERY, TRIGGER
  ShapeSet shapes;
  std::unique_ptr<btRigidBody> rigid;
  bool inWorld = false;
  bool needsBuild = true;   // make (or remake) the shape and collision object
  bool needsMode = false;   // bodies: apply mass, damping, dynamic or kinematic
  bool removed = false;
  bool kinematic = false;   // bodies: the mode the collision object is in now
  bool awakeBeforeStep = false;

  // Where the collision object sits in its object's frame (a single collider
  // off the object's origin, or on a child), and the inverse.
  btTransform offset = btTransform::getIdentity();
  btTransform offsetInverse = btTransform::getIdentity();
  bool hasOffset = false;

  // The placement we last wrote to or read from the Transform: a Transform
  // that differs was moved by game code.
  Vector3 syncedPosition{};
  Quaternion syncedRotation{};

  // Dynamic bodies: local inertia, kept for waking after our own sleep.
  btVector3 inertia{0, 0, 0};
  float boundingRadius = 0.0f;   // around the origin, for quick proximity tests

  // Our own sleeping (see BulletWorldSleep.cpp): how long the body has kept
  // within a small distance and turn of where it was when it last moved.
  bool frozen = false;
  int quietSteps = 0;
  btVector3 quietFrom{0, 0, 0};
  btQuaternion quietTurn = btQuaternion::getIdentity();
  bool nearMovingKinematic = false;
  bool wakeRequested = false;   // listed in the world's wake requests
  WakeCause wakeCause = WakeCause::OTHERWISE;  // why it was asked to wake
  bool listedAwake = false;     // listed among the world's awake bodies
  // Kinematic bodies: moved in the current step.
  bool movingThisStep = false;
  // Where the body was when its contacts were last all tested afresh: while
  // it stays within the world's reuse distance of it, its pairs with other
  // still things keep their contact points (ContactDispatcher).
  btTransform contactAnchor = btTransform::getIdentity();
};

class BulletWorld {
 public:
  BulletWorld(const PhysicsSettings& settings, PhysicsWorld& owner);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  // Registration, from the components' Start and OnDestroy.
  void AddBody(Body& body);
  void RemoveBody(Body& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  // A collider's size, centre or material changed; or a body's mode, mass or damping.
  void ColliderChanged(Collider& collider, bool shapeChanged);
  void BodySettingsChanged(Body& body);

  void Step(float seconds);
  void DeliverTriggerEntries();

  Vector3 Velocity(const Actor& actor) const;
  Vector3 AngularVelocity(const Actor& actor) const;
  bool IsSleeping(const Actor& actor) const;
  void SetGravity(Vector3 gravity);
  PhysicsStats Stats() const;

  btDiscreteDynamicsWorld& Dynamics() { return *dynamics_; }

 private:
  Actor& NewActor(ActorKind kind, Object& object);
  void Forget(Actor& actor);
  Body* OwningBody(Collider& collider) const;

  // Building collision objects (BulletWorldBuild.cpp).
  void Build(Actor& actor);
  void BuildBody(Actor& actor);
  void BuildSingle(Actor& actor);
  std::unique_ptr<btCollisionShape> MakeShape(Collider& collider, Vector3 scale, ShapeSet& into, bool allowMesh);
  void ApplyMode(Actor& actor);
  void Insert(Actor& actor);
  void Withdraw(Actor& actor, bool wakeNeighbours = true);
  btTransform ObjectPose(const Actor& actor) const;

  // Each step, before the simulation.
  void BuildPending();
  void FollowActivity();
  void TakeGameInput();
  void TakeBodyInput(Actor& actor);
  void FollowTransform(Actor& actor);
  void MarkContactsSettled(Actor& actor, bool movedByHand);
  // Each step, after the simulation.
  void WriteBack();
  void ScanContacts();

  // Our own sleeping (BulletWorldSleep.cpp).
  void WakeAroundMovingKinematics();
  void UpdateSleep(float seconds);
  void Freeze(Actor& actor);
  void Wake(Actor& actor);
  void WakeWithWhatRestsOnIt(Actor& actor);
  void WakeNear(const btVector3& low, const btVector3& high);
  bool StillQuiet(Actor& actor) const;
  void RequestWake(Actor& frozen, WakeCause cause);
  void CountAwake(const Actor& actor);
  void ListAwake(Actor& actor);
  void NoteContactForSleep(Actor& first, Actor& second, const btPersistentManifold& manifold, btScalar deepest);

  PhysicsSettings settings_;
  PhysicsWorld& owner_;
  CoinCounters coinCounters_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<ContactDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  SoftStepSolver* softStep_ = nullptr;  // the solver, when it is the game's own
  std::unique_ptr<DynamicsWorld> dynamics_;
  std::unique_ptr<CoinAlgorithms> coinAlgorithms_;

  std::vector<std::unique_ptr<Actor>> actors_;  // creation order
  uint64_t nextOrder_ = 1;
  float stepSeconds_ = 0.02f;
  int fellAsleep_ = 0;  // counted since the start of the last step
  int wokeUp_ = 0;
  PhysicsStats sleepCounts_;  // only its sleep counts are used, since the start of the last step
  WakeCause wakingFor_ = WakeCause::OTHERWISE;  // what the wakes under way count as
  bool anyRemoved_ = false;
  bool reuseContacts_ = false;  // pairs of still bodies keep their contact points

  // Trigger overlaps: the (trigger, body) pairs overlapping after the last
  // step, sorted by creation order, and the entries to deliver.
  struct Overlap {
    uint64_t trigger;
    uint64_t other;
    Actor* triggerActor;  // valid during the step that found the overlap
    Actor* otherActor;
    bool operator<(const Overlap& o) const { return trigger != o.trigger ? trigger < o.trigger : other < o.other; }
    bool operator==(const Overlap& o) const { return trigger == o.trigger && other == o.other; }
  };
  bool WasOverlapping(const Overlap& pair) const;
  struct Entry {
    ObjectRef receiver;
    ObjectRef other;
  };
  std::vector<Overlap> overlaps_;
  std::vector<Overlap> overlapsScratch_;
  std::vector<Entry> entries_;
  std::vector<Actor*> wakeScratch_;
  // Dynamic bodies that may be awake (every body not frozen, and some frozen
  // since they were listed, dropped at the next sleep pass), in no fixed
  // order: what goes over them does not depend on it. Frozen bodies that a
  // contact asked to wake, for the sleep pass after the step.
  std::vector<Actor*> awake_;
  std::vector<Actor*> wakeRequests_;
};

}  // namespace zorvex::physics_detail
