// The pusher game's win banner: each win on its own banner, in the order
// the pockets queued them, its number on the banner's display; and it holds
// back while chance banners wait, so a chance goes first.

#include "game/lottery/WinInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/lottery/BannerFixture.h"

namespace zorvex::game {
namespace {

using ID = ChanceInfo::CHANCE_SPRITE_ID;
using testing::FIRST_LOOK;
using testing::ONE_BANNER;
using testing::SECOND;

class WinInfoTest : public testing::BannerFixture {
 protected:
  bool WinBegins() const { return testing::X(win) == WinInfo::EDGE; }
  bool ChanceBegins() const { return testing::X(*chance) == ChanceInfo::EDGE; }
  const DigitSystem& Digits() const { return *win.digitSystem.Get(); }

  // The win banner first, so that on a step where both look at their queues
  // the win looks before the chance has taken its item: the harder order.
  WinInfo& win = testing::AddWinBanner(*world.scene);
  ChanceInfo* chance = &testing::AddChanceBanner(*world.scene);
};

TEST_F(WinInfoTest, AWinShowsItsNumberAsItsBannerBegins) {
  WinInfo::winBuf.push_back(75);
  world.RunSteps(FIRST_LOOK);
  EXPECT_TRUE(WinBegins());
  EXPECT_EQ(Digits().Value(), 75);
  EXPECT_TRUE(WinInfo::winBuf.empty()) << "the item leaves the queue as its banner begins";
  world.RunSteps(1);
  EXPECT_EQ(testing::Shown(Digits()), "75") << "drawn on the display's next step";
}

TEST_F(WinInfoTest, AWinQueuedWhileIdleShowsWithinOneSecond) {
  world.RunSteps(FIRST_LOOK + 10);
  WinInfo::winBuf.push_back(10);
  EXPECT_EQ(StepsUntil([&] { return WinBegins(); }, 3 * SECOND), SECOND - 10);
}

TEST_F(WinInfoTest, AFinishQueuedAfterAWaitingWinGoesFirst) {
  WinInfo::winBuf.push_back(50);
  world.RunSteps(20);
  ChanceInfo::chanceBuf.push_back(ID::FINISH);
  const int chanceStarts = StepsUntil([&] { return ChanceBegins(); }, 3 * SECOND);
  EXPECT_FALSE(WinBegins()) << "the win looked on the same step and found a chance waiting";
  EXPECT_EQ(WinInfo::winBuf.size(), 1u);
  const int winStarts = StepsUntil([&] { return WinBegins(); }, 3 * SECOND);
  EXPECT_EQ(20 + chanceStarts, FIRST_LOOK);
  EXPECT_EQ(winStarts, SECOND) << "at the win banner's next look, with the chance queue empty";
  EXPECT_EQ(Digits().Value(), 50);
}

TEST_F(WinInfoTest, AWinWaitsForEveryQueuedChanceButNotForTheLastOneToLeaveTheScreen) {
  ChanceInfo::chanceBuf.push_back(ID::VOXEL);
  ChanceInfo::chanceBuf.push_back(ID::PJPC);
  WinInfo::winBuf.push_back(100);
  const int winStarts = StepsUntil([&] { return WinBegins(); }, 10 * SECOND);
  // The second chance leaves the queue as its banner begins, 171 steps after
  // the first; the win banner's next look comes 29 steps later.
  const int secondChance = FIRST_LOOK + ONE_BANNER;
  EXPECT_EQ(winStarts, FIRST_LOOK + 4 * SECOND);
  EXPECT_GT(winStarts, secondChance);
  const float chanceX = testing::X(*chance);
  EXPECT_LT(chanceX, 50.0f);
  EXPECT_GT(chanceX, -50.0f) << "the second chance is still drifting across the screen";
}

TEST_F(WinInfoTest, ThreeWinsQueuedAtOnceShowAsThreeBannersInOrder) {
  for (int amount : {5, 10, 5}) WinInfo::winBuf.push_back(amount);
  std::vector<int> starts;
  std::vector<std::string> shown;
  for (int step = 1; step <= FIRST_LOOK + 3 * ONE_BANNER; ++step) {
    world.RunSteps(1);
    if (!WinBegins()) continue;
    starts.push_back(step);
    world.RunSteps(1);
    ++step;
    shown.push_back(testing::Shown(Digits()));
  }
  EXPECT_EQ(starts, (std::vector<int>{FIRST_LOOK, FIRST_LOOK + ONE_BANNER, FIRST_LOOK + 2 * ONE_BANNER}));
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "10", "5"}));
}

TEST_F(WinInfoTest, TheBetGamesWinsAreNotItsOwn) {
  WinInfo2::winBuf.push_back(300);
  world.RunSteps(FIRST_LOOK + 3 * SECOND);
  EXPECT_EQ(testing::X(win), testing::PARKED_X);
  EXPECT_EQ(WinInfo2::winBuf.size(), 1u);
}

}  // namespace
}  // namespace zorvex::game
