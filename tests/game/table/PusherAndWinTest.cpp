/*
 * Checks the plate that slides back and forth, the checker that stocks spins, and the sensor that
 * takes won coins and balls. The plate moves by steps, and its phase lives in the static
 * Pusher::angle, so a test can set the phase beforehand or compare it between steps. The sensor
 * tests deliver trigger entries directly instead of waiting for a collision, then run a step,
 * after which an ObjectRef tells whether the object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/slot/Slot.h"
#include "game/table/Checker.h"
#include "game/table/Pusher.h"
#include "game/table/WinWall.h"
#include "support/TableFixture.h"
#include "scenes/TableSettings.h"

namespace zorvex::game {
namespace {

class PusherTest : public testing::TableFixture {
 protected:
  // The body is kinematic, so coins cannot push the plate back. The position set here, z = 20,
  // becomes the center of the motion at the first step, and the depth of 8 puts the front face 4
  // in front of it.
  PusherTest() {
    plate = &world.scene->CreateObject("Pusher");
    plate->GetTransform().SetPosition({0.0f, 0.5f, 20.0f});
    plate->AddComponent<Body>().SetKinematic(true);
    plate->AddComponent<BoxCollider>(Vector3{12.0f, 1.0f, 8.0f});
    pusher = &plate->AddComponent<Pusher>();
  }
  float PlateZ() const { return plate->GetTransform().Position().z; }

  Object* plate = nullptr;
  Pusher* pusher = nullptr;
};

TEST_F(PusherTest, SlidesOnASineAroundWhereItStarted) {
  // Both gates are closed beforehand, so finding them open after the first step shows that the
  // start opened them.
  StaticValue::canPusherMove = false;
  StaticValue::canWinCoin = false;
  world.RunSteps(1);
  EXPECT_TRUE(StaticValue::canPusherMove) << "every start of the plate opens the gates";
  EXPECT_TRUE(StaticValue::canWinCoin);
  EXPECT_FLOAT_EQ(pusher->Center(), 20.0f);

  float lowest = 100.0f, highest = -100.0f;
  // 200 steps of 0.01 advance the phase by 2, one full cycle, so both turning points at 19.5 and
  // 20.5 are met.
  for (int i = 0; i < 200; ++i) {
    world.RunSteps(1);
    lowest = std::min(lowest, PlateZ());
    highest = std::max(highest, PlateZ());
  }
  EXPECT_NEAR(lowest, 19.5f, 1e-3f);
  EXPECT_NEAR(highest, 20.5f, 1e-3f);
  // The starting step and the loop make 201 steps: 2.01 wraps to 0.01.
  EXPECT_NEAR(Pusher::angle, 0.01f * 201.0f - 2.0f, 1e-3f) << "one full cycle every 200 steps, kept below 2";
}

TEST_F(PusherTest, AClosedGateHoldsPositionAndPhase) {
  world.RunSteps(30);
  StaticValue::canPusherMove = false;
  // Position and phase are read after one step with the gate closed, so the comparison covers only
  // held steps.
  world.RunSteps(1);
  const float z = PlateZ();
  const float phase = Pusher::angle;
  world.RunSteps(40);
  EXPECT_FLOAT_EQ(PlateZ(), z);
  EXPECT_FLOAT_EQ(Pusher::angle, phase);
  StaticValue::canPusherMove = true;
  world.RunSteps(1);
  EXPECT_NEAR(Pusher::angle, phase + 0.01f, 1e-6f) << "resumes exactly where it stopped";
}

TEST_F(PusherTest, FastModeAddsToThePhaseUntilToggledBack) {
  world.RunSteps(1);
  const float before = Pusher::angle;
  Pusher::isHidden = true;
  world.RunSteps(1);
  float advanced = Pusher::angle - before;
  // The phase wraps at 2, so the difference can come out negative: from 1.9 to 0.22 it is -1.68,
  // and adding 2 gives 0.32.
  if (advanced < 0) advanced += 2.0f;
  EXPECT_NEAR(advanced, 0.32f, 1e-5f);
  Pusher::isHidden = false;
  const float later = Pusher::angle;
  world.RunSteps(1);
  // Adding 2 before the remainder does the same wrap correction and keeps the dividend positive.
  EXPECT_NEAR(std::fmod(Pusher::angle - later + 2.0f, 2.0f), 0.01f, 1e-5f);
}

TEST_F(PusherTest, ThePlateShovesACoinInFrontOfIt) {
  Object& floor = world.scene->CreateObject("Floor");
  floor.GetTransform().SetPosition({0.0f, -0.5f, 15.0f});
  floor.AddComponent<BoxCollider>(Vector3{20.0f, 1.0f, 30.0f});
  Pusher::angle = 0.5f;  // the plate starts at its rearmost point (front face at 16.5) and comes forward
  // At z = 15.9 the coin lies between the rearmost face at 16.5 and the foremost at 15.5, so the
  // plate must reach it.
  Object& pushed = world.scene->Spawn(*coin, {0.0f, 0.08f, 15.9f});
  // Half a cycle: the phase goes from 0.5 to 1.5, from the rearmost point to the foremost.
  world.RunSteps(100);
  EXPECT_LT(pushed.GetTransform().Position().z, 15.1f) << "pushed ahead of the front face (15.5 at its foremost)";
  EXPECT_GT(pushed.GetTransform().Position().y, 0.0f) << "still on the floor";
}

class SensorTest : public testing::TableFixture {
 protected:
  Object& Sensor(const char* name) {
    Object& sensor = world.scene->CreateObject(name);
    sensor.AddComponent<BoxCollider>(Vector3{1, 1, 1}).SetTrigger(true);
    return sensor;
  }
  // The entry does not depend on where the objects are, so tests can spawn them high above the
  // table, clear of everything else. The step afterwards lets a requested removal take effect.
  void Enter(Object& sensor, Object& other) {
    world.scene->DeliverTriggerEnter(sensor, other);
    world.RunSteps(1);
  }
};

TEST_F(SensorTest, TheCheckerStocksSpinsUpToTenAndLetsTheCoinGoOn) {
  Object& sensor = Sensor("Checker");
  scenes::table::SetUp(sensor.AddComponent<Checker>());
  StaticValue::slotStock = 9;
  ObjectRef passing = world.scene->Spawn(*coin, {0, 50, 0});
  world.RunSteps(1);
  Audio::Recorder().Clear();
  for (int i = 0; i < 2; ++i) {
    // Cleared before each entry, so the second one shows that the flag is raised even when the
    // stock is already full.
    Slot::canUpdateStock = false;
    Enter(sensor, *passing);
    EXPECT_TRUE(Slot::canUpdateStock);
  }
  // 9 plus two entries would be 11, and the stock's own cap holds it at 10.
  EXPECT_EQ(StaticValue::slotStock, 10);
  EXPECT_EQ(Played(SE::STOCK), 2u) << "played even when the stock is full";
  EXPECT_TRUE(passing) << "the coin is not removed";

  ObjectRef ballRef = world.scene->Spawn(*ball, {0, 60, 0});
  Enter(sensor, *ballRef);
  EXPECT_EQ(Played(SE::STOCK), 2u) << "balls do not count";
}

TEST_F(SensorTest, TheCheckerSweepsAcrossTheTableEvery800Steps) {
  Object& sensor = Sensor("Checker");
  sensor.GetTransform().SetPosition({0.0f, 0.25f, 12.5f});
  scenes::table::SetUp(sensor.AddComponent<Checker>());
  float lowest = 10, highest = -10;
  // Covers one whole sweep from the middle, so both ends at -3.7 and 3.7 are passed.
  for (int i = 0; i < 800; ++i) {
    world.RunSteps(1);
    float x = sensor.GetTransform().Position().x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_NEAR(lowest, -3.7f, 1e-3f);
  EXPECT_NEAR(highest, 3.7f, 1e-3f);
  EXPECT_NEAR(sensor.GetTransform().Position().x, 0.0f, 0.05f) << "back in the middle after a whole sweep";
  // The sweep changes x only, and the depth set above must remain.
  EXPECT_FLOAT_EQ(sensor.GetTransform().Position().z, 12.5f);
}

TEST_F(SensorTest, TheWinSensorCreditsCoinsAndTakesBallsWhateverTheGates) {
  Object& sensor = Sensor("WinWall");
  sensor.AddComponent<WinWall>();
  StaticValue::coins = 10;
  StaticValue::fieldBall = 0;
  // Both gates are closed on purpose: they hold back other parts of the table but not the
  // crediting of coins.
  StaticValue::canWinCoin = false;
  StaticValue::canPusherMove = false;
  Audio::Recorder().Clear();

  ObjectRef won = world.scene->Spawn(*coin, {0, 50, 0});
  Enter(sensor, *won);
  EXPECT_EQ(StaticValue::coins, 11);
  EXPECT_EQ(Played(SE::COIN_WON), 1u);
  EXPECT_FALSE(won);

  for (int i = 0; i < 2; ++i) {
    ObjectRef lottery = world.scene->Spawn(*ball, {0, 50, 0});
    Enter(sensor, *lottery);
    EXPECT_FALSE(lottery);
  }
  EXPECT_EQ(StaticValue::fieldBall, -2) << "counts down even below zero";
  EXPECT_EQ(Played(SE::BALL_WON), 2u);

  Object& other = world.scene->CreateObject("Stray");
  // Close to the tag "Ball" but not equal to it, so it must not be taken for one.
  other.SetTag("LottaryBall");
  ObjectRef stray = other;
  Enter(sensor, other);
  EXPECT_TRUE(stray) << "anything else is ignored and stays";
  EXPECT_EQ(StaticValue::coins, 11);
}

}  // namespace
}  // namespace zorvex::game
