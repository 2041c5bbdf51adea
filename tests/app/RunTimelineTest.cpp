#include "app/RunTimeline.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

#include "game/state/Globals.h"
#include "game/state/StaticValue.h"
#include "game/state/TableStats.h"
#include "support/GameFixture.h"

namespace zorvex::app {
namespace {

using game::StaticValue;

class RunTimelineTest : public testing::GameFixture {
 protected:
  // Frames of a sixtieth of a second, the timeline looking after each.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      world.runtime.RunFrame(testing::TestRuntime::FRAME);
      timeline.AfterFrame(world.runtime);
    }
  }
  RunTimeline timeline;
};

TEST_F(RunTimelineTest, TakesASampleOfTheBalanceTheOwedCoinsAndTheTableEveryTenSeconds) {
  StaticValue::coins = 500;
  StaticValue::winCoins = 20;
  Play(600);  // the first ten seconds: a sample at the first frame and one at ten seconds
  StaticValue::coins = 480;
  world.scene->CreateObject("Coin").SetTag(game::Globals::TAG_COIN);
  Play(900);  // on to 25 s: one more sample, at 20 s

  const std::vector<RunTimeline::Sample>& samples = timeline.Samples();
  ASSERT_EQ(samples.size(), 3u);
  EXPECT_NEAR(samples[0].time, 1.0 / 60.0, 1e-9);
  EXPECT_NEAR(samples[1].time, 10.0, 1e-6);
  EXPECT_NEAR(samples[2].time, 20.0, 1e-6);
  EXPECT_EQ(samples[1].coins, 500);
  EXPECT_EQ(samples[1].winCoins, 20);
  EXPECT_EQ(samples[1].coinsOnTable, 0);
  EXPECT_EQ(samples[2].coins, 480);
  EXPECT_EQ(samples[2].coinsOnTable, 1);
}

TEST_F(RunTimelineTest, NotesTheFirstMomentTheBalanceRanDryNotTheBalanceBeforeItWasRead) {
  Play(60);  // the balance is -1, not yet read: not "empty"
  EXPECT_FALSE(timeline.BalanceFirstEmptyAt());
  StaticValue::coins = 3;
  Play(60);
  StaticValue::coins = 0;
  Play(1);
  StaticValue::coins = 40;  // coins came back: the first empty moment stands
  Play(60);
  StaticValue::coins = 0;
  Play(60);
  ASSERT_TRUE(timeline.BalanceFirstEmptyAt());
  EXPECT_NEAR(*timeline.BalanceFirstEmptyAt(), 121.0 / 60.0, 1e-9);
}

TEST_F(RunTimelineTest, WritesItsColumnsAndANullForABalanceThatNeverRanDry) {
  StaticValue::coins = 7;
  Play(601);
  nlohmann::ordered_json stats;
  timeline.WriteJsonMembers(stats);
  EXPECT_EQ(stats.at("timeline").at("everySeconds"), RunTimeline::EVERY_SECONDS);
  EXPECT_EQ(stats.at("timeline").at("coins"), nlohmann::ordered_json::parse("[7, 7]"));
  EXPECT_EQ(stats.at("timeline").at("time").size(), 2u);
  EXPECT_EQ(stats.at("timeline").at("stepMsMean").size(), 2u);
  EXPECT_TRUE(stats.at("balanceFirstEmptyAt").is_null());
}

// The player's return over time is read from these two running counts.
TEST_F(RunTimelineTest, FollowsTheCoinsDroppedAndCreditedSoFar) {
  game::TableStats::Reset();
  StaticValue::coins = 100;
  Play(1);
  game::TableStats::coinsDropped = 40;
  game::TableStats::coinsCredited = 31;
  Play(600);
  game::TableStats::coinsDropped = 95;
  game::TableStats::coinsCredited = 80;
  Play(600);
  nlohmann::ordered_json stats;
  timeline.WriteJsonMembers(stats);
  EXPECT_EQ(stats.at("timeline").at("coinsDropped"), nlohmann::ordered_json::parse("[0, 40, 95]"));
  EXPECT_EQ(stats.at("timeline").at("coinsCredited"), nlohmann::ordered_json::parse("[0, 31, 80]"));
  game::TableStats::Reset();
}

}  // namespace
}  // namespace zorvex::app
