// The lottery manager's hidden keys, the lotteries a measuring run asks
// for, and the counts of lotteries that the run's figures report.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/platform/Keyboard.h"
#include "game/lottery/LotteryDebugKeys.h"
#include "game/lottery/LotteryFixture.h"
#include "game/lottery/RequestedLotteries.h"
#include "game/state/PlayStats.h"
#include "game/state/Startup.h"
#include "game/table/InsertCoin.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using testing::LEAVE;
using testing::LOTTARY;
using testing::SECOND;
using testing::SLIDE_IN;

class LotteryControls : public testing::LotteryFixture {
 protected:
  LotteryControls() {
    Object& column = manager->GetObject();
    keys = &column.AddComponent<LotteryDebugKeys>();
    keys->lotManager = *manager;
  }

  // One frame (a physics step) in which `key` went down.
  void PressFor1Frame(char key) {
    Keyboard::Press(key);
    Keyboard::LatchFrame();
    world.RunSteps(1);
    Keyboard::LatchFrame();
  }

  LotteryDebugKeys* keys = nullptr;
};

struct KeyCase {
  const char* name;
  char key;
  LOTTARY kind;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class DebugKeys : public LotteryControls, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DebugKeys, QueueTheirLotteryOnlyInASessionStartedWithThem) {
  world.RunSteps(1);
  InsertCoin::isJackpot = true;  // holds the queue, so what was queued stays to be seen
  PressFor1Frame(GetParam().key);
  EXPECT_TRUE(manager->IconObj().empty()) << "a player's session ignores the key";

  Startup::debugKeys = true;
  PressFor1Frame(GetParam().key);
  world.RunSteps(SLIDE_IN);
  EXPECT_EQ(Queue(), std::vector<LOTTARY>{GetParam().kind}) << "one press, one lottery";
}

INSTANTIATE_TEST_SUITE_P(Keys, DebugKeys,
                         ::testing::Values(KeyCase{"1 first lottery", '1', LOTTARY::FIRSTLOT},
                                           KeyCase{"2 voxel lottery", '2', LOTTARY::VOXEL},
                                           KeyCase{"3 jackpot chance", '3', LOTTARY::PIXEL_JPC}));

TEST_F(LotteryControls, TheJackpotKeyPaysTheDebugJackpot) {
  Startup::debugKeys = true;
  world.RunSteps(5);  // past the first start's grant
  const int32_t owed = StaticValue::winCoins;
  PressFor1Frame('J');
  EXPECT_EQ(StaticValue::winCoins, owed + LottaryManager::DEBUG_JACKPOT_COINS);
  EXPECT_TRUE(InsertCoin::isJackpot);
}

class Requested : public LotteryControls {
 protected:
  RequestedLotteries& Requests(int first, int voxel, int jackpot) {
    Startup::lotteryRequests = {first, voxel, jackpot};
    RequestedLotteries& requests = manager->GetObject().AddComponent<RequestedLotteries>();
    requests.lotManager = *manager;
    return requests;
  }
};

TEST_F(Requested, AreTakenOnceAndFedAFewAtATimeTheKindsTakingTurns) {
  InsertCoin::isJackpot = true;  // nothing leaves the column
  RequestedLotteries& requests = Requests(2, 1, 3);
  world.RunSteps(1);
  EXPECT_EQ(Startup::lotteryRequests, (std::array<int, 3>{})) << "a later table finds nothing to do";
  world.RunSteps(SLIDE_IN + 2);  // one request a step: the third icon is in
  EXPECT_EQ(manager->IconObj().size(), RequestedLotteries::MAX_WAITING);
  EXPECT_EQ(Queue(), (std::vector<LOTTARY>{LOTTARY::FIRSTLOT, LOTTARY::VOXEL, LOTTARY::PIXEL_JPC}));
  EXPECT_EQ(requests.Left(), (std::array<int, 3>{1, 0, 2}));
}

TEST_F(Requested, AllRunToTheirEndWhenTheColumnMovesOn) {
  WithBonusGames(5);
  Requests(0, 2, 2);
  // Two voxel lotteries and two jackpot chances, each with its glides, its
  // advert and its icon's way out: well inside a minute and a half.
  world.RunSteps(90 * SECOND);
  EXPECT_EQ(ends, (std::vector<std::string>{"voxel", "jpc", "voxel", "jpc"}));
  EXPECT_TRUE(manager->IconObj().empty());
}

TEST_F(Requested, AreCountedAsQueuedStartedAndEndedByKind) {
  WithBonusGames(5);
  manager->startJPC = nullptr;  // the scene has no jackpot field: its chances leave unplayed
  Requests(0, 2, 1);
  world.RunSteps(60 * SECOND);
  const LotteryCounts& voxel = PlayStats::lotteries[1];
  const LotteryCounts& jackpot = PlayStats::lotteries[2];
  EXPECT_EQ(voxel.queued, 2);
  EXPECT_EQ(voxel.started, 2);
  EXPECT_EQ(voxel.ended, 2);
  EXPECT_EQ(jackpot.queued, 1);
  EXPECT_EQ(jackpot.started, 0) << "taken off the queue is not started";
  EXPECT_EQ(PlayStats::lotteries[0].queued, 0);
}

}  // namespace
}  // namespace zorvex::game
