// The chance banner: one picture per chance, one showing at a time in the
// order the chances were queued, each item leaving the queue as its banner
// begins.

#include "game/lottery/ChanceInfo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/lottery/BannerFixture.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using ID = ChanceInfo::CHANCE_SPRITE_ID;
using testing::FIRST_LOOK;
using testing::ONE_BANNER;
using testing::SECOND;

class ChanceInfoTest : public testing::BannerFixture {
 protected:
  // Gives the sprite's name, or "none" when the image has no sprite, so that a failed comparison
  // prints names instead of pointers.
  std::string Picture() const {
    const Image* image = banner.GetObject().GetComponent<Image>();
    return image->sprite ? image->sprite->name : "none";
  }

  // Members are built after the base fixture, whose scene this needs, so the banner is in the
  // scene before the first step of each test.
  ChanceInfo& banner = testing::AddChanceBanner(*world.scene);
};

struct PictureCase {
  ID id;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << testing::CaseName(testing::ChanceName(c.id)); }

class ChancePictures : public ChanceInfoTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ChancePictures, EachChanceShowsItsOwnPicture) {
  const ID id = GetParam().id;
  // Another picture first, so that the change is seen whatever the chance.
  banner.GetObject().GetComponent<Image>()->sprite = nullptr;
  ChanceInfo::chanceBuf.push_back(id);
  // The item is queued before the first step, so the first look, on step 51, already finds it.
  world.RunSteps(FIRST_LOOK);
  EXPECT_EQ(Picture(), testing::ChanceName(id));
  EXPECT_EQ(testing::X(banner), ChanceInfo::EDGE) << "and its banner begins";
}

// PJP and SUPER_FEVER are never queued by the game, but show like any other.
INSTANTIATE_TEST_SUITE_P(Chances, ChancePictures,
                         ::testing::Values(PictureCase{ID::SEE_SAW}, PictureCase{ID::VOXEL}, PictureCase{ID::PJPC},
                                           PictureCase{ID::PJPC_NEXT}, PictureCase{ID::PJP}, PictureCase{ID::FINISH},
                                           PictureCase{ID::FEVER}, PictureCase{ID::SUPER_FEVER},
                                           PictureCase{ID::TREASURE_TIME}));

TEST_F(ChanceInfoTest, NothingMovesUntilAChanceIsQueued) {
  // Five seconds are 250 steps, so the looks on steps 51, 101, 151 and 201 all find an empty queue
  // and must leave the banner parked.
  world.RunSteps(5 * SECOND);
  EXPECT_EQ(testing::X(banner), testing::PARKED_X);
}

TEST_F(ChanceInfoTest, TheFirstLookIsOneSecondAfterTheBannerStarts) {
  ChanceInfo::chanceBuf.push_back(ID::FEVER);
  // Stops on step 50, one short of the first look: the item must still be queued, and the single
  // step after it must both start the banner and empty the queue.
  world.RunSteps(FIRST_LOOK - 1);
  EXPECT_EQ(testing::X(banner), testing::PARKED_X);
  EXPECT_EQ(ChanceInfo::chanceBuf.size(), 1u);
  world.RunSteps(1);
  EXPECT_EQ(testing::X(banner), ChanceInfo::EDGE);
  EXPECT_TRUE(ChanceInfo::chanceBuf.empty()) << "the item leaves the queue as its banner begins";
}

struct IdleCase {
  const char* name;
  // Traced for BetweenTwoLooks: queued after 51 + 50 + 25 = 126 steps, it waits for the look on
  // step 151, which is 25 steps on.
  int queuedAfter;  // steps after the banner started
  int shownAfter;   // steps after it was queued
};

void PrintTo(const IdleCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class QueuedWhileIdle : public ChanceInfoTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(QueuedWhileIdle, ShowsWithinOneSecond) {
  const IdleCase& c = GetParam();
  world.RunSteps(c.queuedAfter);
  ChanceInfo::chanceBuf.push_back(ID::TREASURE_TIME);
  // The limit of three seconds is well past the longest wait in the table, so a late banner gives
  // a wrong count instead of a run without end.
  EXPECT_EQ(StepsUntil([&] { return testing::X(banner) == ChanceInfo::EDGE; }, 3 * SECOND), c.shownAfter);
  EXPECT_LE(c.shownAfter, SECOND);
}

// The banner looks once a second: on steps 51, 101, 151...
INSTANTIATE_TEST_SUITE_P(Moments, QueuedWhileIdle,
                         ::testing::Values(IdleCase{"JustAfterALook", FIRST_LOOK + SECOND, SECOND},
                                           IdleCase{"BetweenTwoLooks", FIRST_LOOK + SECOND + 25, 25},
                                           IdleCase{"JustBeforeALook", FIRST_LOOK + 2 * SECOND - 1, 1}));

TEST_F(ChanceInfoTest, ABurstShowsOneByOneInTheOrderItWasQueued) {
  for (ID id : {ID::VOXEL, ID::PJPC, ID::TREASURE_TIME}) ChanceInfo::chanceBuf.push_back(id);
  std::vector<int> starts;
  std::vector<std::string> pictures;
  std::vector<size_t> left;
  // Runs one whole banner past the third start, so that a fourth or repeated start would also be
  // noted.
  for (int step = 1; step <= FIRST_LOOK + 3 * ONE_BANNER; ++step) {
    world.RunSteps(1);
    // The banner must stand at the edge only on the step it begins. If it stayed there for a
    // second step, that start would be noted twice and the comparison of starts would fail.
    if (testing::X(banner) != ChanceInfo::EDGE) continue;
    starts.push_back(step);
    pictures.push_back(Picture());
    left.push_back(ChanceInfo::chanceBuf.size());
  }
  // With a first look on step 51 and 121 + 50 = 171 steps a banner, the starts are steps 51, 222
  // and 393.
  EXPECT_EQ(starts, (std::vector<int>{FIRST_LOOK, FIRST_LOOK + ONE_BANNER, FIRST_LOOK + 2 * ONE_BANNER}))
      << "each banner takes 121 physics steps and a second";
  EXPECT_EQ(pictures, (std::vector<std::string>{"VOXEL", "PJPC", "TREASURE_TIME"}));
  EXPECT_EQ(left, (std::vector<size_t>{2, 1, 0}));
}

// FEVER goes first to give the banner a known picture. The two values after it have none of their
// own, yet each must still take its turn and leave the queue, or one bad value would block all
// that follow.
TEST_F(ChanceInfoTest, AValueOutsideTheTableKeepsThePreviousPictureAndStillPasses) {
  ChanceInfo::chanceBuf.push_back(ID::FEVER);
  ChanceInfo::chanceBuf.push_back(static_cast<ID>(9));
  ChanceInfo::chanceBuf.push_back(static_cast<ID>(-1));
  // The third banner begins on step 393 and the run ends on step 398, just far enough to count it.
  EXPECT_EQ(StartsWithin(banner, ChanceInfo::EDGE, FIRST_LOOK + 2 * ONE_BANNER + 5).size(), 3u);
  EXPECT_EQ(Picture(), "FEVER");
  EXPECT_TRUE(ChanceInfo::chanceBuf.empty());
}

}  // namespace
}  // namespace zorvex::game
