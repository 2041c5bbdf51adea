// Triggers: an entry is reported once per overlap, after the step, to the
// trigger's object, and only for bodies that really overlap it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "support/CaseNames.h"

namespace zorvex {
namespace {

using testing::COIN_THICKNESS;
using testing::PhysicsScene;

// Writes "trigger<-other" for every entry it is told about.
class EntryLog : public Component {
 public:
  explicit EntryLog(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter(Object& other) override { log_.push_back(GetObject().Name() + "<-" + other.Name()); }

 private:
  std::vector<std::string>& log_;
};

// Moves its object along x by a fixed amount every physics step, as game
// code moving a sensor would.
class Sweeper : public Component {
 public:
  explicit Sweeper(float perStep) : perStep_(perStep) {}
  void FixedUpdate() override {
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + Vector3{perStep_, 0, 0});
  }

 private:
  float perStep_;
};

// A kinematic probe (a 0.5 cube) visits a list of x positions, holding each
// for a few steps, next to a 1-unit trigger cube at the origin.
struct Visit {
  const char* name;
  std::vector<float> xs;
  int entries;
};

void PrintTo(const Visit& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class TriggerVisits : public ::testing::TestWithParam<Visit> {};

TEST_P(TriggerVisits, ReportsOneEntryPerOverlap) {
  PhysicsScene s;
  std::vector<std::string> log;
  s.Trigger("Pocket", {0, 0, 0}, {1, 1, 1}).AddComponent<EntryLog>(log);
  Object& probe = s.Plate("Probe", {GetParam().xs.front(), 0, 0}, {0.5f, 0.5f, 0.5f});
  for (float x : GetParam().xs) {
    PhysicsScene::BodyOf(probe).MovePosition({x, 0, 0});
    s.Steps(5);
  }
  EXPECT_EQ(static_cast<int>(log.size()), GetParam().entries);
  for (const std::string& line : log) EXPECT_EQ(line, "Pocket<-Probe");
}

INSTANTIATE_TEST_SUITE_P(Paths, TriggerVisits,
                         ::testing::Values(Visit{"NeverNear", {-3, -2, -3}, 0},
                                           // half sizes 0.25 + 0.5 = 0.75: a gap of 0.05 remains
                                           Visit{"StopsJustShortOfTheEdge", {-3, -0.8f, -3}, 0},
                                           Visit{"EntersAndStays", {-3, 0, 0.1f, -0.1f, 0}, 1},
                                           Visit{"EntersLeavesEnters", {-3, 0, 3, 0}, 2},
                                           Visit{"ThreeVisits", {-3, 0, -3, 0, -3, 0}, 3}));

TEST(Trigger, ReportsFallingCoinsOnceEachInCreationOrder) {
  PhysicsScene s;
  std::vector<std::string> log;
  s.Floor(0.0f);
  s.Trigger("Tray", {0, 0.5f, 0}, {4, 1, 4}).AddComponent<EntryLog>(log);
  s.Coin("B", {1, 2, 0});
  s.Coin("A", {-1, 2, 0});
  s.Seconds(2.0f);  // they fall in together, land and come to rest inside
  EXPECT_EQ(log, (std::vector<std::string>{"Tray<-B", "Tray<-A"}));
}

TEST(Trigger, MovingSensorReportsRestingCoinsItRunsIntoAndNoOthers) {
  PhysicsScene s;
  std::vector<std::string> log;
  s.Floor(0.0f);
  const float y = COIN_THICKNESS / 2;
  for (int i = 0; i < 4; ++i) s.Coin("Coin" + std::to_string(i), {-1.5f + i, y, 0});
  s.Coin("Aside", {0, y, 3});  // off the sensor's path
  s.Seconds(2.0f);
  for (const char* name : {"Coin0", "Coin3", "Aside"})
    ASSERT_TRUE(PhysicsScene::BodyOf(*s.GetScene().Find(name)).IsSleeping()) << name << " should rest by now";

  Object& sensor = s.Trigger("Sensor", {-4, 0.3f, 0}, {0.2f, 0.6f, 2});
  sensor.AddComponent<EntryLog>(log);
  sensor.AddComponent<Sweeper>(0.05f);
  s.Seconds(3.2f);  // from x = -4 to x = 4
  EXPECT_EQ(log, (std::vector<std::string>{"Sensor<-Coin0", "Sensor<-Coin1", "Sensor<-Coin2", "Sensor<-Coin3"}));
}

// Turns a kinematic body about y by a fixed angle every physics step.
class Turner : public Component {
 public:
  explicit Turner(float degreesPerStep) : degreesPerStep_(degreesPerStep) {}
  void FixedUpdate() override {
    angle_ += degreesPerStep_;
    GetObject().GetComponent<Body>()->MoveRotation(Quaternion::Euler(0, angle_, 0));
  }

 private:
  float degreesPerStep_;
  float angle_ = 0.0f;
};

TEST(Trigger, PocketOnATurningArmReportsTheCoinOncePerPass) {
  PhysicsScene s;
  std::vector<std::string> log;
  s.Floor(0.0f);
  Object& coin = s.Coin("Coin", {0, COIN_THICKNESS / 2, 2});
  // The arm turns above the coin; its pocket hangs down to coin height at
  // the arm's end, two units out, and sweeps a circle through the coin.
  Object& arm = s.Plate("Arm", {0, 1, 0}, {4.4f, 0.1f, 0.3f});
  Object& pocket = s.GetScene().CreateObject("Pocket", &arm);
  pocket.GetTransform().SetLocalPosition({2, -0.9f, 0});
  pocket.AddComponent<BoxCollider>(Vector3{0.3f, 0.3f, 0.3f}).SetTrigger(true);
  pocket.AddComponent<EntryLog>(log);
  arm.AddComponent<Turner>(4.0f);
  s.Steps(90);  // one turn
  EXPECT_EQ(log, (std::vector<std::string>{"Pocket<-Coin"}));
  s.Steps(90);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_NEAR(PhysicsScene::PositionOf(coin).z, 2.0f, 0.01f);  // the pocket only looked
}

TEST(Trigger, SceneryOverlappingATriggerIsNotReported) {
  PhysicsScene s;
  std::vector<std::string> log;
  s.Floor(0.0f);
  s.Trigger("Zone", {0, 0, 0}, {2, 2, 2}).AddComponent<EntryLog>(log);  // half in the floor
  s.Seconds(0.5f);
  EXPECT_TRUE(log.empty());
}

// Removes whatever enters, as a coin collector does.
class Collector : public Component {
 public:
  void OnTriggerEnter(Object& other) override {
    ++collected;
    GetScene().Remove(other);
  }
  int collected = 0;
};

TEST(Trigger, HandlerMayRemoveTheEnteringBody) {
  PhysicsScene s;
  s.Floor(0.0f);
  Collector& collector = s.Trigger("Edge", {0, 0.5f, 0}, {3, 1, 3}).AddComponent<Collector>();
  s.Coin("C1", {0.5f, 1.5f, 0});
  s.Coin("C2", {-0.5f, 2.5f, 0});
  s.Seconds(1.5f);
  EXPECT_EQ(collector.collected, 2);
  EXPECT_EQ(s.GetScene().Find("C1"), nullptr);
  EXPECT_EQ(s.GetScene().Find("C2"), nullptr);
  EXPECT_EQ(s.world.Stats().bodies, 0);
}

}  // namespace
}  // namespace zorvex
