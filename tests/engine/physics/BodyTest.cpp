// Bodies: resting, pushing, the freeze switch, continuous collision, removal.

#include <gtest/gtest.h>

#include <cmath>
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

TEST(Body, DroppedCoinComesToRestFlatOnTheFloor) {
  PhysicsScene s;
  s.Floor(0.5f);
  Object& coin = s.Coin("Coin", {0, 2, 0}, {4, 30, 0});
  s.Seconds(2.0f);
  const Vector3 at = PhysicsScene::PositionOf(coin);
  EXPECT_NEAR(at.y, 0.5f + HALF, 0.01f);
  EXPECT_LT(AngleBetween(Quaternion::Euler(0, coin.GetTransform().EulerAngles().y, 0), coin.GetTransform().Rotation()),
            1.0f);
  EXPECT_LT(PhysicsScene::BodyOf(coin).Velocity().Length(), 0.05f);
}

TEST(Body, PlatePushesASleepingCoinAtItsOwnSpeed) {
  PhysicsScene s;
  s.Floor(0.0f);
  Object& coin = s.Coin("Coin", {0, HALF, 1.0f});
  // Plate front face at z = 0.5 - 0.25 = 0.25... it starts 0.3 behind the coin's rim.
  Object& plate = s.Plate("Plate", {0, 0.25f, 0.0f}, {4, 0.5f, 0.5f});
  s.Seconds(1.5f);
  ASSERT_TRUE(PhysicsScene::BodyOf(coin).IsSleeping());

  const float speed = 1.0f;
  const float step = s.rt.runtime.PhysicsStepSeconds();
  float plateZ = 0.0f;
  float fastest = 0.0f;
  for (int i = 0; i < 100; ++i) {  // two seconds at one unit per second
    plateZ += speed * step;
    PhysicsScene::BodyOf(plate).MovePosition({0, 0.25f, plateZ});
    s.Steps(1);
    const float front = plateZ + 0.25f;
    EXPECT_GE(PhysicsScene::PositionOf(coin).z - COIN_RADIUS, front - 0.02f) << "coin inside the plate at step " << i;
    if (i > 50) fastest = std::max(fastest, PhysicsScene::BodyOf(coin).Velocity().z);
  }
  EXPECT_NEAR(PhysicsScene::BodyOf(plate).Velocity().z, speed, 1e-3f);
  EXPECT_NEAR(fastest, speed, 0.15f);
  // Pushed for 2 - 0.3 units of the plate's travel.
  EXPECT_NEAR(PhysicsScene::PositionOf(coin).z, 1.0f + 2.0f - 0.3f, 0.1f);
}

// The freeze switch, thrown while the coin rests (and sleeps) or while it
// slides down a slope. Frozen, it stays put with its support gone and a coin
// falling on it; thawed, it falls.
struct FreezeCase {
  const char* name;
  bool onSlope;
};

