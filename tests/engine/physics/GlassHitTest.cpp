// A coin thrown against a pane with friction, as the table's payout coins are
// thrown against its glass: 8 units per second across it and 8 into it, with
// the coin's and the glass's materials. A rigid coin's answer is known:
// friction takes the sideways run of the point that touches until that point
// stops sliding, never more than the friction times the blow's normal
// impulse, and how much of the coin's own run that is depends on how the coin
// meets the pane. Where the coin is spinning as it flies, what it meets the
// pane with depends on how its spin wanders in flight, so that is here too.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>

#include "PhysicsScene.h"
#include "support/CaseNames.h"

namespace zorvex {
namespace {

using testing::COIN_RADIUS;
using testing::COIN_THICKNESS;
using testing::PhysicsScene;
using Solver = PhysicsSettings::Solver;

constexpr float ACROSS = 8.0f;  // units per second along the pane
constexpr float INTO = 8.0f;    // units per second toward it
constexpr float COIN_FRICTION = 0.35f, COIN_RESTITUTION = 0.05f;
constexpr float PANE_FRICTION = 2.0f, PANE_RESTITUTION = 0.1f;
constexpr float MU = COIN_FRICTION * PANE_FRICTION;  // the library multiplies the two
constexpr float E = COIN_RESTITUTION * PANE_RESTITUTION;

// Over its mass, a coin's moment of inertia about a diameter and about its axis.
constexpr float ACROSS_INERTIA = (3 * COIN_RADIUS * COIN_RADIUS + COIN_THICKNESS * COIN_THICKNESS) / 12;
constexpr float AXIS_INERTIA = COIN_RADIUS * COIN_RADIUS / 2;

// The most friction can take: the whole blow (the coin stopped and bouncing
// back at the restitution) times the friction.
constexpr float MOST = MU * INTO * (1 + E);

// A hit on the rim of a coin lying flat: the point that touches stops sliding
// against the coin's effective mass there (it turns about its own axis).
float RimHitOnALyingCoin(float slide) {
  const float effectiveMass = 1 / (1 + COIN_RADIUS * COIN_RADIUS / AXIS_INERTIA);
  return std::fmin(effectiveMass * slide, MOST);
}

const char* NameOf(Solver solver) { return solver == Solver::SOFT_STEP ? "SoftStep" : "Library"; }

// A pane whose face is the plane z = 0, facing +z, and a coin of the table's
// materials; gravity as given.
struct PaneScene {
  PaneScene(Solver solver, Vector3 gravity) : s(Settings(solver, gravity)) {
    Object& pane = s.Box("Pane", {0, 0, -0.1f}, {40, 40, 0.2f});
    pane.GetComponent<BoxCollider>()->SetFriction(PANE_FRICTION);
    pane.GetComponent<BoxCollider>()->SetRestitution(PANE_RESTITUTION);
  }
  static PhysicsSettings Settings(Solver solver, Vector3 gravity) {
    PhysicsSettings settings;
    settings.solver = solver;
    settings.gravity = gravity;
    return settings;
  }
  Body& Throw(Vector3 at, Vector3 euler, Vector3 velocity, Vector3 spin) {
    Object& coin = s.Coin("Coin", at, euler);
    coin.GetComponent<CylinderCollider>()->SetFriction(COIN_FRICTION);
    coin.GetComponent<CylinderCollider>()->SetRestitution(COIN_RESTITUTION);
    Body& body = PhysicsScene::BodyOf(coin);
    body.SetVelocity(velocity);
    body.SetAngularVelocity(spin);
    return body;
  }
  PhysicsScene s;
};

struct Hit {
  const char* name;
  Vector3 euler;  // the coin's turn, degrees; its axis is its local y
  Vector3 spin;   // radians per second
  float taken;    // of the sideways run, units per second
};

struct SolvedHit {
  Solver solver;
  Hit hit;
};

void PrintTo(const SolvedHit& c, std::ostream* out) {
  *out << testing::CaseName(std::string(NameOf(c.solver)) + c.hit.name);
}

class CoinThrownAtAPane : public ::testing::TestWithParam<SolvedHit> {};

// Without gravity, so the hit is all that happens; half a unit clear of the
// pane, so the coin flies a few steps first.
TEST_P(CoinThrownAtAPane, LosesTheSidewaysRunARigidCoinWould) {
  const Hit& c = GetParam().hit;
  PaneScene scene(GetParam().solver, {0, 0, 0});
  Body& coin = scene.Throw({-8, 0, COIN_RADIUS + 0.5f}, c.euler, {ACROSS, 0, -INTO}, c.spin);
  scene.s.Seconds(0.3f);
  const Vector3 after = coin.Velocity();
  EXPECT_NEAR(ACROSS - after.x, c.taken, 0.1f * c.taken);
  EXPECT_GE(after.z, -0.05f) << "still going into the pane";
  EXPECT_LT(after.z, 0.5f) << "bounced back harder than the materials allow";
}

constexpr float RIM_SPEED = 10 * COIN_RADIUS;  // of a coin spinning at 10 radians per second

const Hit HITS[] = {
    // Face on: the blow's whole impulse is friction's limit.
    {"FaceOn", {90, 0, 0}, {}, MOST},
    // Lying flat, rim first: the coin starts to roll along the pane.
    {"RimOfALyingCoin", {}, {}, RimHitOnALyingCoin(ACROSS)},
    {"RimOfALyingCoinSpinningWithTheRun", {}, {0, 10, 0}, RimHitOnALyingCoin(ACROSS - RIM_SPEED)},
    {"RimOfALyingCoinSpinningAgainstTheRun", {}, {0, -10, 0}, RimHitOnALyingCoin(ACROSS + RIM_SPEED)},
};

INSTANTIATE_TEST_SUITE_P(Hits, CoinThrownAtAPane,
                         ::testing::Values(SolvedHit{Solver::SOFT_STEP, HITS[0]}, SolvedHit{Solver::SOFT_STEP, HITS[1]},
                                           SolvedHit{Solver::SOFT_STEP, HITS[2]}, SolvedHit{Solver::SOFT_STEP, HITS[3]},
                                           SolvedHit{Solver::SEQUENTIAL_IMPULSE, HITS[0]},
                                           SolvedHit{Solver::SEQUENTIAL_IMPULSE, HITS[1]},
                                           SolvedHit{Solver::SEQUENTIAL_IMPULSE, HITS[2]},
                                           SolvedHit{Solver::SEQUENTIAL_IMPULSE, HITS[3]}));

// The angular momentum of a coin tumbling freely, in the world.
Vector3 AngularMomentum(Object& coin) {
  const Quaternion turn = coin.GetTransform().Rotation();
  const Vector3 own = turn.Inverse() * PhysicsScene::BodyOf(coin).AngularVelocity();
  const float mass = PhysicsScene::BodyOf(coin).Mass();
  return turn * Vector3{mass * ACROSS_INERTIA * own.x, mass * AXIS_INERTIA * own.y, mass * ACROSS_INERTIA * own.z};
}

class TumblingCoin : public ::testing::TestWithParam<Solver> {};

// A coin spun about no axis of its own keeps its angular momentum, and its
// spin wanders from axis to axis as it turns. (The soft step once kept the
// spin itself fixed in the world: over the 0.3 s a payout coin flies to the
// glass its momentum moved by 63% of itself, so the coins met the glass
// turned and spinning as no thrown coin would.) Both solvers let it drift a
// little (the library's solver 5% in that time, the soft step 10%): the
// implicit form of the turn takes some of the wobble away.
TEST_P(TumblingCoin, KeepsItsAngularMomentumInFlight) {
  PhysicsSettings settings;
  settings.solver = GetParam();
  settings.gravity = {0, 0, 0};
  PhysicsScene s(settings);
  Object& coin = s.Coin("Coin", {0, 0, 0}, {20, 0, 30});
  PhysicsScene::BodyOf(coin).SetAngularVelocity({3, 5, 8});
  const Vector3 before = AngularMomentum(coin);
  s.Seconds(0.3f);
  const Vector3 drift = AngularMomentum(coin) - before;
  EXPECT_LT(drift.Length(), 0.2f * before.Length());
}

INSTANTIATE_TEST_SUITE_P(Solvers, TumblingCoin, ::testing::Values(Solver::SOFT_STEP, Solver::SEQUENTIAL_IMPULSE),
                         [](const ::testing::TestParamInfo<Solver>& info) { return std::string(NameOf(info.param)); });

// The payout's throw itself: from beside the table's edge, up and over,
// spinning up to 10 radians per second about each axis, against the glass,
// with the table's gravity (along y, so along the pane: only the pane's
// normal impulse changes the coin's run into it). However a tumbling coin
// meets the pane, what friction took of its run across can be no more than
// the friction times what the pane's push gave back along its normal.
TEST(PayoutCoinThrownAtTheGlass, LosesNoMoreOfItsRunThanFrictionAllows) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spin(0.0f, 10.0f);
  for (int k = 0; k < 20; ++k) {
    const Vector3 spins{spin(random), spin(random), spin(random)};
    PaneScene scene(Solver::SOFT_STEP, {0, -30, 0});
    // 2.48 in front of the pane, about 0.3 s from it, as the payout throws.
    Body& coin = scene.Throw({-8.37f, 9.9f, 2.48f}, {}, {ACROSS, 12, -INTO}, spins);
    scene.s.Seconds(0.24f);
    const Vector3 before = coin.Velocity();
    scene.s.Seconds(0.3f);
    const Vector3 after = coin.Velocity();
    EXPECT_GE(after.z, -0.05f) << "throw " << k << " still going into the pane";
    EXPECT_LE(before.x - after.x, MU * (after.z - before.z) + 0.05f)
        << "throw " << k << " spinning at " << spins.x << ", " << spins.y << ", " << spins.z;
  }
}

}  // namespace
}  // namespace zorvex
