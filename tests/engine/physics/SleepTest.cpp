// Our own sleeping: quiet coins leave the simulation, still hold what rests on
// them, and wake when something comes at them, with what rests on them.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "support/CaseNames.h"

namespace zorvex {
namespace {

using testing::COIN_THICKNESS;
using testing::PhysicsScene;

// Centre height of a coin lying flat on a floor at y = 0, which is 0.07.
constexpr float HALF = COIN_THICKNESS / 2;

TEST(Sleep, DroppedCoinWakesWhatItHitsOnlyAndRestsOnIt) {
  PhysicsScene s;
  s.Floor(0.0f);
  std::vector<Object*> row;
  // Centres 1.0 apart with a radius of 0.45 leave gaps of 0.1, so the coins don't touch and waking
  // can't pass along the row by contact.
  for (int i = 0; i < 10; ++i) row.push_back(&s.Coin("Coin" + std::to_string(i), {i * 1.0f, HALF, 0}));
  s.Seconds(2.0f);
  ASSERT_EQ(s.world.Stats().sleepingBodies, 10);

  Object& dropped = s.Coin("Dropped", {0.1f, 1.0f, 0});
  // Gathered over every step, since a coin that woke may be asleep again by the end of the loop.
  bool firstWoke = false;
  bool lastWoke = false;
  for (int i = 0; i < 100; ++i) {
    s.Steps(1);
    firstWoke = firstWoke || !PhysicsScene::BodyOf(*row.front()).IsSleeping();
    lastWoke = lastWoke || !PhysicsScene::BodyOf(*row.back()).IsSleeping();
  }
  EXPECT_TRUE(firstWoke);
  EXPECT_FALSE(lastWoke);
  // One whole coin lies below the dropped one: 0.14 + 0.07 = 0.21.
  EXPECT_NEAR(PhysicsScene::PositionOf(dropped).y, 3 * HALF, 0.01f);
  EXPECT_NEAR(PhysicsScene::PositionOf(*row.front()).y, HALF, 0.01f);
}

TEST(Sleep, WakingSpreadsUpATowerWhenItsFloorGoes) {
  PhysicsScene s;
  Object& floor = s.Floor(0.0f);
  std::vector<Object*> tower;
  // Each level starts 0.002 clear of the one below, so no coins overlap at the start. The top one
  // begins at 0.496 and settles towards 7 * HALF = 0.49.
  for (int i = 0; i < 4; ++i) tower.push_back(&s.Coin("Level" + std::to_string(i), {0, HALF + i * (COIN_THICKNESS + 0.002f), 0}));
  s.Seconds(3.0f);
  ASSERT_EQ(s.world.Stats().sleepingBodies, 4);
  const float topBefore = PhysicsScene::PositionOf(*tower.back()).y;
  ASSERT_NEAR(topBefore, 7 * HALF, 0.01f);

  // Nothing strikes the coins here; they lose their support. In half a second at 9.81 a free fall
  // covers about 1.2, which takes the top coin from 0.49 to below -0.5, still well above the
  // lowered floor.
  floor.GetTransform().SetPosition(floor.GetTransform().Position() - Vector3{0, 3, 0});
  s.Seconds(0.5f);
  for (Object* coin : tower) EXPECT_LT(PhysicsScene::PositionOf(*coin).y, -0.5f) << coin->Name() << " stayed up";
}

TEST(Sleep, ExtraGravityWakesSleepingCoins) {
  PhysicsScene s;
  // With little friction the sideways pull of 5 set below can slide the coin once it is awake.
  s.Floor(0.0f).GetComponent<BoxCollider>()->SetFriction(0.05f);
  Object& coin = s.Coin("Coin", {0, HALF, 0});
  s.Seconds(1.5f);
  ASSERT_TRUE(PhysicsScene::BodyOf(coin).IsSleeping());
  s.world.SetGravity({-5, -9.81f, 0});
  s.Seconds(0.5f);
  EXPECT_LT(PhysicsScene::PositionOf(coin).x, -0.2f);
}

// A body put back where it had come to rest sleeps from its first step, and
// still wakes as any sleeper does when something comes at it.
TEST(Sleep, ABodyAskedToSleepRestsAtOnceAndWakesWhenHit) {
  PhysicsScene s;
  s.Floor(0.0f);
  Object& resting = s.Coin("Resting", {0, HALF, 0});
  Object& other = s.Coin("Other", {3, HALF, 0});
  // Only this coin is asked; the other, equally at rest on the floor, shows that one step is too
  // short to fall asleep unasked.
  PhysicsScene::BodyOf(resting).Sleep();
  s.Steps(1);
  EXPECT_TRUE(PhysicsScene::BodyOf(resting).IsSleeping());
  EXPECT_FALSE(PhysicsScene::BodyOf(other).IsSleeping()) << "only the one asked";

  Object& dropped = s.Coin("Dropped", {0.1f, 1.0f, 0});
  bool woke = false;
  for (int i = 0; i < 60; ++i) {
    s.Steps(1);
    woke = woke || !PhysicsScene::BodyOf(resting).IsSleeping();
  }
  EXPECT_TRUE(woke);
  EXPECT_NEAR(PhysicsScene::PositionOf(dropped).y, 3 * HALF, 0.01f) << "it carries what lands on it";
}

TEST(Sleep, APushInTheSameStepWinsOverSleep) {
  PhysicsScene s;
  s.Floor(0.0f).GetComponent<BoxCollider>()->SetFriction(0.05f);
  Object& coin = s.Coin("Coin", {0, HALF, 0});
  PhysicsScene::BodyOf(coin).Sleep();
  // The order matters: the push comes after the request to sleep and has to cancel it before the
  // next step.
  PhysicsScene::BodyOf(coin).SetVelocity({2, 0, 0});
  s.Steps(10);
  EXPECT_GT(PhysicsScene::PositionOf(coin).x, 0.2f);
}

// Game code that pushes or wakes a sleeping coin wakes what lies on it too:
// left frozen, the coin on top would hang in the air where the one under it
// had been.
struct Nudge {
  const char* name;
  std::function<void(Body&)> apply;
};

void PrintTo(const Nudge& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SleepingStackNudged : public ::testing::TestWithParam<Nudge> {};

TEST_P(SleepingStackNudged, WakesTheCoinOnTopToo) {
  PhysicsScene s;
  s.Floor(0.0f).GetComponent<BoxCollider>()->SetFriction(0.05f);
  Object& under = s.Coin("Under", {0, HALF, 0});
  Object& top = s.Coin("Top", {0, 3 * HALF + 0.002f, 0});
  s.Seconds(2.0f);
  ASSERT_TRUE(PhysicsScene::BodyOf(under).IsSleeping());
  ASSERT_TRUE(PhysicsScene::BodyOf(top).IsSleeping());

  GetParam().apply(PhysicsScene::BodyOf(under));
  s.Steps(1);
  EXPECT_FALSE(PhysicsScene::BodyOf(top).IsSleeping()) << "the coin on top stayed frozen";
}

INSTANTIATE_TEST_SUITE_P(
    GameCode, SleepingStackNudged,
    ::testing::Values(Nudge{"GivenAVelocity", [](Body& b) { b.SetVelocity({3, 0, 0}); }},
                      Nudge{"GivenAnImpulse", [](Body& b) { b.AddImpulse({3, 0, 0}); }},
                      Nudge{"ToldToWakeUp", [](Body& b) { b.WakeUp(); }}));

}  // namespace
}  // namespace zorvex
