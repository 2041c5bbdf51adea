// The simulated player in a treasure game: it taps closed cards through the
// screen, one at a time, until the game ends, and leaves other scenes alone.

#include "app/TreasureAutoplayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/platform/Pointer.h"
#include "engine/render/Renderer.h"
#include "engine/services/PlatformServices.h"
#include "game/bonus/TreasureGame.h"
#include "scenes/TreasureTime.h"
#include "support/GameFixture.h"

namespace zorvex::app {
namespace {

using game::TreasureGame;

class TreasureAutoplayerTest : public testing::GameFixture {
 protected:
  TreasureAutoplayerTest() : services(renderer) {
    scenes::RegisterTreasureTime();
    world.runtime.SetFrameServices(&services);  // presses are routed to the cards
  }
  ~TreasureAutoplayerTest() override { world.runtime.SetFrameServices(nullptr); }

  // Frames of 1/60 s with the player's hands before each, until `done` or `seconds` run out.
  template <class Done>
  double PlayUntil(Done done, double seconds) {
    constexpr double FRAME = 1.0 / 60.0;
    double played = 0.0;
    while (!done() && played < seconds) {
      player.BeforeFrame(world.runtime, FRAME);
      world.RunFrames(1, FRAME);
      played += FRAME;
    }
    return played;
  }

  NullRenderer renderer;
  PlatformServices services;
  TreasureAutoplayer player{7};
};

TEST_F(TreasureAutoplayerTest, OpensClosedCardsOneAtATimeUntilTheGameEnds) {
  ObjectRef overlay = world.scene->Spawn(*Resources::Load(scenes::TREASURE_TIME_TEMPLATE), {});
  Pointer::Press({10.0f, 10.0f});  // the table's player was holding the play area
  const double took = PlayUntil([] { return TreasureGame::isFinish; }, 120.0);
  ASSERT_TRUE(TreasureGame::isFinish) << "the game ended within two minutes of play";
  EXPECT_FALSE(overlay);
  EXPECT_GT(took, 4.0) << "nothing to tap before the cards came";
  EXPECT_GE(player.Taps(), 1u);
  EXPECT_LE(player.Taps(), static_cast<uint64_t>(TreasureGame::CARD_COUNT)) << "no card is tapped twice";
}

TEST_F(TreasureAutoplayerTest, EveryTapOpensACard) {
  ObjectRef overlay = world.scene->Spawn(*Resources::Load(scenes::TREASURE_TIME_TEMPLATE), {});
  const TreasureGame* game = overlay->GetComponent<TreasureGame>();
  auto opened = [&] {
    int n = 0;
    for (TreasureGame::HIT hit : game->PocketHit()) n += hit == TreasureGame::HIT::OUT;
    return n;
  };
  // Until just before the game would end, count the cards against the taps.
  PlayUntil([&] { return !game->CanPushButton() && opened() > 0 && player.Taps() > 0; }, 120.0);
  PlayUntil([&] { return game->CanPushButton() || TreasureGame::isFinish; }, 5.0);
  ASSERT_FALSE(TreasureGame::isFinish);
  EXPECT_EQ(opened(), static_cast<int>(player.Taps()));
}

// A human pace: it notices the cards late and takes its time over each one,
// and the game still ends.
TEST_F(TreasureAutoplayerTest, AtAHumanPaceTapsLaterAndSlowerAndStillEndsTheGame) {
  player = TreasureAutoplayer(7, TreasureAutoplayer::HUMAN);
  world.scene->Spawn(*Resources::Load(scenes::TREASURE_TIME_TEMPLATE), {});
  const double firstTap = PlayUntil([&] { return player.Taps() > 0; }, 60.0);
  EXPECT_GE(firstTap, TreasureGame::START_SECONDS + 0.6 + TreasureAutoplayer::HUMAN.thinkMin);
  // The time from each tap to the next, while the game goes on.
  std::vector<double> between;
  while (!TreasureGame::isFinish) {
    const uint64_t taps = player.Taps();
    const double waited = PlayUntil([&] { return player.Taps() > taps || TreasureGame::isFinish; }, 60.0);
    if (player.Taps() > taps) between.push_back(waited);
    if (waited >= 60.0) break;
  }
  ASSERT_TRUE(TreasureGame::isFinish) << "the game ended";
  ASSERT_FALSE(between.empty()) << "more than one card opened";
  // A tap is down one frame and up the next; the pause to choose starts then.
  for (double waited : between) EXPECT_GE(waited, TreasureAutoplayer::HUMAN.thinkMin) << "a second or more over each card";
}

TEST_F(TreasureAutoplayerTest, LeavesTheTableToTheTablesPlayerWhenNoTreasureGameIsOpen) {
  EXPECT_FALSE(player.BeforeFrame(world.runtime, 1.0 / 60.0));
  EXPECT_EQ(player.Taps(), 0u);
}

}  // namespace
}  // namespace zorvex::app
