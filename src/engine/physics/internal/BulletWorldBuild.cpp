// Making collision objects from bodies and colliders, and putting them in
// and out of the library's world.

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/Convert.h"
#include "engine/platform/DebugLog.h"

namespace zorvex::physics_detail {
namespace {

// Sizes below this are taken as this: the library misbehaves on flat shapes.
constexpr float SMALLEST_SIZE = 0.001f;
// The swept sphere of continuous collision sits just inside the body's
// thinnest half-extent, so it never touches what the body rests against.
constexpr btScalar SWEPT_SPHERE_FRACTION = btScalar(0.9);

// Zero and negative sizes are usable input: -0.5 becomes 0.5, and 0 becomes 0.001.
float Positive(float value) { return std::max(std::fabs(value), SMALLEST_SIZE); }

// Boxes, spheres and cylinders look the same mirrored, so only the magnitude of the scale counts
// for them. Hulls and meshes must take the signed scale instead, or a mirrored object would keep
// its unmirrored shape.
Vector3 AbsScale(Vector3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

// The placement of a descendant object in its ancestor's frame, without scale.
btTransform Relative(const Transform& ancestor, const Transform& descendant) {
  // Both poses are in world space, so the inverse of the ancestor's takes its position and
  // rotation out: with no rotation, an ancestor at x = 10 and a descendant at x = 13 give x = 3.
  const btTransform a = ToBullet(ancestor.Position(), ancestor.Rotation());
  const btTransform d = ToBullet(descendant.Position(), descendant.Rotation());
  return a.inverse() * d;
}

struct Part {
  Collider* collider;
  btTransform placement;  // in the body's frame
};

// The colliders that make a body: on its object and its children, down to
// (not into) children with a body of their own; enabled, on objects that are
// active relative to the body; not triggers (those are objects of their own).
void GatherParts(const Transform& root, const Transform& t, std::vector<Part>& parts) {
  // The root's own colliders come before those of its children, and BuildBody takes friction and
  // restitution from the first part, so this order decides the body's material.
  for (Collider* collider : t.GetObject().GetComponents<Collider>())
    if (!collider->IsTrigger() && collider->Enabled()) parts.push_back({collider, Relative(root, t)});
  for (const Transform* child : t.Children()) {
    const Object& object = child->GetObject();
    // The child's own switch is asked, not whether its parents are active too: a body built while
    // its object is inactive still gets all its parts, and is complete when FollowActivity puts it
    // in the world.
    if (!object.IsActiveSelf() || object.GetComponent<Body>()) continue;
    GatherParts(root, *child, parts);
  }
}

// The scale keeps its sign here, so a mirrored object's centre moves to the other side: a centre
// at x = 1 under a scale of -2 lands at x = -2.
btTransform CenterOffset(const Collider& collider, Vector3 scale) {
  return btTransform(btQuaternion::getIdentity(), ToBullet(Scale(collider.Center(), scale)));
}

int GroupOf(const Actor& actor) {
  switch (actor.kind) {
    case ActorKind::SCENERY: return GROUP_SCENERY;
    case ActorKind::TRIGGER: return GROUP_TRIGGER;
    case ActorKind::BODY: return actor.kinematic ? GROUP_KINEMATIC : GROUP_DYNAMIC;
  }
  return GROUP_DYNAMIC;
}

// The broadphase makes a pair only if each side's mask holds the other's group, so a change here
// must be made on both sides. Kinematic bodies and triggers name each other and do pair; scenery
// names only dynamic bodies, so it never pairs with a trigger, a kinematic body or other scenery.
int MaskOf(const Actor& actor) {
  switch (actor.kind) {
    case ActorKind::SCENERY: return GROUP_DYNAMIC;
    case ActorKind::TRIGGER: return GROUP_DYNAMIC | GROUP_KINEMATIC;
    case ActorKind::BODY:
      return actor.kinematic ? GROUP_DYNAMIC | GROUP_TRIGGER
                             : GROUP_DYNAMIC | GROUP_SCENERY | GROUP_KINEMATIC | GROUP_TRIGGER;
  }
  return 0;
}

// Rotational inertia of a dynamic body's shape. A body with no shape (or a
// compound the library weighs as nothing) spins like a small ball of that mass.
btVector3 InertiaOf(const Actor& actor, float mass) {
  btVector3 inertia(0, 0, 0);
  // A triangle mesh has no inertia the library can compute, and a compound without children has
  // nothing to weigh; both go to the fallback below.
  const bool weighable = actor.shapes.root && actor.shapes.meshes.empty() &&
                         (actor.shapes.root->isConvex() || !actor.shapes.parts.empty());
  if (weighable) actor.shapes.root->calculateLocalInertia(mass, inertia);
  // Written as a negated test so that NaN is caught as well as zero. A mass of 2 then gets 0.2 on
  // each axis, which is a solid ball of radius 0.5 (2/5 of mass times radius squared).
  if (!(inertia.x() > 0 && inertia.y() > 0 && inertia.z() > 0)) {
    const btScalar i = btScalar(0.1) * mass;
    inertia = btVector3(i, i, i);
  }
  return inertia;
}

}  // namespace

// Makes the shape for one collider, or returns null when it has nothing to give, which callers
// must expect. The caller owns the result, but a mesh shape also reads arrays placed in the
// ShapeSet, so that set must live as long as the shape.
std::unique_ptr<btCollisionShape> BulletWorld::MakeShape(Collider& collider, Vector3 scale, ShapeSet& into,
                                                         bool allowMesh) {
  const ColliderShape shape = collider.Shape();
  const Vector3 s = AbsScale(scale);
  switch (shape.kind) {
    case ColliderShape::Kind::BOX: {
      // The library wants half-extents: a size of 2 under a scale of 3 gives 3.
      const Vector3 half = Scale(shape.size, s) * 0.5f;
      return std::make_unique<btBoxShape>(btVector3(Positive(half.x), Positive(half.y), Positive(half.z)));
    }
    case ColliderShape::Kind::SPHERE:
      // A sphere cannot be stretched, so the largest axis wins: radius 0.5 under scale (1, 2, 3)
      // becomes 1.5.
      return std::make_unique<btSphereShape>(Positive(shape.radius * std::max({s.x, s.y, s.z})));
    case ColliderShape::Kind::CYLINDER: {
      // The cylinder stands along its local y axis and must stay round, so the larger of the x and
      // z scales sets its radius.
      const float radius = Positive(shape.radius * std::max(s.x, s.z));
      return std::make_unique<btCylinderShape>(btVector3(radius, Positive(shape.height * s.y * 0.5f), radius));
    }
    case ColliderShape::Kind::CONVEX_HULL: {
      if (!shape.points || shape.points->empty()) {
        DebugLog::Write("ConvexHullCollider on \"" + collider.GetObject().Name() + "\" has no points");
        return nullptr;
      }
      auto hull = std::make_unique<btConvexHullShape>();
      // Passing false puts off the bounds update, which would otherwise run for each point;
      // recalcLocalAabb must therefore follow the loop.
      for (const Vector3& p : *shape.points) hull->addPoint(ToBullet(Scale(p, scale)), false);
      hull->recalcLocalAabb();
      return hull;
    }
    case ColliderShape::Kind::MESH: {
      if (!allowMesh) {
        DebugLog::Write("MeshCollider on \"" + collider.GetObject().Name() +
                        "\" is left out: a mesh cannot be part of a dynamic body");
        return nullptr;
      }
      // Whole triangles only: 7 indices make 2 triangles, and the seventh is never read.
      const size_t triangles = shape.indices ? shape.indices->size() / 3 : 0;
      if (!shape.points || shape.points->empty() || triangles == 0) {
        DebugLog::Write("MeshCollider on \"" + collider.GetObject().Name() + "\" has no triangles");
        return nullptr;
      }
      // The library's mesh keeps bare pointers into these arrays. Another mesh of the same body
      // may make the outer vector grow, but that moves the inner vectors without moving their
      // contents, so the pointers hold.
      std::vector<btScalar>& vertices = into.meshVertices.emplace_back();
      for (const Vector3& p : *shape.points) {
        const Vector3 v = Scale(p, scale);
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
      }
      std::vector<int>& indices = into.meshIndices.emplace_back();
      const int vertexCount = static_cast<int>(shape.points->size());
      for (size_t i = 0; i < triangles * 3; ++i) {
        const int index = static_cast<int>((*shape.indices)[i]);
        indices.push_back(index < vertexCount ? index : 0);  // a bad index must not read past the end
      }
      // The data pointers are taken only now that both arrays have stopped growing; a push_back
      // after this could leave them dangling.
      auto mesh = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(triangles), indices.data(),
                                                               3 * static_cast<int>(sizeof(int)), vertexCount,
                                                               vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
      auto result = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
      into.meshes.push_back(std::move(mesh));
      return result;
    }
  }
  return nullptr;
}

// Remakes the collision object from nothing. The old one leaves the world before it is destroyed,
// because the world holds a bare pointer to it, and it goes before its shapes, because it points
// to them.
void BulletWorld::Build(Actor& actor) {
  Vector3 velocity{}, angular{};
  // This looks at the mode the old object was in; the new mode is known only after BuildBody,
  // hence the second test before the velocities are put back.
  const bool keepMotion = actor.rigid && actor.kind == ActorKind::BODY && !actor.kinematic && !actor.frozen;
  if (keepMotion) {
    velocity = FromBullet(actor.rigid->getLinearVelocity());
    angular = FromBullet(actor.rigid->getAngularVelocity());
  }
  Withdraw(actor);
  actor.rigid.reset();
  actor.shapes = {};
  actor.frozen = false;
  actor.quietSteps = 0;
  actor.hasOffset = false;
  actor.offset = actor.offsetInverse = btTransform::getIdentity();
  if (actor.kind == ActorKind::BODY)
    BuildBody(actor);
  else
    BuildSingle(actor);
  actor.needsBuild = false;
  actor.needsMode = false;
  // A collider that yields no shape ends here with needsBuild already cleared, so it is not tried
  // again each step but only after its next shape change. The other passes must cope with an actor
  // that has no rigid.
  if (!actor.rigid) return;

  actor.rigid->setUserPointer(&actor);
  const btTransform pose = ObjectPose(actor);
  actor.rigid->setWorldTransform(pose);
  actor.rigid->setInterpolationWorldTransform(pose);
  // These hold the object's own placement, without the offset. Left stale, they would make the
  // next TakeBodyInput or FollowTransform take the rebuild for a move by game code.
  actor.syncedPosition = actor.object->GetTransform().Position();
  actor.syncedRotation = actor.object->GetTransform().Rotation();
  // ApplyMode has zeroed both velocities during the build, so they can only be restored after it.
  if (keepMotion && !actor.kinematic) {
    actor.rigid->setLinearVelocity(ToBullet(velocity));
    actor.rigid->setAngularVelocity(ToBullet(angular));
  }
  const Component* component = actor.body ? static_cast<const Component*>(actor.body) : actor.collider;
  if (component->Enabled() && actor.object->IsActive()) Insert(actor);
}

// Turns all the colliders of a body into one shape. No colliders, or several, give a compound, so
// even a body without any gets a rigid and can move.
void BulletWorld::BuildBody(Actor& actor) {
  Body& body = *actor.body;
  const Transform& root = actor.object->GetTransform();
  std::vector<Part> parts;
  GatherParts(root, root, parts);
  // Must be set before the shapes are made, since it decides whether meshes are allowed. A dynamic
  // body ends up with none, so the ApplyMode call at the end does not come back to Build.
  actor.kinematic = body.kinematic_;

  std::vector<std::pair<std::unique_ptr<btCollisionShape>, btTransform>> made;
  for (const Part& part : parts) {
    // Set even if no shape comes out, so that a later change to the collider still reaches this
    // body through ColliderChanged.
    part.collider->owner_ = &body;
    const Vector3 scale = part.collider->GetTransform().LossyScale();
    auto shape = MakeShape(*part.collider, scale, actor.shapes, actor.kinematic);
    if (shape) made.emplace_back(std::move(shape), part.placement * CenterOffset(*part.collider, scale));
  }

  if (made.size() == 1) {
    // One collider: the collision object is that shape itself, placed where
    // the collider is; convex bodies keep continuous collision this way.
    actor.shapes.root = std::move(made[0].first);
    actor.offset = made[0].second;
    actor.offsetInverse = actor.offset.inverse();
    actor.hasOffset = !(actor.offset == btTransform::getIdentity());
  } else {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(made.size()));
    for (auto& [shape, placement] : made) {
      // The compound only points to its children; the parts list owns them.
      compound->addChildShape(placement, shape.get());
      actor.shapes.parts.push_back(std::move(shape));
    }
    actor.shapes.root = std::move(compound);
  }

