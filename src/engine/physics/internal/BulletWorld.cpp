#include "engine/physics/internal/BulletWorld.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/internal/Convert.h"

namespace zorvex::physics_detail {
namespace {

Actor* ActorOf(const btCollisionObject* object) { return static_cast<Actor*>(object->getUserPointer()); }

}  // namespace

BulletWorld::BulletWorld(const PhysicsSettings& settings, PhysicsWorld& owner) : settings_(settings), owner_(owner) {
  btDefaultCollisionConstructionInfo construction;
  construction.m_defaultMaxPersistentManifoldPoolSize = settings.expectedContactPairs;
  construction.m_defaultMaxCollisionAlgorithmPoolSize = settings.expectedContactPairs;
  if (settings.coinContacts) construction.m_customCollisionAlgorithmMaxElementSize = CoinAlgorithms::AlgorithmSize();
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>(construction);
  // Tests ahead of the dispatcher's loop serve only the coin algorithms.
  const int workers = !settings.coinContacts          ? 1
                      : settings.contactWorkers > 0 ? settings.contactWorkers
                                                    : WorkerThreads::ForThisMachine();
  // Kept contacts are the soft step's: the library's solver plays as it
  // always has.
  reuseContacts_ = settings.solver == PhysicsSettings::Solver::SOFT_STEP && settings.contactReuseDistance > 0;
  dispatcher_ =
      std::make_unique<ContactDispatcher>(configuration_.get(), settings.exactBoundsFirst, workers, reuseContacts_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  if (settings.solver == PhysicsSettings::Solver::SOFT_STEP) {
    auto soft = std::make_unique<SoftStepSolver>(settings);
    softStep_ = soft.get();
    solver_ = std::move(soft);
  } else {
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  }
  dynamics_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get());
  dynamics_->setGravity(ToBullet(settings.gravity));

  btContactSolverInfo& solver = dynamics_->getSolverInfo();
  solver.m_numIterations = settings.solverIterations;
  if (settings.stableFriction)
    solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
  // Bodies that sleep do not move, and everything we move by hand gets its
  // bounds refreshed there and then; so only the awake need fresh bounds.
  if (settings.quietBodiesSleep) dynamics_->setForceUpdateAllAabbs(false);
  if (settings.coinContacts) {
    coinAlgorithms_ = std::make_unique<CoinAlgorithms>(*dispatcher_, *configuration_, coinCounters_);
    dispatcher_->TestCoinsAhead(*coinAlgorithms_, coinCounters_);
  }
}

// Neighbours are not woken, since the whole world is going. Components can outlive it, so their
// actor pointers are cleared; a later RemoveBody then returns at once.
BulletWorld::~BulletWorld() {
  for (auto& actor : actors_) {
    Withdraw(*actor, false);
    if (actor->body) actor->body->actor_ = nullptr;
    if (actor->collider) actor->collider->actor_ = nullptr;
  }
  actors_.clear();
}

// --- registration --------------------------------------------------------

Actor& BulletWorld::NewActor(ActorKind kind, Object& object) {
  auto actor = std::make_unique<Actor>();
  actor->kind = kind;
  // Numbers only grow and are not reused, so actors_ stays sorted by them and an old number cannot
  // match a newer actor.
  actor->order = nextOrder_++;
  actor->object = &object;
  actors_.push_back(std::move(actor));
  // The reference survives growth of the vector, which holds pointers to the actors, not the
  // actors themselves.
  return *actors_.back();
}

// Takes the actor out of the simulation but leaves it in the list until the next Step, because
// BuildPending may be looping over actors_ when this is called. Passes over the list therefore
// have to skip removed actors.
void BulletWorld::Forget(Actor& actor) {
  Withdraw(actor);
  actor.removed = true;
  actor.body = nullptr;
  actor.collider = nullptr;
  anyRemoved_ = true;
}

Body* BulletWorld::OwningBody(Collider& collider) const {
  // The search starts at the collider's own object and goes up, so with bodies on both parent and
  // grandparent the parent's wins.
  for (Transform* t = &collider.GetTransform(); t; t = t->Parent())
    if (Body* body = t->GetObject().GetComponent<Body>()) return body;
  return nullptr;
}

void BulletWorld::AddBody(Body& body) {
  body.world_ = &owner_;
  // A body may come here twice: from its own start, and earlier from AddCollider when one of its
  // colliders starts first.
  if (body.actor_) return;
  Actor& actor = NewActor(ActorKind::BODY, body.GetObject());
  actor.body = &body;
  body.actor_ = &actor;
  // Colliders that started before their body was there are scenery so far:
  // they become part of this body.
  std::vector<Transform*> pending{&body.GetTransform()};
  // Walks the whole subtree with an explicit stack. The OwningBody check leaves colliders below a
  // nested body to that nearer body, and triggers keep their own actors.
  while (!pending.empty()) {
    Transform* t = pending.back();
    pending.pop_back();
    for (Collider* collider : t->GetObject().GetComponents<Collider>())
      if (collider->actor_ && collider->actor_->kind == ActorKind::SCENERY && OwningBody(*collider) == &body) {
        Forget(*collider->actor_);
        collider->actor_ = nullptr;
        collider->owner_ = &body;
      }
    for (Transform* child : t->Children()) pending.push_back(child);
  }
}

void BulletWorld::RemoveBody(Body& body) {
  if (!body.actor_) return;
  Forget(*body.actor_);
  body.actor_ = nullptr;
}

void BulletWorld::AddCollider(Collider& collider) {
  collider.world_ = &owner_;
  // A collider with an owner was already claimed, for instance by AddBody's walk, and has no actor
  // of its own.
  if (collider.actor_ || collider.owner_) return;
  if (collider.IsTrigger()) {
    Actor& actor = NewActor(ActorKind::TRIGGER, collider.GetObject());
    actor.collider = &collider;
    collider.actor_ = &actor;
    return;
  }
  if (Body* owner = OwningBody(collider)) {
    collider.owner_ = owner;
    // Must come before the next line: until the body is registered its actor_ is null. If the body
    // was built earlier, needsBuild makes it take in the new shape.
    AddBody(*owner);
    owner->actor_->needsBuild = true;
    return;
  }
  Actor& actor = NewActor(ActorKind::SCENERY, collider.GetObject());
  actor.collider = &collider;
  collider.actor_ = &actor;
}

void BulletWorld::RemoveCollider(Collider& collider) {
  if (collider.actor_) Forget(*collider.actor_);
  // The collider was part of its body's shape, so the body has to be rebuilt without it.
  if (collider.owner_ && collider.owner_->actor_) collider.owner_->actor_->needsBuild = true;
  collider.actor_ = nullptr;
  collider.owner_ = nullptr;
}

void BulletWorld::ColliderChanged(Collider& collider, bool shapeChanged) {
  // A collider's changes go to its own actor, or to its body's when it is part of one. With
  // neither there is nothing built to update.
  Actor* actor = collider.actor_ ? collider.actor_ : (collider.owner_ ? collider.owner_->actor_ : nullptr);
  if (!actor) return;
  if (shapeChanged) {
    actor->needsBuild = true;
  } else if (actor->rigid) {
    // A body made of several colliders takes its material from the first;
    // rebuilding settles that, a plain material change needs no rebuild.
    if (actor->kind == ActorKind::BODY) {
      actor->needsBuild = true;
    } else {
      actor->rigid->setFriction(collider.Friction());
      actor->rigid->setRestitution(collider.Restitution());
    }
  }
}

void BulletWorld::BodySettingsChanged(Body& body) {
  if (body.actor_) body.actor_->needsMode = true;
}

// --- the step --------------------------------------------------------------

void BulletWorld::Step(float seconds) {
  if (anyRemoved_) {
    std::erase_if(awake_, [](const Actor* a) { return a->removed; });
    std::erase_if(actors_, [](const std::unique_ptr<Actor>& a) { return a->removed; });
    anyRemoved_ = false;
  }
  stepSeconds_ = seconds;
  fellAsleep_ = wokeUp_ = 0;
  sleepCounts_ = {};
  BuildPending();
  FollowActivity();
  TakeGameInput();
  if (settings_.quietBodiesSleep) WakeAroundMovingKinematics();
  dynamics_->stepSimulation(seconds, 0);
  if (softStep_) softStep_->RestoreVelocities();
  WriteBack();
  ScanContacts();
  if (settings_.quietBodiesSleep) UpdateSleep(seconds);
}

void BulletWorld::BuildPending() {
  // Index loop: building a body may forget scenery actors (never add any).
  for (size_t i = 0; i < actors_.size(); ++i) {
    Actor& actor = *actors_[i];
    if (actor.removed) continue;
    if (actor.needsBuild) {
      Build(actor);
    } else if (actor.needsMode) {
      ApplyMode(actor);
    }
  }
}

void BulletWorld::FollowActivity() {
  for (auto& pointer : actors_) {
    Actor& actor = *pointer;
    if (actor.removed || !actor.rigid) continue;
    const Component* component = actor.body ? static_cast<const Component*>(actor.body) : actor.collider;
    // Both the component and its object must be on. Comparing with inWorld means that only a
    // change inserts or withdraws anything.
    const bool wanted = component->Enabled() && actor.object->IsActive();
    if (wanted == actor.inWorld) continue;
    if (wanted) {
      // Back where its Transform is now, as a fresh start.
      const btTransform pose = ObjectPose(actor);
      actor.rigid->setWorldTransform(pose);
      actor.rigid->setInterpolationWorldTransform(pose);
      // Without this, TakeGameInput would later in the same step take the new placement for a move
      // by hand.
      actor.syncedPosition = actor.object->GetTransform().Position();
      actor.syncedRotation = actor.object->GetTransform().Rotation();
      Insert(actor);
    } else {
      Withdraw(actor);
    }
  }
}

btTransform BulletWorld::ObjectPose(const Actor& actor) const {
  const Transform& t = actor.object->GetTransform();
  const btTransform pose = ToBullet(t.Position(), t.Rotation());
  // The offset is applied in the object's frame. An unrotated object at x = 2 with an offset of
  // 0.5 has its collision object at 2.5; WriteBack multiplies by the inverse and gets 2 again.
  return actor.hasOffset ? pose * actor.offset : pose;
}

void BulletWorld::TakeGameInput() {
  // Bodies first: a kinematic body's move places its children, and the
  // scenery and triggers among them follow in the same step.
  for (auto& pointer : actors_)
    if (!pointer->removed && pointer->inWorld && pointer->kind == ActorKind::BODY) TakeBodyInput(*pointer);
  for (auto& pointer : actors_)
    if (!pointer->removed && pointer->inWorld && pointer->kind != ActorKind::BODY) FollowTransform(*pointer);
}

void BulletWorld::TakeBodyInput(Actor& actor) {
  Body& body = *actor.body;
  btRigidBody& rigid = *actor.rigid;
  Body::Pending pending = std::exchange(body.pending_, {});
  Transform& transform = actor.object->GetTransform();
  const Vector3 position = transform.Position();
  const Quaternion rotation = transform.Rotation();
  const bool movedByHand = !(position == actor.syncedPosition && rotation == actor.syncedRotation);

  if (movedByHand) {
    const btTransform pose = ObjectPose(actor);
    btVector3 low, high;
    rigid.getAabb(low, high);
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    dynamics_->updateSingleAabb(&rigid);
    actor.syncedPosition = position;
    actor.syncedRotation = rotation;
    // What rested on it at the old place, and what it lands in at the new.
    if (settings_.quietBodiesSleep) {
      WakeNear(low, high);
      rigid.getAabb(low, high);
      WakeNear(low, high);
    }
    if (!actor.kinematic) Wake(actor);
  }

  if (actor.kinematic) {
    actor.movingThisStep = false;
    if (pending.targetPosition || pending.targetRotation) {
      // The goal becomes the body's placement for this step; the library
      // derives the body's velocity from where it was, so what it pushes
      // moves at its speed.
      const btTransform& from = rigid.getWorldTransform();
      btTransform objectFrom = actor.hasOffset ? from * actor.offsetInverse : from;
      const Vector3 goalPosition = pending.targetPosition.value_or(FromBullet(objectFrom.getOrigin()));
      const Quaternion goalRotation = pending.targetRotation.value_or(FromBullet(objectFrom.getRotation()));
      transform.SetPosition(goalPosition);
      transform.SetRotation(goalRotation);
      actor.syncedPosition = transform.Position();
      actor.syncedRotation = transform.Rotation();
      rigid.setWorldTransform(ObjectPose(actor));
      actor.movingThisStep = true;
    }
    actor.awakeBeforeStep = false;
    MarkContactsSettled(actor, movedByHand);
    return;
  }

  const bool pushed = pending.velocity || pending.angularVelocity || !(pending.force == Vector3{}) ||
                      !(pending.impulse == Vector3{}) || pending.wake;
  // A frozen body carries what rests on it; pushed away, it must not leave
  // that hanging where it was.
  if (pushed) actor.frozen ? WakeWithWhatRestsOnIt(actor) : Wake(actor);
  if (pending.sleep && !pushed && !movedByHand && settings_.quietBodiesSleep && !actor.frozen) Freeze(actor);
  if (pending.velocity) rigid.setLinearVelocity(ToBullet(*pending.velocity));
  if (pending.angularVelocity) rigid.setAngularVelocity(ToBullet(*pending.angularVelocity));
  if (!(pending.force == Vector3{})) rigid.applyCentralForce(ToBullet(pending.force));
  if (!(pending.impulse == Vector3{})) rigid.applyCentralImpulse(ToBullet(pending.impulse));
  actor.awakeBeforeStep = rigid.isActive() && !actor.frozen;
  MarkContactsSettled(actor, movedByHand);
}

// Whether the body's pairs may keep their contact points this step. A
// kinematic body is settled while it stands still; a dynamic one while no
// point of it has moved farther than the reuse distance from where it was at
// its last full test (its centre's offset plus the chord its rotation turns a
// point of its bounding radius through). Past that, the body starts over from
// where it is and all its pairs are tested.
void BulletWorld::MarkContactsSettled(Actor& actor, bool movedByHand) {
  if (!reuseContacts_) return;
  btRigidBody& rigid = *actor.rigid;
  const btTransform& pose = rigid.getWorldTransform();
  bool settled = !movedByHand;
  if (actor.kinematic) {
    settled = settled && !actor.movingThisStep;
  } else if (!actor.frozen) {
    const btScalar shift = (pose.getOrigin() - actor.contactAnchor.getOrigin()).length();
    const btQuaternion turn = pose.getRotation() * actor.contactAnchor.getRotation().inverse();
    const btScalar chord = 2 * btScalar(actor.boundingRadius) * btVector3(turn.x(), turn.y(), turn.z()).length();
    settled = settled && shift + chord <= btScalar(settings_.contactReuseDistance);
  }
  if (!settled) actor.contactAnchor = pose;
  ContactDispatcher::MarkSettled(rigid, settled);
}

void BulletWorld::FollowTransform(Actor& actor) {
  const Transform& transform = actor.object->GetTransform();
  const Vector3 position = transform.Position();
  const Quaternion rotation = transform.Rotation();
  const bool moved = !(position == actor.syncedPosition && rotation == actor.syncedRotation);
  // Scenery keeps its contacts while it stays where it is; a trigger's are
  // always found afresh (they tell when a body enters).
  if (reuseContacts_) ContactDispatcher::MarkSettled(*actor.rigid, actor.kind == ActorKind::SCENERY && !moved);
  if (!moved) return;
  btRigidBody& rigid = *actor.rigid;
  btVector3 low, high;
  rigid.getAabb(low, high);
  const btTransform pose = ObjectPose(actor);
  rigid.setWorldTransform(pose);
  if (actor.kind == ActorKind::SCENERY) {
    rigid.setInterpolationWorldTransform(pose);
    dynamics_->updateSingleAabb(&rigid);
    // Scenery moved by hand: whatever rested on it, or is now in it, wakes.
    if (settings_.quietBodiesSleep) {
      WakeNear(low, high);
      rigid.getAabb(low, high);
      WakeNear(low, high);
    }
  }
  actor.syncedPosition = position;
  actor.syncedRotation = rotation;
}

// Only awake bodies move, so only they are written.
void BulletWorld::WriteBack() {
  for (Actor* listed : awake_) {
    Actor& actor = *listed;
    if (actor.removed || !actor.inWorld || actor.kind != ActorKind::BODY || actor.kinematic || actor.frozen) continue;
    const btRigidBody& rigid = *actor.rigid;
    if (!actor.awakeBeforeStep && !rigid.isActive()) continue;  // asleep: has not moved
    const btTransform& pose = rigid.getWorldTransform();
    const btTransform objectPose = actor.hasOffset ? pose * actor.offsetInverse : pose;
    Transform& transform = actor.object->GetTransform();
    transform.SetPosition(FromBullet(objectPose.getOrigin()));
    transform.SetRotation(FromBullet(objectPose.getRotation()));
    actor.syncedPosition = transform.Position();
    actor.syncedRotation = transform.Rotation();
  }
}

// --- contacts: triggers and hints for sleeping ----------------------------

bool BulletWorld::WasOverlapping(const Overlap& pair) const {
  // Relies on overlaps_ being sorted. The comparison uses order numbers alone, so the actor
  // pointers kept from an earlier step are not followed.
  return std::binary_search(overlaps_.begin(), overlaps_.end(), pair);
}

void BulletWorld::ScanContacts() {
  overlapsScratch_.clear();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
    // Two objects at rest (sleeping bodies, scenery) have nothing to tell:
    // triggers and kinematic bodies never sleep, and a frozen body is woken
    // only by one that moves.
    if (!manifold.getBody0()->isActive() && !manifold.getBody1()->isActive()) continue;
    const int points = manifold.getNumContacts();
    Actor* first = ActorOf(manifold.getBody0());
    Actor* second = ActorOf(manifold.getBody1());
    if (!first || !second) continue;
    if (points == 0) {
      if (settings_.quietBodiesSleep) NoteContactForSleep(*first, *second, manifold, SIMD_INFINITY);
      continue;
    }

    btScalar deepest = SIMD_INFINITY;
    for (int p = 0; p < points; ++p) deepest = std::min(deepest, manifold.getContactPoint(p).getDistance());

    if (first->kind == ActorKind::TRIGGER || second->kind == ActorKind::TRIGGER) {
      Actor* trigger = first->kind == ActorKind::TRIGGER ? first : second;
      Actor* other = trigger == first ? second : first;
      if (other->kind != ActorKind::BODY) continue;
      Overlap pair{trigger->order, other->order, trigger, other};
      // A pair enters when the shapes overlap, and stays in while they are
      // within contact range, so a body resting on a trigger's edge does
      // not enter again and again.
      if (deepest <= 0 || WasOverlapping(pair)) overlapsScratch_.push_back(pair);
      continue;
    }
    if (settings_.quietBodiesSleep) NoteContactForSleep(*first, *second, manifold, deepest);
  }

