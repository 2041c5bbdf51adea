// Our own sleeping, body by body.
//
// The library puts bodies to sleep only a whole touching group at a time, and
// a pile that the pusher plate touches is one group that never sleeps. So a
// dynamic body that has been quiet for a while (slow, and not touched by a
// moving kinematic body) is frozen on its own: it becomes immovable for the
// solver, so it still carries what rests on it and stops what runs into it,
// and it costs nothing while it and its neighbours are still.
//
// It wakes, before it could look wrong, when
//  - a moving kinematic body comes near (checked before each step over the
//    ground the kinematic body covers in that step);
//  - an awake body runs into it, or presses deep into it;
//  - game code pushes it, moves it, or moves scenery near it.
// Waking spreads upward: whatever rests on a waking body wakes with it, so
// nothing is left standing on air. Taking a body or scenery out of the world
// wakes what rested on it the same way (also bodies the library itself had
// put to sleep, which it would leave hanging).

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/internal/BulletWorld.h"

namespace zorvex::physics_detail {
namespace {

// An awake body moving toward a frozen one faster than this wakes it.
constexpr btScalar WAKE_APPROACH_SPEED = btScalar(0.15);
// A contact with a frozen body deeper than this (half a coin's thickness)
// means it is being squeezed, and wakes it. Resting contacts at the bottom of
// a deep pile press in a few hundredths, so the line sits well below that.
constexpr btScalar WAKE_DEPTH = btScalar(0.07);
// How far around a moving kinematic body, or a body that wakes, we look.
constexpr btScalar WAKE_REACH = btScalar(0.05);
// A body whose speed passes this many times the sleep threshold is moving,
// not trembling.
constexpr btScalar JITTER_FACTOR = 4;
// A body rests on a waking one if their bounds come this close and its
// centre is higher by at least this share of the waking body's half height
// (so that neighbours side by side, at about the same height, stay asleep).
constexpr btScalar SUPPORT_REACH = btScalar(0.01);
constexpr btScalar ABOVE_SHARE = btScalar(0.5);

Actor* ActorOf(const btCollisionObject* object) { return static_cast<Actor*>(object->getUserPointer()); }

// Asleep: frozen by us, or put to sleep by the library.
bool Resting(const Actor& actor) {
  return actor.kind == ActorKind::BODY && !actor.kinematic && actor.inWorld &&
         (actor.frozen || !actor.rigid->isActive());
}

// Collects the sleeping bodies whose bounds overlap a box.
struct RestingInBox : btBroadphaseAabbCallback {
  explicit RestingInBox(std::vector<Actor*>& found_) : found(found_) {}
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    Actor* actor = object ? ActorOf(object) : nullptr;
    if (actor && Resting(*actor)) found.push_back(actor);
    return true;
  }
  std::vector<Actor*>& found;
};

}  // namespace

// Whether the body has stayed put since its quiet window began; if it has
// not, a new window begins where it is now.
bool BulletWorld::StillQuiet(Actor& actor) const {
  const btRigidBody& rigid = *actor.rigid;
  const btTransform& pose = rigid.getWorldTransform();
  const btScalar linear = settings_.sleepLinearSpeed;
  const btScalar angular = settings_.sleepAngularSpeed;
  const btScalar window = settings_.sleepDelaySeconds;
  // Quiet means staying put on average: a body in a deep pile trembles a
  // little from step to step without going anywhere, and must still sleep.
  // A body that is plainly moving, or being moved, starts over.
  const bool moving = actor.nearMovingKinematic ||
                      rigid.getLinearVelocity().length2() > JITTER_FACTOR * JITTER_FACTOR * linear * linear ||
                      rigid.getAngularVelocity().length2() > JITTER_FACTOR * JITTER_FACTOR * angular * angular;
  const bool strayed = (pose.getOrigin() - actor.quietFrom).length2() > (linear * window) * (linear * window) ||
                       pose.getRotation().angleShortestPath(actor.quietTurn) > angular * window;
  if (moving || strayed) {
    actor.quietFrom = pose.getOrigin();  // a new window starts here
    actor.quietTurn = pose.getRotation();
    return false;
  }
  return true;
}

