// The table watch's count of coins out of everything's reach, on the real
// table: a coin counts once it has stayed put out of the plate's reach, not
// for a moment's stillness.
#include "app/TableWatch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/RunStats.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/render/Renderer.h"
#include "engine/services/PlatformServices.h"
#include "game/state/Globals.h"
#include "game/state/SaveData.h"
#include "game/state/TableStats.h"
#include "scenes/MainGameScene.h"
#include "scenes/Scenes.h"
#include "support/GameFixture.h"

namespace zorvex::app {
namespace {

class TableWatchOnTheTable : public testing::GameFixture {
 protected:
  TableWatchOnTheTable() : services(renderer) {
    game::TableStats::Reset();
    scenes::RegisterAll();
    game::SaveData::LoadFile();
    game::Globals::LoadAssets();
    world.runtime.SetFrameServices(&services);
    world.runtime.StartScene(scenes::MAIN_GAME);
    Watch(3);
  }
  ~TableWatchOnTheTable() override {
    world.runtime.SetFrameServices(nullptr);
    game::TableStats::Reset();
  }

  // Frames as a measuring run has them: each followed by the watch's look.
  void Watch(int frames) {
    for (int i = 0; i < frames; ++i) {
      world.RunFrames(1);
      watch.AfterFrame(world.runtime);
    }
  }
  int CoinsStuck() {
    return nlohmann::json::parse(RunStatsJson(world.runtime, &watch)).at("coinsStuck").get<int>();
  }
  // A coin held still in the air, out of the plate's reach.
  Object& CoinHeldStill(Vector3 at) {
    Object& coin = world.runtime.CurrentScene()->Spawn(*game::Globals::coin, at);
    coin.GetComponent<Body>()->SetKinematic(true);
    return coin;
  }

  NullRenderer renderer;
  PlatformServices services;
  TableWatch watch;
};

// The jackpot shower's coins appear high over the table at rest and only then
// start to fall; a run that ends on that frame has no coin stuck up there.
TEST_F(TableWatchOnTheTable, ACoinStillForAMomentOutOfReachIsNotStuck) {
  CoinHeldStill({0.0f, 17.0f, 10.0f});
  Watch(1);
  EXPECT_EQ(CoinsStuck(), 0);
}

TEST_F(TableWatchOnTheTable, ACoinThatStaysPutOutOfReachIsStuckOnceItHasStayed) {
  CoinHeldStill({0.0f, 6.0f, 20.0f});
  const int frames = static_cast<int>(TableWatch::RESTING_SECONDS * 60.0);
  Watch(frames - 30);
  EXPECT_EQ(CoinsStuck(), 0) << "half a second short of the time it takes";
  Watch(60);
  EXPECT_EQ(CoinsStuck(), 1);
}

}  // namespace
}  // namespace zorvex::app
