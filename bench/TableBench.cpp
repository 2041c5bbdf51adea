// The full pusher table's physics step with 300, 600 and 1000 coins: the
// real scene (plate, glass, guide, walls, sensors), its coins piled over the
// playfield and settled, the plate pushing. Each iteration is one step.
// The table holds some 400 to 500 coins in play: a larger heap spills over
// the front and sides while it settles, so the "coins" counter reports what
// the step was measured with.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/platform/Storage.h"
#include "game/ClassWideState.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"
#include "scenes/MainGameScene.h"
#include "scenes/Scenes.h"
#include "scenes/TableLayout.h"

namespace {

using namespace zorvex;
using namespace zorvex::scenes::table;

constexpr float STEP = 0.02f;
constexpr int SETTLE_STEPS = 250;

// Adds loose layers of coins over the playfield until the table holds `count`.
void FillTo(Scene& scene, size_t count) {
  const Template* coin = Resources::Load(game::Globals::COIN_TEMPLATE);
  const float spacing = 2.0f * COIN_RADIUS + 0.08f;
  size_t coins = scene.FindWithTag(game::Globals::TAG_COIN).size();
  for (int layer = 0; coins < count; ++layer) {
    const float y = 0.6f + COIN_THICKNESS * 1.5f * static_cast<float>(layer);
    for (float z = FRONT_EDGE_Z + 0.9f; z < PLATE_FRONT_Z - 0.7f; z += spacing)
      for (float x = -HALF_WIDTH + 0.6f; x < HALF_WIDTH - 0.5f; x += spacing) {
        if (coins >= count) return;
        scene.Spawn(*coin, {x + Random::Range(-0.05f, 0.05f), y, z}, Vector3{0.0f, Random::Range(0.0f, 360.0f), 0.0f});
        ++coins;
      }
  }
}

void BM_TableStep(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "zorvex-bench-table").string();
  std::filesystem::remove_all(dir);
  Storage::SetDataDirectory(dir);
  game::ResetClassWideState();
  Random::Seed(1);
  scenes::RegisterAll();
  game::Globals::LoadAssets();

  Runtime runtime;
  runtime.StartScene(scenes::MAIN_GAME);
  runtime.RunFrame(STEP);
  runtime.RunFrame(STEP);
  game::StaticValue::winCoins = 0;  // no payout: the count stays put
  FillTo(*runtime.CurrentScene(), static_cast<size_t>(state.range(0)));
  for (int i = 0; i < SETTLE_STEPS; ++i) runtime.RunFrame(STEP);

  for (auto _ : state) runtime.RunFrame(STEP);
  state.counters["coins"] = static_cast<double>(runtime.CurrentScene()->FindWithTag(game::Globals::TAG_COIN).size());
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_TableStep)->Arg(300)->Arg(600)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace
