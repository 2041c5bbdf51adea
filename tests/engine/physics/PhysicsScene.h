/*
 * Sets up a running scene for physics tests and steps it. Each builder creates an object, places
 * it through its transform and then adds components, and those decide its role: a collider alone
 * gives fixed scenery or a trigger, a collider with a body gives a coin or a kinematic plate.
 * Tests then advance the runtime by steps or seconds and read bodies and positions back.
 */
#pragma once
// A test scene with a physics world and builders for the usual things: a
// floor, walls, coins, a pusher plate, triggers.

#include <string>

#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestRuntime.h"

namespace zorvex::testing {

inline constexpr float COIN_RADIUS = 0.45f;
inline constexpr float COIN_THICKNESS = 0.14f;

class PhysicsScene {
 public:
  explicit PhysicsScene(PhysicsSettings settings = {}) : world(PhysicsWorld::Create(*rt.scene, settings)) {}

  Scene& GetScene() { return *rt.scene; }

  // A static box whose top face is at y = top.
  Object& Floor(float top = 0.0f, Vector3 size = {20, 1, 20}, Vector3 at = {}) {
    // Only x and z of at are used, since the height comes from top: with top 0 and size.y 1 the
    // centre lies at y = -0.5.
    return Box("Floor", {at.x, top - size.y * 0.5f, at.z}, size);
  }
  Object& Box(const std::string& name, Vector3 center, Vector3 size, Vector3 euler = {}) {
    Object& box = rt.scene->CreateObject(name);
    box.GetTransform().SetPosition(center);
    box.GetTransform().SetEulerAngles(euler);
    box.AddComponent<BoxCollider>(size);
    return box;
  }
  Object& Coin(const std::string& name, Vector3 at, Vector3 euler = {}, float radius = COIN_RADIUS) {
    Object& coin = rt.scene->CreateObject(name);
    coin.GetTransform().SetPosition(at);
    coin.GetTransform().SetEulerAngles(euler);
    coin.AddComponent<Body>(1.0f);
    coin.AddComponent<CylinderCollider>(radius, COIN_THICKNESS);
    return coin;
  }
  // A kinematic box body, such as the pusher plate.
  Object& Plate(const std::string& name, Vector3 center, Vector3 size) {
    Object& plate = rt.scene->CreateObject(name);
    plate.GetTransform().SetPosition(center);
    plate.AddComponent<Body>().SetKinematic(true);
    plate.AddComponent<BoxCollider>(size);
    return plate;
  }
  Object& Trigger(const std::string& name, Vector3 center, Vector3 size) {
    Object& trigger = rt.scene->CreateObject(name);
    trigger.GetTransform().SetPosition(center);
    trigger.AddComponent<BoxCollider>(size).SetTrigger(true);
    return trigger;
  }

  static Body& BodyOf(Object& object) { return *object.GetComponent<Body>(); }
  static Vector3 PositionOf(Object& object) { return object.GetTransform().Position(); }

  void Steps(int count) { rt.RunSteps(count); }
  // Rounds to the nearest whole step, because a quotient such as 24.9999 would otherwise be cut to
  // 24 when 25 steps are meant.
  void Seconds(float seconds) { Steps(static_cast<int>(seconds / rt.runtime.PhysicsStepSeconds() + 0.5f)); }

  // Must stay declared before world: members are built in this order, and world is created from
  // rt.scene.
  TestRuntime rt;
  PhysicsWorld& world;
};

}  // namespace zorvex::testing