  btCollisionShape& shape = *actor.shapes.root;
  btVector3 center;
  btScalar radius;
  shape.getBoundingSphere(center, radius);
  // The sphere is widened to be centred on the origin: a centre 3 away with radius 2 gives 5.
  // MarkContactsSettled uses this as the farthest any point can be from the turning centre.
  actor.boundingRadius = static_cast<float>(radius + center.length());

  actor.inertia = InertiaOf(actor, body.mass_);
  btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, &shape, actor.inertia);
  info.m_friction = parts.empty() ? btScalar(0.5) : parts.front().collider->Friction();
  info.m_restitution = parts.empty() ? btScalar(0) : parts.front().collider->Restitution();
  actor.rigid = std::make_unique<btRigidBody>(info);
  actor.rigid->setUserPointer(&actor);
  ApplyMode(actor);
}

// Scenery and triggers have one collider each and no mass, so a mesh is allowed. Mass 0 makes the
// library treat the object as static, which is what scenery stays.
void BulletWorld::BuildSingle(Actor& actor) {
  Collider& collider = *actor.collider;
  const Vector3 scale = collider.GetTransform().LossyScale();
  actor.shapes.root = MakeShape(collider, scale, actor.shapes, true);
  if (!actor.shapes.root) return;
  actor.offset = CenterOffset(collider, scale);
  actor.offsetInverse = actor.offset.inverse();
  actor.hasOffset = !(collider.Center() == Vector3{});

  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, actor.shapes.root.get());
  info.m_friction = collider.Friction();
  info.m_restitution = collider.Restitution();
  actor.rigid = std::make_unique<btRigidBody>(info);
  if (actor.kind == ActorKind::TRIGGER) {
    // Moved by its Transform like a kinematic body, felt by nobody, and never
    // asleep, so that it notices sleeping bodies it runs into.
    actor.rigid->setCollisionFlags((actor.rigid->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                   btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
    actor.rigid->forceActivationState(DISABLE_DEACTIVATION);
  }
}

// Brings an existing collision object to the body's present mode, mass and damping without
// remaking its shape. During a build the actor is not in the world yet, so it is only set up here
// and Build inserts it.
void BulletWorld::ApplyMode(Actor& actor) {
  actor.needsMode = false;
  if (actor.kind != ActorKind::BODY || !actor.rigid) return;
  Body& body = *actor.body;
  if (!body.kinematic_ && !actor.shapes.meshes.empty()) {
    Build(actor);  // a thawed body leaves its meshes out
    return;
  }
  const bool wasInWorld = actor.inWorld;
  // The object goes out and back in because its group and mask are given on insertion. Withdraw
  // comes before the fields below change, as it still has to see whether the body was frozen.
  if (wasInWorld) Withdraw(actor);
  btRigidBody& rigid = *actor.rigid;
  actor.frozen = false;
  actor.quietSteps = 0;
  actor.kinematic = body.kinematic_;
  rigid.setDamping(body.linearDamping_, body.angularDamping_);
  if (actor.kinematic) {
    // Setting mass 0 makes the library raise the static flag, so the flag must be cleared after
    // this, not before.
    rigid.setMassProps(0, btVector3(0, 0, 0));
    rigid.setCollisionFlags((rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    rigid.setCcdMotionThreshold(0);
  } else {
    actor.inertia = InertiaOf(actor, body.mass_);
    rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setMassProps(body.mass_, actor.inertia);
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    // Forced, because the plain setter does not take a body out of DISABLE_DEACTIVATION, which is
    // the state a formerly kinematic one is in.
    rigid.forceActivationState(ACTIVE_TAG);
    rigid.setDeactivationTime(0);
    const bool convex = actor.shapes.root && actor.shapes.root->isConvex();
    if (settings_.continuousCollision && convex) {
      btVector3 low, high;
      actor.shapes.root->getAabb(btTransform::getIdentity(), low, high);
      const btVector3 half = (high - low) * btScalar(0.5);
      // A box with half-extents 1, 0.5 and 0.2 gets 0.18 for both radius and threshold. It is then
      // swept only in steps that carry it farther than 0.18, which at 0.02 seconds a step means
      // faster than 9 units a second.
      const btScalar thinnest = std::min({half.x(), half.y(), half.z()});
      rigid.setCcdSweptSphereRadius(SWEPT_SPHERE_FRACTION * thinnest);
      rigid.setCcdMotionThreshold(SWEPT_SPHERE_FRACTION * thinnest);
    } else {
      // A threshold of zero switches the sweep off; compounds end up here since they are not
      // convex.
      rigid.setCcdMotionThreshold(0);
    }
  }
  // setMassProps changes only the local inertia; this carries it over to the world-space tensor at
  // the body's present rotation.
  rigid.updateInertiaTensor();
  const btTransform pose = rigid.getWorldTransform();
  // The library takes a kinematic body's velocity from the gap between these two transforms, so
  // they are made equal to let it start at rest.
  rigid.setInterpolationWorldTransform(pose);
  if (wasInWorld) Insert(actor);
}

void BulletWorld::Insert(Actor& actor) {
  if (actor.inWorld || !actor.rigid) return;
  dynamics_->addRigidBody(actor.rigid.get(), GroupOf(actor), MaskOf(actor));
  if (actor.kind == ActorKind::BODY && actor.kinematic) actor.rigid->forceActivationState(DISABLE_DEACTIVATION);
  actor.inWorld = true;
  // WriteBack goes through the awake list alone, so a moving body missing from it would never have
  // its Transform updated.
  ListAwake(actor);
}

// Takes the object out of the library's world but keeps it, so Insert can put it back. Calling it
// for an actor that is not in the world does nothing, which lets Forget and Build call it unasked.
// The destructor passes false, since there is no point in waking neighbours that are going too.
void BulletWorld::Withdraw(Actor& actor, bool wakeNeighbours) {
  if (!actor.inWorld || !actor.rigid) return;
  if (actor.frozen) Wake(actor);
  btVector3 low, high;
  // Read before the removal, as WakeNear needs the box the object filled.
  actor.rigid->getAabb(low, high);
  dynamics_->removeRigidBody(actor.rigid.get());
  actor.inWorld = false;
  // What rested on it must not stay up in the air.
  if (wakeNeighbours && actor.kind != ActorKind::TRIGGER) WakeNear(low, high);
}

}  // namespace zorvex::physics_detail