  std::sort(overlapsScratch_.begin(), overlapsScratch_.end());
  overlapsScratch_.erase(std::unique(overlapsScratch_.begin(), overlapsScratch_.end()), overlapsScratch_.end());
  for (const Overlap& pair : overlapsScratch_) {
    if (WasOverlapping(pair)) continue;
    entries_.push_back({ObjectRef(pair.triggerActor->object), ObjectRef(pair.otherActor->object)});
  }
  std::swap(overlaps_, overlapsScratch_);
}

void BulletWorld::DeliverTriggerEntries() {
  // Handlers may add or remove things; what they do applies from the next step.
  std::vector<Entry> entries = std::exchange(entries_, {});
  for (const Entry& entry : entries) {
    Object* receiver = entry.receiver.Get();
    Object* other = entry.other.Get();
    // Checked entry by entry, since an earlier handler may have destroyed one of the two.
    if (receiver && other) receiver->GetScene().DeliverTriggerEnter(*receiver, *other);
  }
}

// --- queries ---------------------------------------------------------------

Vector3 BulletWorld::Velocity(const Actor& actor) const {
  // There is no rigid body until the first build, so a newly added body reports zero.
  return actor.rigid ? FromBullet(actor.rigid->getLinearVelocity()) : Vector3{};
}

