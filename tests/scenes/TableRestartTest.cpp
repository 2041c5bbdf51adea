// A table saved and opened again plays on as if it had never been closed:
// the real scene, real physics, a pile built by a simulated player.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/services/PlatformServices.h"
#include "engine/render/Renderer.h"
#include "game/state/Globals.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"
#include "game/state/TableStats.h"
#include "scenes/MainGameScene.h"
#include "scenes/Scenes.h"
#include "scenes/TableLayout.h"
#include "scenes/TableSettings.h"
#include "support/GameFixture.h"

namespace zorvex::scenes {
namespace {

constexpr int RESTART_TOLERANCE = 40;  // coins over the first 10 s; see the measurements in the test

using game::SaveData;
using game::StaticValue;

constexpr double FRAME = 1.0 / 60.0;

class TableRestart : public testing::GameFixture {
 protected:
  TableRestart() { RegisterAll(); }

  // Opens the table as a session does after the title has read the main file.
  std::unique_ptr<Runtime> OpenTable() {
    auto runtime = std::make_unique<Runtime>();
    runtime->SetFrameServices(&services);
    SaveData::canLoadFile = true;
    SaveData::LoadFile();
    game::Globals::LoadAssets();
    runtime->StartScene(MAIN_GAME);
    return runtime;
  }
  static void Run(Runtime& runtime, double seconds) {
    const int frames = static_cast<int>(seconds / FRAME + 0.5);
    for (int i = 0; i < frames; ++i) runtime.RunFrame(FRAME);
  }
  // Coins won over the front edge in that many seconds without input.
  static int32_t CreditedOver(Runtime& runtime, double seconds) {
    const int32_t before = StaticValue::coins;
    Run(runtime, seconds);
    return StaticValue::coins - before;
  }

  // Lays loose layers of coins over the front of the playfield until the
  // table holds `count`: a table as full as hours of play leave it.
  static void HeapUp(Scene& table, size_t count) {
    const Template* coin = game::Globals::coin;
    const float spacing = 2.0f * table::COIN_RADIUS + 0.1f;
    size_t coins = table.FindWithTag(game::Globals::TAG_COIN).size();
    for (int layer = 0; coins < count; ++layer) {
      const float y = 0.5f + 0.3f * static_cast<float>(layer);
      for (float z = table::FRONT_EDGE_Z + 0.6f; z < table::PLATE_FRONT_Z - 0.6f && coins < count; z += spacing)
        for (float x = -table::HALF_WIDTH + 0.5f; x < table::HALF_WIDTH - 0.5f && coins < count; x += spacing, ++coins)
          table.Spawn(*coin, {x, y, z}, Vector3{0.0f, 37.0f * static_cast<float>(coins % 10), 0.0f});
    }
  }

  NullRenderer renderer;
  PlatformServices services{renderer};
};

TEST_F(TableRestart, AReopenedTableCreditsWhatTheSameTableCreditsWhenNotClosed) {
  int32_t notClosed = 0;
  {
    auto table = OpenTable();
    StaticValue::winCoins = 0;  // no payout feed: only the plate moves the pile
    table->RunFrame(FRAME);
    HeapUp(*table->CurrentScene(), 900);
    // The heap spills over the edge; the table is saved while the pile
    // still reaches it.
    Run(*table, 6.0);
    SaveData::SaveAll(*table->CurrentScene());
    notClosed = CreditedOver(*table, 10.0);
  }
  auto reopened = OpenTable();
  const int32_t credited = CreditedOver(*reopened, 10.0);  // from the file's balance: a coin saved mid-fall counts
  // A pile is chaotic: a coin's spin is not saved, and the contacts start
  // afresh, so the two runs part ways within seconds, and any change to the
  // table (even scenery far from the pile, which reorders the contact tests)
  // moves both numbers. Measured over saves taken 5 to 10 s after the heap
  // was laid, not closed/reopened: 48/65, 32/45, 17/23, 12/48, 4/4 and 1/1
  // coins; from about 10 s on the heap has come to rest short of the edge,
  // and the plate alone pushes little or nothing over it. Before the plate
  // kept its phase and the pile its rest on reopening, the reopened table
  // paid 230 (and a played table 68 to 96 a restart): a tolerance of 40 tells
  // those apart from a pile that went its own way.
  ASSERT_GT(notClosed, 0) << "the pile must reach the edge, or the comparison proves nothing";
  EXPECT_LE(std::abs(credited - notClosed), RESTART_TOLERANCE)
      << "not closed: " << notClosed << ", reopened: " << credited;
}

TEST_F(TableRestart, ACoinOfThePayoutFeedInFlightAtTheSaveComesBackAndLands) {
  size_t saved = 0;
  int32_t queueSaved = 0;
  {
    auto table = OpenTable();
    StaticValue::winCoins = 3;
    const int64_t fedBefore = game::TableStats::payoutCoinsFed;
    for (int frame = 0; frame < 600 && game::TableStats::payoutCoinsFed == fedBefore; ++frame) table->RunFrame(FRAME);
    ASSERT_GT(game::TableStats::payoutCoinsFed, fedBefore) << "the feed must have thrown a coin";
    Scene& scene = *table->CurrentScene();
    const std::vector<Object*> coins = scene.FindWithTag(game::Globals::TAG_COIN);
    ASSERT_LT(coins.back()->GetTransform().Position().x, -table::HALF_WIDTH) << "saved while beside the table";
    SaveData::SaveAll(scene);
    saved = coins.size();
    queueSaved = StaticValue::winCoins;
  }
  game::TableStats::Reset();
  auto reopened = OpenTable();
  reopened->RunFrame(FRAME);
  Scene& scene = *reopened->CurrentScene();
  EXPECT_EQ(game::TableStats::coinsRestored, static_cast<int64_t>(saved)) << "every coin of the table file";
  EXPECT_EQ(game::TableStats::coinsPaidBackAtRestore, 0);
  const Object* inFlight = scene.FindWithTag(game::Globals::TAG_COIN).back();
  EXPECT_LT(inFlight->GetTransform().Position().x, -table::HALF_WIDTH);
  StaticValue::winCoins = 0;  // no further payout coins
  Run(*reopened, 1.5);
  EXPECT_TRUE(table::Area().Holds(inFlight->GetTransform().Position())) << "it lands on the playfield";
  EXPECT_EQ(queueSaved, 2);
}

}  // namespace
}  // namespace zorvex::scenes