void PrintTo(const FreezeCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class FreezeSwitch : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(FreezeSwitch, HoldsTheCoinWhereItIsAndReleasesIt) {
  PhysicsScene s;
  Object& ground = GetParam().onSlope ? s.Box("Slope", {0, 0, 0}, {10, 1, 10}, {20, 0, 0}) : s.Floor(0.0f);
  ground.GetComponent<BoxCollider>()->SetFriction(0.05f);
  Object& coin = s.Coin("Coin", {0, GetParam().onSlope ? 0.8f : HALF + 0.01f, 0}, {GetParam().onSlope ? 20.0f : 0, 0, 0});
  s.Seconds(GetParam().onSlope ? 0.5f : 1.5f);
  Body& body = PhysicsScene::BodyOf(coin);
  ASSERT_EQ(body.IsSleeping(), !GetParam().onSlope);
  if (GetParam().onSlope) {
    ASSERT_GT(body.Velocity().Length(), 0.3f) << "should be sliding";
  }

  body.SetKinematic(true);
  s.Steps(1);
  const Vector3 frozenAt = PhysicsScene::PositionOf(coin);
  const Quaternion frozenTurn = coin.GetTransform().Rotation();
  ground.GetTransform().SetPosition({0, -50, 0});  // its support goes
  s.Coin("Falling", PhysicsScene::PositionOf(coin) + Vector3{0, 1, 0});
  s.Seconds(1.0f);
  EXPECT_EQ(PhysicsScene::PositionOf(coin), frozenAt);
  EXPECT_EQ(coin.GetTransform().Rotation(), frozenTurn);
  EXPECT_EQ(body.Velocity(), Vector3{});

  body.SetKinematic(false);
  s.Seconds(0.5f);
  EXPECT_LT(PhysicsScene::PositionOf(coin).y, frozenAt.y - 0.5f);
}

INSTANTIATE_TEST_SUITE_P(States, FreezeSwitch,
                         ::testing::Values(FreezeCase{"Resting", false}, FreezeCase{"Sliding", true}));

// A coin thrown at 25 units per second moves half a unit per step, several
// times its thickness. It must stop at a thin wall, a thin floor or a lying
// coin; without continuous collision the same throw goes through, which shows
// that each case is a real tunnelling case.
struct Throw {
  const char* name;
  Vector3 from;
  Vector3 euler;
  Vector3 velocity;
  bool continuous;
  bool throughExpected;
};

void PrintTo(const Throw& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class FastCoin : public ::testing::TestWithParam<Throw> {};

// The obstacle's near side is where the coin comes from: for the wall x < 2,
// for the floor and the lying coin y > 0.
bool Through(const Throw& t, Vector3 at) { return t.velocity.x > 0 ? at.x > 2.0f : at.y < 0.0f; }

TEST_P(FastCoin, StopsAtThinObstacle) {
  const Throw& t = GetParam();
  PhysicsSettings settings;
  if (!t.continuous) settings = PhysicsSettings::Plain();
  PhysicsScene s(settings);
  const float thin = 0.05f;
  if (t.velocity.x > 0) {
    s.Floor(-3.0f);
    s.Box("Wall", {2 + thin / 2, 0, 0}, {thin, 6, 6});
  } else {
    s.Box("ThinFloor", {0, -thin / 2, 0}, {6, thin, 6});
    if (std::string(t.name).find("Coin") != std::string::npos) {
      Object& lying = s.Coin("Lying", {0, HALF, 0});
      PhysicsScene::BodyOf(lying).SetKinematic(true);  // nailed down, so only the thrown coin matters
    }
  }
  Object& coin = s.Coin("Thrown", t.from, t.euler);
  PhysicsScene::BodyOf(coin).SetVelocity(t.velocity);
  bool through = false;
  for (int i = 0; i < 50; ++i) {
    s.Steps(1);
    through = through || Through(t, PhysicsScene::PositionOf(coin));
  }
  EXPECT_EQ(through, t.throughExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, FastCoin,
    ::testing::Values(Throw{"FlatAtWall", {0, 0, 0}, {0, 0, 0}, {25, 0, 0}, true, false},
                      Throw{"OnEdgeAtWall", {0, 0, 0}, {90, 0, 0}, {25, 0, 0}, true, false},
                      Throw{"FaceFirstAtWall", {0, 0, 0}, {0, 0, 90}, {25, 0, 0}, true, false},
                      Throw{"FlatOntoFloor", {0, 2, 0}, {0, 0, 0}, {0, -25, 0}, true, false},
                      Throw{"EdgeOntoFloor", {0, 2, 0}, {90, 0, 0}, {0, -25, 0}, true, false},
                      Throw{"FlatOntoLyingCoin", {0, 2, 0}, {0, 0, 0}, {0, -25, 0}, true, false},
                      Throw{"EdgeOntoLyingCoin", {0, 2, 0}, {0, 0, 90}, {0, -25, 0}, true, false},
                      Throw{"FlatOntoFloorWithoutContinuous", {0, 2, 0}, {0, 0, 0}, {0, -25, 0}, false, true},
                      Throw{"FaceFirstAtWallWithoutContinuous", {0, 0, 0}, {0, 0, 90}, {25, 0, 0}, false, true}));

// Taking the lower coin of two away, by any of the ways game code has, drops
// the upper one onto the floor.
struct Removal {
  const char* name;
  void (*apply)(Scene& scene, Object& lower);
};

void PrintTo(const Removal& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SupportGoes : public ::testing::TestWithParam<Removal> {};

TEST_P(SupportGoes, UpperCoinFallsToTheFloor) {
  PhysicsScene s;
  s.Floor(0.0f);
  Object& lower = s.Coin("Lower", {0, HALF, 0});
  Object& upper = s.Coin("Upper", {0, 3 * HALF + 0.005f, 0});
  s.Seconds(1.5f);
  ASSERT_NEAR(PhysicsScene::PositionOf(upper).y, 3 * HALF, 0.01f);
  ASSERT_TRUE(PhysicsScene::BodyOf(upper).IsSleeping());
  GetParam().apply(s.GetScene(), lower);
  s.Seconds(1.0f);
  EXPECT_NEAR(PhysicsScene::PositionOf(upper).y, HALF, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SupportGoes,
    ::testing::Values(Removal{"Removed", [](Scene& scene, Object& lower) { scene.Remove(lower); }},
                      Removal{"Deactivated", [](Scene&, Object& lower) { lower.SetActive(false); }},
                      Removal{"BodyDisabled",
                              [](Scene&, Object& lower) {
                                lower.GetComponent<Body>()->SetEnabled(false);
                              }},
                      Removal{"MovedAway",
                              [](Scene&, Object& lower) { lower.GetTransform().SetPosition({5, HALF, 0}); }}));

TEST(Body, ChildCollidersMakeOneBody) {
  PhysicsScene s;
  s.Floor(0.0f);
  // A bar resting on two feet that hang below it on child objects.
  Object& bar = s.GetScene().CreateObject("Bar");
  bar.GetTransform().SetPosition({0, 2, 0});
  bar.AddComponent<Body>(2.0f);
  bar.AddComponent<BoxCollider>(Vector3{3, 0.2f, 0.5f});
  for (float x : {-1.2f, 1.2f}) {
    Object& foot = s.GetScene().CreateObject("Foot", &bar);
    foot.GetTransform().SetLocalPosition({x, -0.5f, 0});
    foot.AddComponent<BoxCollider>(Vector3{0.3f, 0.8f, 0.3f});
  }
  s.Seconds(2.0f);
  // Feet 0.8 tall centred 0.5 below the bar: the bar's centre rests 0.9 up, level.
  EXPECT_NEAR(PhysicsScene::PositionOf(bar).y, 0.9f, 0.01f);
  EXPECT_LT(AngleBetween(bar.GetTransform().Rotation(), Quaternion::Identity()), 1.0f);
  EXPECT_NEAR(bar.GetTransform().Children()[0]->Position().y, 0.4f, 0.01f);
}

}  // namespace
}  // namespace zorvex
