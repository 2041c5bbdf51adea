/*
 * Checks the controls that set the bet: its value at the start of a visit, the limits on raising
 * and lowering it, and the moments at which presses are ignored. It also checks the saves on pause
 * and resume and the debug grant of a chance. Tests that press the controls first call Settle,
 * because nothing can be changed while the opening lock lasts.
 */
#include "game/betgame/BetGameStart.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/platform/DebugLog.h"
#include "game/betgame/BetDebug.h"
#include "game/state/SaveData.h"
#include "game/betgame/BetFixture.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using Controller = BetTapToStart;

class BetGameStartTest : public testing::BetFixture {
 protected:
  // Past the scene's start, in which the bet is set to 10 two frames in,
  // and past the first ten seconds, in which nothing can be changed.
  void Settle() { PassTheLock(); }
};

// The 500 has to survive two steps and give way on the third, which pins down the frame on which
// the bet is set.
TEST_F(BetGameStartTest, EveryVisitStartsWithABetOfTenOrAllTheCoinsIfFewer) {
  StaticValue::betCoins = 500;
  world.RunSteps(2);
  EXPECT_EQ(StaticValue::betCoins, 500) << "two frames after the start";
  world.RunSteps(1);
  EXPECT_EQ(StaticValue::betCoins, 10);
}

TEST_F(BetGameStartTest, AVisitWithSevenCoinsStartsWithABetOfSeven) {
  StaticValue::coins = 7;
  world.RunSteps(3);
  EXPECT_EQ(StaticValue::betCoins, 7);
}

// One press of `amount`, up or down, from the given coins and bet, and the bet it must leave.
struct BetPress {
  const char* name;
  int32_t coins;
  int32_t bet;
  bool up;
  int32_t amount;
  int32_t result;
};

void PrintTo(const BetPress& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class BetLimits : public BetGameStartTest, public ::testing::WithParamInterface<BetPress> {};

TEST_P(BetLimits, KeepTheBetWithinItsRangeAndTheCoinsHeld) {
  const BetPress& c = GetParam();
  Settle();
  StaticValue::coins = c.coins;
  StaticValue::betCoins = c.bet;
  if (c.up)
    controls->BetUp(c.amount);
  else
    controls->BetDown(c.amount);
  EXPECT_EQ(StaticValue::betCoins, c.result);
}

// Lowering rounds down to a multiple of ten and then applies the minimum: 135 - 10 = 125 becomes
// 120, while 10 - 5 = 5 becomes 0 and is raised to 10. Raising does not round, but stops at 9999
// and at the coins held, so 450 + 100 with 500 coins gives 500. With fewer than ten coins, the
// coins held replace the minimum.
INSTANTIATE_TEST_SUITE_P(
    BetGameStartTest, BetLimits,
    ::testing::Values(BetPress{"ten less five is rounded to nothing and raised to ten", 1000, 10, false, 5, 10},
                      BetPress{"twenty five less ten is rounded down to ten", 1000, 25, false, 10, 10},
                      BetPress{"up stops at 9999", 20000, 9950, true, 100, 9999},
                      BetPress{"up stops at the coins held", 500, 450, true, 100, 500},
                      BetPress{"seven coins keep a bet of seven", 7, 7, false, 10, 7},
                      BetPress{"up is not rounded", 1000, 10, true, 15, 25},
                      BetPress{"down to a multiple of ten", 1000, 135, false, 10, 120}));

// Moments at which no press changes the bet.
struct Busy {
  const char* name;
  std::function<void()> arrange;
};

void PrintTo(const Busy& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class BusyPresses : public BetGameStartTest, public ::testing::WithParamInterface<Busy> {};

// From 200 there is room both ways, so no limit could hide a press that got through: both together
// would leave 290.
TEST_P(BusyPresses, LeaveTheBetAsItIs) {
  Settle();
  StaticValue::betCoins = 200;
  GetParam().arrange();
  controls->BetUp(100);
  controls->BetDown(10);
  EXPECT_EQ(StaticValue::betCoins, 200);
}

INSTANTIATE_TEST_SUITE_P(BetGameStartTest, BusyPresses,
                         ::testing::Values(Busy{"a ball queued", [] { Controller::roundList[2] = 1; }},
                                           Busy{"a ball in flight", [] { Controller::isLotNow[0] = true; }},
                                           Busy{"the round 1 ball out", [] { Controller::canStart = false; }},
                                           Busy{"a chance owed", [] { BetDebug::BetGameJPC(); }}));

TEST_F(BetGameStartTest, PauseAndResumeEachSaveTheMainFile) {
  SaveData::canSave = true;
  Settle();
  LogCapture log;
  controls->OnApplicationPause(true);
  controls->OnApplicationPause(false);
  // The whole log is compared, so a second save for either call, or any other line, fails the
  // test.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SaveFile.", "SaveFile."}));
}

// roundList[4] is a count and not a flag, so two grants leave two chances owed.
TEST_F(BetGameStartTest, TheDebugControlGrantsAChanceAsAJackpotPocketWould) {
  BetDebug::BetGameJPC();
  BetDebug::BetGameJPC();
  EXPECT_EQ(Controller::roundList[4], 2);
  EXPECT_TRUE(Controller::isJackpotChance);
}

}  // namespace
}  // namespace zorvex::game
