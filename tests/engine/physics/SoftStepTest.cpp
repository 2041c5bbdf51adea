// The game's own soft-step solver: what rests stays at rest where it should,
// what is pushed moves with its pusher, what strikes bounces as its material
// says, and nothing thrown hard goes through a thin surface.

#include <gtest/gtest.h>

#include <algorithm>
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

// The plate's forward stroke against a line of coins lying on the deck, with
// the table's gravity and materials: the push goes down the whole line, each
// coin moving with the one behind it once their gap has closed; none is
// kicked ahead at twice the plate's speed (the library's solver reaches 1.4
// times it), and the line does not break sideways. (Carried line contacts
// once threw the middle of such a line two units ahead at nearly four times
// the plate's speed, or three units to the side.)
struct Line {
  const char* name;
  int coins;
};

void PrintTo(const Line& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SoftStepPushedLine : public ::testing::TestWithParam<Line> {};

TEST_P(SoftStepPushedLine, EveryCoinGoesForwardWithThePlate) {
  const Line& c = GetParam();
  PhysicsSettings settings = SoftStep();
  settings.gravity = {0, -30, 0};
  PhysicsScene s(settings);
  s.Floor(0.0f, {20, 1, 30}).GetComponent<BoxCollider>()->SetFriction(0.2f);
  // The table's plate: its face swings from z = 0.5 to -0.5 and back on a
  // 4-second sine; this is its forward half.
  const float halfDepth = 6.25f, height = 1.1f;
  auto face = [](float t) { return 0.5f * std::cos(3.14159265f * t / 2.0f); };
  Object& plate = s.Plate("Plate", {0, height / 2 + 0.01f, face(0) + halfDepth}, {12.5f, height, 2 * halfDepth});
  plate.GetComponent<BoxCollider>()->SetFriction(0.3f);
  const float gap = 0.04f;
  std::vector<Object*> line;
  for (int k = 0; k < c.coins; ++k) {
    const float z = face(0) - COIN_RADIUS - gap / 2 - static_cast<float>(k) * (2 * COIN_RADIUS + gap);
    Object& coin = s.Coin("Coin" + std::to_string(k), {0, HALF, z});
    coin.GetComponent<CylinderCollider>()->SetFriction(0.35f);
    coin.GetComponent<CylinderCollider>()->SetRestitution(0.05f);
    line.push_back(&coin);
  }
  s.Seconds(0.5f);
  std::vector<float> starts;
  for (Object* coin : line) starts.push_back(PhysicsScene::PositionOf(*coin).z);
  const float step = s.rt.runtime.PhysicsStepSeconds();
  const float plateTop = 0.5f * 3.14159265f / 2.0f;  // the plate's top speed
  float fastest = 0.0f, widest = 0.0f;
  for (int i = 1; i <= static_cast<int>(2.0f / step + 0.5f); ++i) {
    PhysicsScene::BodyOf(plate).MovePosition({0, height / 2 + 0.01f, face(static_cast<float>(i) * step) + halfDepth});
    s.Steps(1);
    for (Object* coin : line) {
      fastest = std::max(fastest, PhysicsScene::BodyOf(*coin).Velocity().Length());
      widest = std::max(widest, std::fabs(PhysicsScene::PositionOf(*coin).x));
    }
  }
  s.Seconds(1.0f);
  EXPECT_LT(fastest, 2.0f * plateTop);
  EXPECT_LT(widest, 0.2f);
  for (int k = 0; k < c.coins; ++k) {
    // The stroke less the gaps closed ahead of the plate.
    const float pushed = 1.0f - gap / 2 - gap * static_cast<float>(k);
    const float moved = starts[static_cast<size_t>(k)] - PhysicsScene::PositionOf(*line[static_cast<size_t>(k)]).z;
    EXPECT_GT(moved, 0.9f * pushed) << line[static_cast<size_t>(k)]->Name();
    EXPECT_LT(moved, pushed + 0.1f) << line[static_cast<size_t>(k)]->Name();
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, SoftStepPushedLine,
                         ::testing::Values(Line{"SixCoins", 6}, Line{"EightCoins", 8}));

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


// A coin driven into another: continuous collision stops its move at the
// other coin, and a coin stopped so must not keep the speed it was stopped
// with, or it hangs there, gathering gravity's speed step after step, and
// flies off when the two part. Both fall to the floor, never faster than
// their fall could make them. The first case is a meeting seen over the
// table, to the bit (the table's coins, gravity and step).
struct Meeting {
  const char* name;
  Vector3 movingAt;
  Quaternion movingTurn;
  Vector3 movingVelocity;  // units per second
  Vector3 otherAt;
  Quaternion otherTurn;
  Vector3 otherVelocity;
  Vector3 otherSpin;  // radians per second
};

void PrintTo(const Meeting& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SoftStepCoinsMeet : public ::testing::TestWithParam<Meeting> {};

TEST_P(SoftStepCoinsMeet, BothFallToTheFloorAtFallingSpeeds) {
  const Meeting& c = GetParam();
  const float gravity = 30.0f;
  PhysicsSettings settings = SoftStep();
  settings.gravity = {0, -gravity, 0};
  PhysicsScene s(settings);
  s.Floor(0.0f, {80, 1, 80});
  Object& moving = s.Coin("Moving", c.movingAt);
  Object& other = s.Coin("Other", c.otherAt);
  for (Object* coin : {&moving, &other}) {
    coin->GetComponent<CylinderCollider>()->SetFriction(0.35f);
    coin->GetComponent<CylinderCollider>()->SetRestitution(0.05f);
  }
  moving.GetTransform().SetRotation(c.movingTurn);
  other.GetTransform().SetRotation(c.otherTurn);
  PhysicsScene::BodyOf(moving).SetVelocity(c.movingVelocity);
  PhysicsScene::BodyOf(other).SetVelocity(c.otherVelocity);
  PhysicsScene::BodyOf(other).SetAngularVelocity(c.otherSpin);
  // The fastest a coin may go: its start and its whole fall, with room.
  const float start = std::max(c.movingVelocity.Length(), c.otherVelocity.Length());
  const float top = std::max(c.movingAt.y, c.otherAt.y);
  const float fastest = 1.2f * std::sqrt(start * start + 2.0f * gravity * top);
  for (int i = 0; i < 100; ++i) {
    s.Steps(1);
    for (Object* coin : {&moving, &other})
      ASSERT_LT(PhysicsScene::BodyOf(*coin).Velocity().Length(), fastest) << coin->Name() << " at step " << i;
  }
  for (Object* coin : {&moving, &other}) EXPECT_LT(PhysicsScene::PositionOf(*coin).y, 0.5f) << coin->Name();
}

INSTANTIATE_TEST_SUITE_P(
    Meetings, SoftStepCoinsMeet,
    ::testing::Values(
        Meeting{"ThrownIntoATumblingCoin",
                {-0x1.8e0618p+1f, 0x1.dc28e4p+2f, 0x1p+4f},
                {0.0f, 0x1.d0393cp-3f, 0.0f, 0x1.f2ac5cp-1f},
                {0.0f, 0x1.333296p+0f, -0x1.9p+4f},
                {-0x1.dfeebap+1f, 0x1.09ff62p+3f, 0x1.ead824p+3f},
                {0x1.f4d0dap-3f, 0x1.2b2b88p-1f, 0x1.a1dccep-3f, 0x1.7e2afp-1f},
                {0x1.5279d8p+2f, -0x1.da7d7ep+3f, 0x1.c47c16p+0f},
                {0x1.239fdp+0f, 0x1.696376p+3f, 0x1.633728p+1f}},
        // Tilted and already inside the other: without the stop it hung for
        // the whole two seconds and reached 65 units per second.
        Meeting{"TiltedCoinDrivenIntoALyingOne",
                {0.2f, 2.02f, 0.1f},
                Quaternion::Euler({30, 0, 20}),
                {5, -5, -20},
                {0, 2, 0},
                {},
                {},
                {}}));

}  // namespace
}  // namespace zorvex
