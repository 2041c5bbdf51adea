// Under the soft step, a pair of still bodies keeps the contact points of its
// last test: no contact test runs for it until one of the two moves farther
// than the reuse distance, is moved by hand, or the reuse is switched off.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

#include "PhysicsScene.h"
#include "support/CaseNames.h"

namespace zorvex {
namespace {

using testing::COIN_THICKNESS;
using testing::PhysicsScene;

constexpr float HALF = COIN_THICKNESS / 2;
constexpr int MEASURED_STEPS = 10;

uint64_t CoinTests(const PhysicsWorld& world) {
  const PhysicsStats stats = world.Stats();
  return stats.coinContactsAnalytic + stats.coinContactsGeneral;
}

// A coin frozen on the floor and an awake coin lying still on it; the
// measured steps keep the upper one awake (as a neighbour's bump would) and
// may disturb it.
struct Keeping {
  const char* name;
  PhysicsSettings::Solver solver;
  float reuseDistance;
  std::function<void(Object& upper, int step)> disturb;
  bool tested;  // whether the pair's test must run again in the measured steps
};

void PrintTo(const Keeping& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class KeptContacts : public ::testing::TestWithParam<Keeping> {};

TEST_P(KeptContacts, APairIsTestedAgainOnlyWhenSomethingMoved) {
  const Keeping& c = GetParam();
  PhysicsSettings settings;
  settings.solver = c.solver;
  settings.contactReuseDistance = c.reuseDistance;
  PhysicsScene s(settings);
  s.Floor(0.0f);
  Object& lower = s.Coin("Lower", {0, HALF, 0});
  Object& upper = s.Coin("Upper", {0.1f, HALF + COIN_THICKNESS, 0});
  s.Seconds(2.0f);
  ASSERT_TRUE(PhysicsScene::BodyOf(lower).IsSleeping());
  const float restingHeight = PhysicsScene::PositionOf(upper).y;

  const uint64_t before = CoinTests(s.world);
  for (int step = 0; step < MEASURED_STEPS; ++step) {
    PhysicsScene::BodyOf(upper).WakeUp();
    c.disturb(upper, step);
    s.Steps(1);
  }
  const uint64_t tests = CoinTests(s.world) - before;
  if (c.tested) {
    EXPECT_GT(tests, 0u);
  } else {
    EXPECT_EQ(tests, 0u);
  }
  // Kept or tested, the upper coin still lies on the lower one.
  EXPECT_NEAR(PhysicsScene::PositionOf(upper).y, restingHeight, 0.01f);
}

void LeaveAlone(Object&, int) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptContacts,
    ::testing::Values(
        Keeping{"StillCoinOnASleepingCoinKeepsItsContacts", PhysicsSettings::Solver::SOFT_STEP, 0.005f, LeaveAlone,
                false},
        Keeping{"WithoutReuseThePairIsTestedEveryStep", PhysicsSettings::Solver::SOFT_STEP, 0.0f, LeaveAlone, true},
        Keeping{"TheLibrarysSolverTestsEveryStep", PhysicsSettings::Solver::SEQUENTIAL_IMPULSE, 0.005f, LeaveAlone,
                true},
        // A tenth of the reuse distance, but moved by hand: a jump is always
        // tested afresh.
        Keeping{"ACoinMovedByHandIsTestedAgain", PhysicsSettings::Solver::SOFT_STEP, 0.005f,
                [](Object& upper, int step) {
                  if (step != MEASURED_STEPS / 2) return;
                  Transform& t = upper.GetTransform();
                  t.SetPosition(t.Position() + Vector3{0.0005f, 0, 0});
                },
                true},
        // Sliding at a unit per second it passes the distance within a step.
        Keeping{"ACoinSlidingPastTheDistanceIsTestedAgain", PhysicsSettings::Solver::SOFT_STEP, 0.005f,
                [](Object& upper, int step) {
                  if (step == 0) PhysicsScene::BodyOf(upper).SetVelocity({1.0f, 0, 0});
                },
                true},
        // Held at a tenth of a unit per second, a fifth of the distance a
        // step: what counts is how far it went since its last test, not in
        // one step.
        Keeping{"ACoinCreepingPastTheDistanceOverStepsIsTestedAgain", PhysicsSettings::Solver::SOFT_STEP, 0.005f,
                [](Object& upper, int) { PhysicsScene::BodyOf(upper).SetVelocity({0.1f, 0, 0}); }, true},
        // Turning slowly about its axis: its centre stays put, its rim moves.
        Keeping{"ACoinTurningPastTheDistanceIsTestedAgain", PhysicsSettings::Solver::SOFT_STEP, 0.005f,
                [](Object& upper, int step) {
                  if (step == 0) PhysicsScene::BodyOf(upper).SetAngularVelocity({0, 2.0f, 0});
                },
                true}));

}  // namespace
}  // namespace zorvex
