/*
 * Runs small physics scenes under the given settings and judges them purely from where the coins'
 * centres are. Each scene gets its own runtime, and its physics world is created before any box or
 * coin is added. Frames last exactly one physics step; the throws are examined after each frame,
 * the tower only once its run is over.
 */
#include "QualityChecks.h"

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Random.h"

namespace zorvex::bench {
namespace {

Object& AddBox(Scene& scene, const char* name, Vector3 center, Vector3 size) {
  Object& box = scene.CreateObject(name);
  box.GetTransform().SetPosition(center);
  box.AddComponent<BoxCollider>(size);
  return box;
}

}  // namespace

// The three kinds run one after another in separate scenes: 0 at the floor, 1 at lying coins, 2 at
// the wall. 13 + 13 + 14 throws make the forty.
int ThrownThrough(const PhysicsSettings& settings) {
  int through = 0;
  for (int kind = 0; kind < 3; ++kind) {
    Runtime runtime;
    Scene& scene = runtime.StartEmptyScene("Throws");
    PhysicsWorld::Create(scene, settings);
    // Half the thickness below zero puts the top surface at y = 0, the height the kind 0 test
    // compares with.
    AddBox(scene, "Floor", {0, -0.05f, 0}, {20, 0.1f, 20});
    if (kind == 2) AddBox(scene, "ThinWall", {3.025f, 1.5f, 0}, {0.05f, 3, 20});
    // Reseeding per kind gives every settings object the same tilts and offsets, so counts can be
    // compared.
    Random::Seed(7 + kind);
    std::vector<Object*> thrown;
    std::vector<Object*> targets;
    const int count = kind == 2 ? 14 : 13;
    for (int i = 0; i < count; ++i) {
      // Neighbours sit 1.1 apart, more than a coin's 0.9 diameter, so they start clear of each
      // other.
      const float z = -7.0f + static_cast<float>(i) * 1.1f;
      if (kind == 1) {
        Object& lying = scene.CreateObject("Lying");
        lying.GetTransform().SetPosition({0, QUALITY_COIN_THICKNESS / 2, z});
        lying.AddComponent<Body>();
        lying.AddComponent<CylinderCollider>(QUALITY_COIN_RADIUS, QUALITY_COIN_THICKNESS);
        targets.push_back(&lying);
      }
      Object& coin = scene.CreateObject("Thrown");
      const Vector3 tilt{Random::Range(0.0f, 90.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 90.0f)};
      coin.GetTransform().SetPosition(kind == 2 ? Vector3{0, 1.0f, z} : Vector3{Random::Range(-0.1f, 0.1f), 2.0f, z});
      coin.GetTransform().SetEulerAngles(tilt);
      coin.AddComponent<Body>().SetVelocity(kind == 2 ? Vector3{25, 0, 0} : Vector3{0, -25, 0});
      coin.AddComponent<CylinderCollider>(QUALITY_COIN_RADIUS, QUALITY_COIN_THICKNESS);
      thrown.push_back(&coin);
    }
    // A set, because a coin that stays beyond is seen again on later steps but must count once;
    // one that comes back still counts.
    std::set<const Object*> passed;
    for (int step = 0; step < 60; ++step) {
      runtime.RunFrame(runtime.PhysicsStepSeconds());
      for (size_t i = 0; i < thrown.size(); ++i) {
        const Vector3 p = thrown[i]->GetTransform().Position();
        bool beyond = false;
        if (kind == 0) beyond = p.y < 0.0f;
        if (kind == 2) beyond = p.x > 3.0f;
        if (kind == 1) {
          const Vector3 target = targets[i]->GetTransform().Position();
          const float dx = p.x - target.x, dz = p.z - target.z;
          // The distance check keeps out coins that merely slid off and landed beside their
          // target.
          beyond = p.y < target.y && dx * dx + dz * dz < QUALITY_COIN_RADIUS * QUALITY_COIN_RADIUS;
        }
        if (beyond) passed.insert(thrown[i]);
      }
    }
    through += static_cast<int>(passed.size());
  }
  return through;
}

bool TowerStands(const PhysicsSettings& settings, float* topLean) {
  Runtime runtime;
  Scene& scene = runtime.StartEmptyScene("Tower");
  PhysicsWorld::Create(scene, settings);
  AddBox(scene, "Floor", {0, -0.5f, 0}, {10, 1, 10});
  std::vector<Object*> tower;
  for (int i = 0; i < 8; ++i) {
    Object& coin = scene.CreateObject("Level");
    // Coins start 0.001 apart, so the top one begins at 1.057 and settles towards 1.05, well
    // within the 0.03 height tolerance.
    coin.GetTransform().SetPosition({0, QUALITY_COIN_THICKNESS / 2 + static_cast<float>(i) * (QUALITY_COIN_THICKNESS + 0.001f), 0});
    coin.AddComponent<Body>();
    coin.AddComponent<CylinderCollider>(QUALITY_COIN_RADIUS, QUALITY_COIN_THICKNESS).SetFriction(QUALITY_COIN_FRICTION);
    tower.push_back(&coin);
  }
  for (int step = 0; step < static_cast<int>(5.0f / runtime.PhysicsStepSeconds()); ++step)
    runtime.RunFrame(runtime.PhysicsStepSeconds());
  bool standing = true;
  Vector3 below{0, -QUALITY_COIN_THICKNESS / 2, 0};
  for (int i = 0; i < 8; ++i) {
    const Vector3 p = tower[i]->GetTransform().Position();
    const float shift = std::sqrt((p.x - below.x) * (p.x - below.x) + (p.z - below.z) * (p.z - below.z));
    const float expectedY = QUALITY_COIN_THICKNESS / 2 + static_cast<float>(i) * QUALITY_COIN_THICKNESS;
    // Shift is measured against the coin below, limited to 0.225; the bottom coin has none, so
    // only its height is judged.
    if (std::fabs(p.y - expectedY) > 0.03f || (i > 0 && shift > QUALITY_COIN_RADIUS / 2)) standing = false;
    below = p;
  }
  // Lean is written whether or not the tower stood, so topLean must point to a float.
  const Vector3 top = tower.back()->GetTransform().Position();
  *topLean = std::sqrt(top.x * top.x + top.z * top.z);
  return standing;
}

}  // namespace zorvex::bench
