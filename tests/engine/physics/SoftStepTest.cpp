// The game's own soft-step solver: what rests stays at rest where it should,
// what is pushed moves with its pusher, what strikes bounces as its material
// says, and nothing thrown hard goes through a thin surface.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "support/CaseNames.h"

namespace zorvex {
namespace {

using testing::COIN_RADIUS;
using testing::COIN_THICKNESS;
using testing::PhysicsScene;

constexpr float HALF = COIN_THICKNESS / 2;

PhysicsSettings SoftStep() {
  PhysicsSettings settings;
  settings.solver = PhysicsSettings::Solver::SOFT_STEP;
  return settings;
}

// A scene left alone for a few seconds; every listed coin must end where
// it was meant to rest (within the tolerance) and at rest.
struct Resting {
  const char* name;
  // Builds the scene and returns each coin with the height it should end at.
  std::function<std::vector<std::pair<Object*, float>>(PhysicsScene&)> build;
  float tolerance;
  float slide;  // how far a coin may end from where it started across the floor
};

void PrintTo(const Resting& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SoftStepRest : public ::testing::TestWithParam<Resting> {};

TEST_P(SoftStepRest, CoinsEndAtRestWhereTheyShould) {
  const Resting& c = GetParam();
  PhysicsScene s(SoftStep());
  const std::vector<std::pair<Object*, float>> coins = c.build(s);
  std::vector<Vector3> starts;
  for (const auto& [coin, height] : coins) starts.push_back(PhysicsScene::PositionOf(*coin));
  s.Seconds(5.0f);
  for (size_t i = 0; i < coins.size(); ++i) {
    Object& coin = *coins[i].first;
    const Vector3 at = PhysicsScene::PositionOf(coin);
    EXPECT_NEAR(at.y, coins[i].second, c.tolerance) << coin.Name();
    const float dx = at.x - starts[i].x, dz = at.z - starts[i].z;
    EXPECT_LT(std::sqrt(dx * dx + dz * dz), c.slide) << coin.Name();
    EXPECT_LT(PhysicsScene::BodyOf(coin).Velocity().Length(), 0.05f) << coin.Name();
  }
}

std::vector<std::pair<Object*, float>> Tower(PhysicsScene& s, int levels) {
  s.Floor(0.0f);
  std::vector<std::pair<Object*, float>> coins;
  for (int i = 0; i < levels; ++i) {
    const float y = HALF + static_cast<float>(i) * COIN_THICKNESS;
    Object& coin = s.Coin("Level" + std::to_string(i), {0, y + 0.001f * static_cast<float>(i), 0});
    coin.GetComponent<CylinderCollider>()->SetFriction(0.6f);
    coins.emplace_back(&coin, y);
  }
  return coins;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SoftStepRest,
    ::testing::Values(
        Resting{"DroppedCoinOnTheFloor",
                [](PhysicsScene& s) {
                  s.Floor(0.5f);
                  return std::vector<std::pair<Object*, float>>{{&s.Coin("Coin", {0, 2, 0}, {4, 30, 0}), 0.5f + HALF}};
                },
                0.01f, 0.5f},
        Resting{"TowerOfEightCoins", [](PhysicsScene& s) { return Tower(s, 8); }, 0.02f, 0.05f},
        // Friction holds a coin on a slope steeper than the sleep thresholds
        // would hide: a coin that creeps would slide off over five seconds.
        Resting{"CoinOnATenDegreeSlope",
                [](PhysicsScene& s) {
                  s.Box("Slope", {0, -0.5f, 0}, {10, 1, 10}, {10, 0, 0});
                  const float lift = HALF / std::cos(10.0f * 3.14159265f / 180.0f);
                  Object& coin = s.Coin("Coin", {0, lift + 0.002f, 0}, {10, 0, 0});
                  return std::vector<std::pair<Object*, float>>{{&coin, lift}};
                },
                0.01f, 0.02f},
        // Three by three, two by two on their gaps, one on top: each upper
        // coin lies across four below it.
        Resting{"PyramidOfThreeLayers",
                [](PhysicsScene& s) {
                  s.Floor(0.0f);
                  std::vector<std::pair<Object*, float>> coins;
                  for (int layer = 0; layer < 3; ++layer) {
                    const int across = 3 - layer;
                    const float first = -0.5f * static_cast<float>(across - 1);
                    const float y = HALF + static_cast<float>(layer) * COIN_THICKNESS;
                    for (int i = 0; i < across * across; ++i) {
                      const float x = first + static_cast<float>(i % across);
                      const float z = first + static_cast<float>(i / across);
                      Object& coin = s.Coin("C" + std::to_string(layer) + "_" + std::to_string(i),
                                            {x, y + 0.002f * static_cast<float>(layer), z});
                      coins.emplace_back(&coin, y);
                    }
                  }
                  return coins;
                },
                0.02f, 0.1f}));

TEST(SoftStep, PlatePushesACoinAtItsOwnSpeedWithoutSinkingIn) {
  PhysicsScene s(SoftStep());
  s.Floor(0.0f);
  Object& coin = s.Coin("Coin", {0, HALF, 1.0f});
  Object& plate = s.Plate("Plate", {0, 0.25f, 0.0f}, {4, 0.5f, 0.5f});
  s.Seconds(1.0f);
  const float speed = 1.0f;
  const float step = s.rt.runtime.PhysicsStepSeconds();
  float plateZ = 0.0f;
  float fastest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    plateZ += speed * step;
    PhysicsScene::BodyOf(plate).MovePosition({0, 0.25f, plateZ});
    s.Steps(1);
    EXPECT_GE(PhysicsScene::PositionOf(coin).z - COIN_RADIUS, plateZ + 0.25f - 0.02f) << "inside the plate at " << i;
    if (i > 50) fastest = std::max(fastest, PhysicsScene::BodyOf(coin).Velocity().z);
  }
  EXPECT_NEAR(fastest, speed, 0.15f);
  EXPECT_NEAR(PhysicsScene::PositionOf(coin).z, 1.0f + 2.0f - 0.3f, 0.1f);
  EXPECT_NEAR(PhysicsScene::PositionOf(coin).y, HALF, 0.01f);
}

// A ball dropped from one unit up: its first bounce rises by about the square
// of the restitution; with none it stays down.
struct Bounce {
  const char* name;
  float restitution;
  float lowest, highest;  // of the first bounce's top, over the floor
};

void PrintTo(const Bounce& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SoftStepBounce : public ::testing::TestWithParam<Bounce> {};

TEST_P(SoftStepBounce, FirstBounceRisesAsTheMaterialSays) {
  const Bounce& c = GetParam();
  PhysicsScene s(SoftStep());
  s.Floor(0.0f).GetComponent<BoxCollider>()->SetRestitution(1.0f);
  const float radius = 0.2f;
  Object& ball = s.GetScene().CreateObject("Ball");
  ball.GetTransform().SetPosition({0, 1.0f + radius, 0});
  ball.AddComponent<Body>(1.0f);
  ball.AddComponent<SphereCollider>(radius).SetRestitution(c.restitution);
  bool struck = false;
  float top = 0.0f;
  for (int i = 0; i < 150; ++i) {
    s.Steps(1);
    const float height = PhysicsScene::PositionOf(ball).y - radius;
    if (PhysicsScene::BodyOf(ball).Velocity().y > 0.0f) struck = true;
    if (struck) top = std::max(top, height);
  }
  EXPECT_GE(top, c.lowest);
  EXPECT_LE(top, c.highest);
}

INSTANTIATE_TEST_SUITE_P(Materials, SoftStepBounce,
                         ::testing::Values(Bounce{"Lively", 0.8f, 0.5f, 0.75f}, Bounce{"Dead", 0.0f, 0.0f, 0.02f}));

// Thin coins thrown hard stop at thin surfaces: the library's continuous
// collision works on the solver's motion.
TEST(SoftStep, ThrownCoinsStopAtAThinFloorAndAThinWall) {
  const float thin = 0.05f;
  {
    PhysicsScene s(SoftStep());
    s.Box("ThinFloor", {0, -thin / 2, 0}, {6, thin, 6});
    Object& coin = s.Coin("Thrown", {0, 2, 0}, {90, 0, 0});
    PhysicsScene::BodyOf(coin).SetVelocity({0, -25, 0});
    for (int i = 0; i < 50; ++i) {
      s.Steps(1);
      ASSERT_GT(PhysicsScene::PositionOf(coin).y, 0.0f) << "through the floor at step " << i;
    }
  }
  {
    PhysicsScene s(SoftStep());
    s.Floor(-3.0f);
    s.Box("Wall", {2 + thin / 2, 0, 0}, {thin, 6, 6});
    Object& coin = s.Coin("Thrown", {0, 0, 0}, {0, 0, 90});
    PhysicsScene::BodyOf(coin).SetVelocity({25, 0, 0});
    for (int i = 0; i < 50; ++i) {
      s.Steps(1);
      ASSERT_LT(PhysicsScene::PositionOf(coin).x, 2.0f) << "through the wall at step " << i;
    }
  }
}

}  // namespace
}  // namespace zorvex