Vector3 BulletWorld::AngularVelocity(const Actor& actor) const {
  return actor.rigid ? FromBullet(actor.rigid->getAngularVelocity()) : Vector3{};
}

bool BulletWorld::IsSleeping(const Actor& actor) const {
  if (!actor.rigid || !actor.inWorld || actor.kinematic) return false;
  // Covers both ways of sleeping: our own freezing and the library's deactivation.
  return actor.frozen || !actor.rigid->isActive();
}

void BulletWorld::SetGravity(Vector3 gravity) {
  settings_.gravity = gravity;
  dynamics_->setGravity(ToBullet(gravity));
  // The library's world passes new gravity on to active bodies only, so it is also set body by
  // body here, and sleepers are woken to respond to it.
  for (auto& actor : actors_) {
    if (actor->removed || !actor->inWorld || actor->kind != ActorKind::BODY || actor->kinematic) continue;
    actor->rigid->setGravity(ToBullet(gravity));
    Wake(*actor);
  }
}

PhysicsStats BulletWorld::Stats() const {
  PhysicsStats stats;
  for (const auto& actor : actors_) {
    if (actor->removed || !actor->inWorld || actor->kind != ActorKind::BODY || actor->kinematic) continue;
    ++stats.bodies;
    if (IsSleeping(*actor)) ++stats.sleepingBodies;
  }
  const int manifolds = dispatcher_->getNumManifolds();
  stats.contactPairs = manifolds;
  for (int i = 0; i < manifolds; ++i)
    if (dispatcher_->getManifoldByIndexInternal(i)->getNumContacts() > 0) ++stats.touchingPairs;
  stats.fellAsleep = fellAsleep_;
  stats.wokeUp = wokeUp_;
  stats.coinContactsAnalytic = coinCounters_.analytic;
  stats.coinContactsGeneral = coinCounters_.general;
  const PhysicsStats& c = sleepCounts_;
  stats.awakeNearMovingKinematic = c.awakeNearMovingKinematic;
  stats.awakeMoving = c.awakeMoving;
  stats.awakeStrayed = c.awakeStrayed;
  stats.awakeWaiting = c.awakeWaiting;
  std::copy(std::begin(c.awakeBySpeed), std::end(c.awakeBySpeed), std::begin(stats.awakeBySpeed));
  stats.wokenByKinematic = c.wokenByKinematic;
  stats.wokenByApproach = c.wokenByApproach;
  stats.wokenAsLoad = c.wokenAsLoad;
  stats.wokenOtherwise = c.wokenOtherwise;
  return stats;
}

}  // namespace zorvex::physics_detail