void BulletWorld::NoteContactForSleep(Actor& first, Actor& second, const btPersistentManifold& manifold,
                                      btScalar deepest) {
  if (first.kind != ActorKind::BODY || second.kind != ActorKind::BODY) return;
  const bool touching = manifold.getNumContacts() > 0;
  if (first.kinematic || second.kinematic) {
    Actor& kinematic = first.kinematic ? first : second;
    Actor& other = first.kinematic ? second : first;
    if (other.kinematic || !kinematic.movingThisStep || !touching) return;
    other.nearMovingKinematic = true;
    if (other.frozen) RequestWake(other, WakeCause::KINEMATIC);
    return;
  }
  if (first.frozen == second.frozen) return;
  Actor& frozen = first.frozen ? first : second;
  Actor& mover = first.frozen ? second : first;
  if (!mover.rigid->isActive()) return;
  if (touching && deepest < -WAKE_DEPTH) {
    RequestWake(frozen, WakeCause::APPROACH);
    return;
  }
  const btVector3 toward = frozen.rigid->getWorldTransform().getOrigin() - mover.rigid->getWorldTransform().getOrigin();
  const btScalar distance = toward.length();
  const btScalar approach = mover.rigid->getLinearVelocity().dot(toward);
  if (approach <= WAKE_APPROACH_SPEED * distance) return;
  // Touching, or near enough to touch within the next two steps.
  const btScalar gap = distance - btScalar(frozen.boundingRadius + mover.boundingRadius);
  if (touching || gap * distance < 2 * stepSeconds_ * approach) RequestWake(frozen, WakeCause::APPROACH);
}

// A frozen body to wake after the step, listed once however many contacts ask.
void BulletWorld::RequestWake(Actor& frozen, WakeCause cause) {
  if (frozen.wakeRequested) return;
  frozen.wakeRequested = true;
  frozen.wakeCause = cause;
  wakeRequests_.push_back(&frozen);
}

void BulletWorld::ListAwake(Actor& actor) {
  if (actor.listedAwake || !actor.inWorld || actor.kind != ActorKind::BODY || actor.kinematic || actor.frozen) return;
  actor.listedAwake = true;
  awake_.push_back(&actor);
}

// Goes over the awake bodies only: a frozen body costs nothing here until a
// contact asks for it to wake. Neither pass depends on the order it takes
// the bodies in: each body's quiet window is its own, and waking a set of
// bodies with what rests on them wakes the same bodies in any order.
void BulletWorld::UpdateSleep(float seconds) {
  const int needed = std::max(1, static_cast<int>(std::ceil(settings_.sleepDelaySeconds / seconds)));
  size_t kept = 0;
  for (Actor* listed : awake_) {
    Actor& actor = *listed;
    if (actor.removed || !actor.inWorld || actor.kind != ActorKind::BODY || actor.kinematic || actor.frozen) {
      actor.listedAwake = false;
      continue;
    }
    actor.quietSteps = StillQuiet(actor) ? actor.quietSteps + 1 : 0;
    if (actor.quietSteps >= needed) {
      actor.nearMovingKinematic = false;
      Freeze(actor);
      actor.listedAwake = false;
      continue;
    }
    CountAwake(actor);
    actor.nearMovingKinematic = false;
    awake_[kept++] = listed;
  }
  awake_.resize(kept);
  wakeScratch_.clear();
  std::swap(wakeScratch_, wakeRequests_);
  for (Actor* actor : wakeScratch_) {
    actor->wakeRequested = false;
    actor->nearMovingKinematic = false;
  }
  for (Actor* actor : wakeScratch_)
    if (!actor->removed && actor->inWorld && actor->frozen) {
      wakingFor_ = actor->wakeCause;
      WakeWithWhatRestsOnIt(*actor);
    }
  wakingFor_ = WakeCause::OTHERWISE;
  wakeScratch_.clear();
}

// Why an awake body stays awake after this step's sleep pass, by the first
// reason that holds, and how fast it goes. Counts only: nothing reads them
// but the world's statistics.
void BulletWorld::CountAwake(const Actor& actor) {
  PhysicsStats& counts = sleepCounts_;
  const btRigidBody& rigid = *actor.rigid;
  const btScalar linear = settings_.sleepLinearSpeed;
  const btScalar angular = settings_.sleepAngularSpeed;
  const btScalar speed = rigid.getLinearVelocity().length();
  const bool fast = speed > JITTER_FACTOR * linear || rigid.getAngularVelocity().length() > JITTER_FACTOR * angular;
  if (actor.nearMovingKinematic) {
    ++counts.awakeNearMovingKinematic;
  } else if (fast) {
    ++counts.awakeMoving;
  } else if (actor.quietSteps == 0) {
    ++counts.awakeStrayed;
  } else {
    ++counts.awakeWaiting;
  }
  constexpr btScalar BAND_TOPS[PhysicsStats::SPEED_BANDS - 1] = {0.015f, 0.06f, 0.24f, 0.5f, 1.0f};
  int band = 0;
  while (band < PhysicsStats::SPEED_BANDS - 1 && speed >= BAND_TOPS[band]) ++band;
  ++counts.awakeBySpeed[band];
}

