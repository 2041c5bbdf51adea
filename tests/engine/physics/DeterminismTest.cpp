// The same pile with the same inputs ends bit for bit the same.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

#include "PhysicsScene.h"
#include "support/CaseNames.h"

namespace zorvex {
namespace {

using testing::PhysicsScene;

uint64_t Mix(uint64_t hash, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) {
    hash ^= (bits >> (8 * i)) & 0xffu;
    hash *= 1099511628211ull;
  }
  return hash;
}

// Coins rain onto a walled floor while a plate shoves them; returns a hash of
// every coin's placement at the end.
uint64_t RunPile(PhysicsSettings settings, float nudge) {
  PhysicsScene s(settings);
  s.Floor(0.0f, {8, 1, 8});
  s.Box("Left", {-4.1f, 1, 0}, {0.2f, 2, 8});
  s.Box("Right", {4.1f, 1, 0}, {0.2f, 2, 8});
  s.Box("Back", {0, 1, -4.1f}, {8, 2, 0.2f});
  Object& plate = s.Plate("Plate", {0, 0.3f, -3}, {8, 0.6f, 1});
  std::vector<Object*> coins;
  for (int i = 0; i < 120; ++i) {
    const float x = -3.0f + static_cast<float>(i % 7) * 1.0f + (i == 0 ? nudge : 0.0f);
    const float z = -1.5f + static_cast<float>((i / 7) % 4) * 1.0f;
    const float y = 0.5f + static_cast<float>(i / 28) * 0.4f;
    coins.push_back(&s.Coin("Coin" + std::to_string(i), {x, y, z}, {static_cast<float>(i % 11), 7.0f * i, 0}));
  }
  const float step = s.rt.runtime.PhysicsStepSeconds();
  for (int i = 0; i < 250; ++i) {
    const float t = static_cast<float>(i) * step;
    PhysicsScene::BodyOf(plate).MovePosition({0, 0.3f, -3 + 0.5f * std::sin(t * 3.0f)});
    s.Steps(1);
  }
  uint64_t hash = 14695981039346656037ull;
  for (Object* coin : coins) {
    const Vector3 p = coin->GetTransform().Position();
    const Quaternion q = coin->GetTransform().Rotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) hash = Mix(hash, v);
  }
  return hash;
}

struct Config {
  const char* name;
  PhysicsSettings settings;
};

void PrintTo(const Config& config, std::ostream* out) { *out << testing::CaseName(config.name); }

class Determinism : public ::testing::TestWithParam<Config> {};

PhysicsSettings WithSolver(PhysicsSettings::Solver solver) {
  PhysicsSettings settings;
  settings.solver = solver;
  return settings;
}

TEST_P(Determinism, SamePileSameHash) {
  const uint64_t first = RunPile(GetParam().settings, 0.0f);
  EXPECT_EQ(RunPile(GetParam().settings, 0.0f), first);
  // The hash does see the pile: a tenth of a millimetre at the start shows.
  EXPECT_NE(RunPile(GetParam().settings, 1e-4f), first);
}

INSTANTIATE_TEST_SUITE_P(Settings, Determinism,
                         ::testing::Values(Config{"Game", PhysicsSettings{}}, Config{"Plain", PhysicsSettings::Plain()},
                                           Config{"SoftStep", WithSolver(PhysicsSettings::Solver::SOFT_STEP)}));

PhysicsSettings WithContactWorkers(int workers, PhysicsSettings::Solver solver) {
  PhysicsSettings settings = WithSolver(solver);
  settings.contactWorkers = workers;
  return settings;
}

// The coin pairs' tests are shared out among the workers: a machine with two
// cores must play the same game as one with sixteen, on either solver.
class DeterminismAcrossWorkers : public ::testing::TestWithParam<Config> {};

TEST_P(DeterminismAcrossWorkers, APushedPileEndsTheSameWithOneTwoOrFourContactWorkers) {
  const PhysicsSettings::Solver solver = GetParam().settings.solver;
  const uint64_t alone = RunPile(WithContactWorkers(1, solver), 0.0f);
  EXPECT_EQ(RunPile(WithContactWorkers(2, solver), 0.0f), alone);
  EXPECT_EQ(RunPile(WithContactWorkers(4, solver), 0.0f), alone);
  EXPECT_EQ(RunPile(WithContactWorkers(4, solver), 0.0f), alone) << "a second run with four workers";
}

INSTANTIATE_TEST_SUITE_P(Solvers, DeterminismAcrossWorkers,
                         ::testing::Values(Config{"Library", PhysicsSettings{}},
                                           Config{"SoftStep", WithSolver(PhysicsSettings::Solver::SOFT_STEP)}));

}  // namespace
}  // namespace zorvex