void BulletWorld::WakeAroundMovingKinematics() {
  for (auto& pointer : actors_) {
    Actor& actor = *pointer;
    if (actor.removed || !actor.inWorld || !actor.kinematic || !actor.movingThisStep) continue;
    const btCollisionShape& shape = *actor.rigid->getCollisionShape();
    btVector3 fromLow, fromHigh, toLow, toHigh;
    shape.getAabb(actor.rigid->getInterpolationWorldTransform(), fromLow, fromHigh);
    shape.getAabb(actor.rigid->getWorldTransform(), toLow, toHigh);
    fromLow.setMin(toLow);
    fromHigh.setMax(toHigh);
    const btVector3 reach(WAKE_REACH, WAKE_REACH, WAKE_REACH);
    wakingFor_ = WakeCause::KINEMATIC;
    WakeNear(fromLow - reach, fromHigh + reach);
    wakingFor_ = WakeCause::OTHERWISE;
  }
}

void BulletWorld::WakeNear(const btVector3& low, const btVector3& high) {
  std::vector<Actor*> found;
  RestingInBox collect(found);
  broadphase_->aabbTest(low, high, collect);
  for (Actor* actor : found) WakeWithWhatRestsOnIt(*actor);
}

void BulletWorld::Freeze(Actor& actor) {
  btRigidBody& rigid = *actor.rigid;
  rigid.setLinearVelocity(btVector3(0, 0, 0));
  rigid.setAngularVelocity(btVector3(0, 0, 0));
  rigid.clearForces();
  rigid.setMassProps(0, btVector3(0, 0, 0));  // immovable for the solver; marks it static
  rigid.updateInertiaTensor();
  rigid.forceActivationState(ISLAND_SLEEPING);
  actor.frozen = true;
  actor.quietSteps = 0;
  ++fellAsleep_;
}

void BulletWorld::Wake(Actor& actor) {
  if (!actor.rigid || actor.kind != ActorKind::BODY || actor.kinematic) return;
  btRigidBody& rigid = *actor.rigid;
  if (actor.frozen) {
    rigid.setMassProps(actor.body ? actor.body->mass_ : 1.0f, actor.inertia);
    rigid.updateInertiaTensor();
    rigid.setGravity(dynamics_->getGravity());
    actor.frozen = false;
    ++wokeUp_;
    switch (wakingFor_) {
      case WakeCause::KINEMATIC: ++sleepCounts_.wokenByKinematic; break;
      case WakeCause::APPROACH: ++sleepCounts_.wokenByApproach; break;
      case WakeCause::LOAD: ++sleepCounts_.wokenAsLoad; break;
      case WakeCause::OTHERWISE: ++sleepCounts_.wokenOtherwise; break;
    }
  }
  ListAwake(actor);
  actor.quietSteps = 0;
  rigid.forceActivationState(ACTIVE_TAG);
  rigid.setDeactivationTime(0);
}

void BulletWorld::WakeWithWhatRestsOnIt(Actor& start) {
  btVector3 up = -dynamics_->getGravity();
  up = up.length2() > 0 ? up.normalized() : btVector3(0, 1, 0);
  std::vector<Actor*> work{&start};
  Wake(start);
  std::vector<Actor*> found;
  while (!work.empty()) {
    Actor& actor = *work.back();
    work.pop_back();
    if (!actor.inWorld) continue;
    btVector3 low, high;
    actor.rigid->getAabb(low, high);
    const btScalar halfHeight = (high - low).dot(up.absolute()) * btScalar(0.5);
    const btVector3 reach(SUPPORT_REACH, SUPPORT_REACH, SUPPORT_REACH);
    found.clear();
    RestingInBox collect(found);
    broadphase_->aabbTest(low - reach, high + reach, collect);
    const btScalar height = actor.rigid->getWorldTransform().getOrigin().dot(up);
    const WakeCause cause = wakingFor_;
    wakingFor_ = WakeCause::LOAD;
    for (Actor* above : found) {
      if (!Resting(*above)) continue;
      if (above->rigid->getWorldTransform().getOrigin().dot(up) < height + ABOVE_SHARE * halfHeight) continue;
      Wake(*above);
      work.push_back(above);
    }
    wakingFor_ = cause;
  }
}

}  // namespace zorvex::physics_detail
