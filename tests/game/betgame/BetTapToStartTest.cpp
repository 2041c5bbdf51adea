/*
 * Plays rounds through the start control and checks what a tap costs, when balls drop, what the
 * prompt and notice show, and when the bet may change. A round goes from an accepted tap through
 * the prompt's fade to a ball on round 1, whose landing reopens the start and may queue a ball for
 * round 2. The controller keeps its queues and flags in static members, which some tests write
 * directly to reach a state without playing up to it. Taps count only after the opening lock, so
 * the tests begin with PassTheLock unless the lock itself is tested.
 */
#include "game/betgame/BetTapToStart.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/platform/DebugLog.h"
#include "game/betgame/BetCounts.h"
#include "game/betgame/BetDebug.h"
#include "game/lottery/WinInfo2.h"
#include "game/state/SaveData.h"
#include "game/betgame/BetFixture.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using testing::STEPS_PER_SECOND;
using BETGAME = BetSeeSaw::BETGAME;
using Controller = BetTapToStart;

class BetTapToStartTest : public testing::BetFixture {};

TEST_F(BetTapToStartTest, ATapInTheFirstTenSecondsTakesNothingAndTheLockShowsItsPicture) {
  world.RunSteps(2);
  EXPECT_EQ(Info(), "info2");
  EXPECT_FALSE(Controller::canStart);
  RunSeconds(9.5f);
  controller->TapToStartGame();
  // Three seconds outlast the longest wait for a ball, 2.5 s, so this also shows that the early
  // tap was not kept for later.
  RunSeconds(3.0f);
  EXPECT_EQ(StaticValue::coins, 1000);
  EXPECT_TRUE(BallsInPlay(1).empty());
  EXPECT_EQ(Info(), "info0") << "after ten seconds the prompt invites a tap";
  EXPECT_TRUE(Controller::canStart);
}

TEST_F(BetTapToStartTest, AnAcceptedTapTakesTheBetSavesAndDropsOneBallOnRoundOneAfterTheFade) {
  // The save is seen through its log line, so saving is switched on, and the capture starts after
  // the lock to hold only what the tap causes.
  SaveData::canSave = true;
  PassTheLock();
  LogCapture log;
  controller->TapToStartGame();
  // The bet is taken inside the tap itself, before any step runs: 1000 - 10.
  EXPECT_EQ(StaticValue::coins, 990);
  world.RunSteps(1);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SaveFile."}));
  EXPECT_FALSE(Controller::canStart);
  // The prompt swells and fades over twenty steps; the ball comes 1 to 2.5 s later.
  world.RunSteps(20);
  EXPECT_FLOAT_EQ(PromptAlpha(), 0.0f);
  EXPECT_TRUE(BallsInPlay(1).empty());
  Object* ball = WaitForBall(1, 2.6f);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(BallsInPlay(1).size(), 1u);
  EXPECT_EQ(BetCounts::rounds, 1);
  EXPECT_EQ(BetCounts::staked, 10);
}

TEST_F(BetTapToStartTest, CoinsEqualToTheBetAreAcceptedAndLeaveNone) {
  // Tests the boundary: coins equal to the bet of 10 are enough, and only fewer are refused.
  StaticValue::coins = 10;
  PassTheLock();
  controller->TapToStartGame();
  EXPECT_EQ(StaticValue::coins, 0);
}

// Taps that start nothing: the coins stay, no ball comes.
struct RefusedTap {
  const char* name;
  // Runs after the lock and before the coins and balls are counted, so what it changes itself is
  // not put down to the tap.
  std::function<void(testing::BetFixture&)> arrange;
  bool explained;  // the notice says why
};

void PrintTo(const RefusedTap& c, std::ostream* out) { *out << testing::CaseName(c.name); }

// The fixture already derives from a GoogleTest test class, so the parameter comes from the
// interface alone; TestWithParam would bring in a second such base.
class RefusedTaps : public BetTapToStartTest, public ::testing::WithParamInterface<RefusedTap> {};

TEST_P(RefusedTaps, TakeNothingAndDropNoBall) {
  PassTheLock();
  GetParam().arrange(*this);
  const int32_t coins = StaticValue::coins;
  // Compared with a count and not with zero, because the first case already has a ball in play.
  const size_t ballsBefore = BallsInPlay(1).size();
  controller->TapToStartGame();
  world.RunSteps(1);
  EXPECT_EQ(StaticValue::coins, coins);
  EXPECT_EQ(NoticeShown(), GetParam().explained);
  RunSeconds(3.0f);
  EXPECT_EQ(BallsInPlay(1).size(), ballsBefore);
  EXPECT_FALSE(NoticeShown()) << "the notice goes after a moment";
}

// Only mistakes about coins get a notice. A ball still out or a chance owed refuses the tap
// silently.
INSTANTIATE_TEST_SUITE_P(
    BetTapToStartTest, RefusedTaps,
    ::testing::Values(
        RefusedTap{"with the round 1 ball out", [](testing::BetFixture& f) { ASSERT_NE(f.PlayRound(), nullptr); },
                   false},
        RefusedTap{"with a jackpot chance owed", [](testing::BetFixture&) { BetDebug::BetGameJPC(); }, false},
        RefusedTap{"with a bet of 0 and no coins",
                   [](testing::BetFixture&) {
                     StaticValue::coins = 0;
                     StaticValue::betCoins = 0;
                   },
                   true},
        RefusedTap{"with fewer coins than the bet",
                   [](testing::BetFixture&) {
                     // The bet goes up while the coins still cover it; cutting the coins to 40
                     // afterwards leaves a bet of 100 that they cannot pay.
                     StaticValue::betCoins = 100;
                     StaticValue::coins = 40;
                   },
                   true}));

TEST_F(BetTapToStartTest, TheNoticeSaysWhichMistakeItIs) {
  PassTheLock();
  StaticValue::betCoins = 0;
  StaticValue::coins = 0;
  controller->TapToStartGame();
  EXPECT_EQ(notice.Get()->GetComponent<Image>()->sprite, &noCoins);
  StaticValue::coins = 5;
  // Sets the bet past the rule that goes with it, to get a bet of 10 against 5 coins. The refused
  // tap before it left the start open, so the second tap is judged at once.
  StaticValue::betCoins.ResetWithoutRule(10);
  controller->TapToStartGame();
  EXPECT_EQ(notice.Get()->GetComponent<Image>()->sprite, &betAboveCoins);
}

TEST_F(BetTapToStartTest, APlayerWhoStakedTheLastCoinsIsToldThereAreNoCoinsNotToLowerTheBet) {
  StaticValue::coins = 10;
  StaticValue::betCoins = 10;
  PassTheLock();
  Object* ball = PlayRound();
  ASSERT_NE(ball, nullptr);
  ASSERT_EQ(StaticValue::coins, 0);
  // OUT queues no further ball and the coins are still 0, so the next tap must choose the notice
  // for no coins over the one about the bet.
  Land(1, BETGAME::OUT, *ball);
  world.RunSteps(1);
  ASSERT_TRUE(Controller::canStart);
  controller->TapToStartGame();
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(notice.Get()->GetComponent<Image>()->sprite, &noCoins);
}

TEST_F(BetTapToStartTest, TheStartReopensAsSoonAsTheRoundOneBallLandsAndThePromptFadesBackIn) {
  PassTheLock();
  Object* ball = PlayRound();
  ASSERT_NE(ball, nullptr);
  Land(1, BETGAME::NEXT, *ball);
  // The landing sets isEnd at once, but canStart follows only when the controller has run a step.
  EXPECT_TRUE(Controller::isEnd);
  world.RunSteps(1);
  EXPECT_TRUE(Controller::canStart);
  EXPECT_FALSE(Controller::canChangeBet()) << "its ball for round 2 is queued";
  world.RunSteps(21);
  EXPECT_FLOAT_EQ(PromptAlpha(), 1.0f);
  controller->TapToStartGame();
  // Two bets of 10 have been taken from 1000.
  EXPECT_EQ(StaticValue::coins, 980) << "a new round starts while round 2 still plays";
}

TEST_F(BetTapToStartTest, QueuedBallsDropOneAtATimePerSeesawAndTheirDigitShowsTheLastDigitOfTheCount) {
  PassTheLock();
  EXPECT_EQ(CountShown(2), "") << "the digits keep the scene's pictures until a queue first changes";
  Controller::roundList[0] = 12;
  // The queue is written by hand, so this flag has to tell the controller that it changed. The
  // digit for 12 is 2; once a ball has left, 11 shows 1.
  Controller::isRoundUpdate = true;
  world.RunSteps(1);
  EXPECT_EQ(CountShown(2), "digit2");
  Object* first = WaitForBall(2);
  ASSERT_NE(first, nullptr);
  world.RunSteps(1);
  EXPECT_EQ(CountShown(2), "digit1") << "the ball left the queue";
  // Five seconds are twice the longest wait for a ball, so only isLotNow[0] can be holding the
  // second one back.
  RunSeconds(5.0f);
  EXPECT_EQ(BallsInPlay(2).size(), 1u) << "the next waits for this one's landing";
  EXPECT_TRUE(Controller::isLotNow[0]);
  Land(2, BETGAME::OUT, *first);
  EXPECT_FALSE(Controller::isLotNow[0]);
  RunSeconds(2.6f);
  EXPECT_EQ(BallsInPlay(2).size(), 1u);
  // Two of the twelve have dropped. The one ball in play is the second, as the first left play
  // when it landed.
  EXPECT_EQ(Controller::roundList[0], 10);
}

TEST_F(BetTapToStartTest, TheBetCanChangeOnlyWhenNothingIsQueuedOrInFlightAndNoChanceIsOwed) {
  PassTheLock();
  EXPECT_TRUE(Controller::canChangeBet());
  EXPECT_TRUE(Controller::canChangeBet2());
  // No step runs between these checks, so the controller cannot act on the flags, and each is put
  // back so that the next check depends on one cause alone.
  Controller::isLotNow[3] = true;
  EXPECT_FALSE(Controller::canChangeBet());
  EXPECT_FALSE(Controller::canChangeBet2());
  Controller::isLotNow[3] = false;
  // Index 4 counts chances, after the queues of rounds 2 to 5 at 0 to 3. canChangeBet2 passes over
  // this entry and isJackpotChance, but still refuses while a ball is in flight.
  Controller::roundList[4] = 1;
  EXPECT_FALSE(Controller::canChangeBet()) << "a chance won and not started";
  EXPECT_TRUE(Controller::canChangeBet2()) << "which the chance's own test leaves aside";
  Controller::roundList[4] = 0;
  Controller::isJackpotChance = true;
  EXPECT_FALSE(Controller::canChangeBet());
  EXPECT_TRUE(Controller::canChangeBet2());
}

}  // namespace
}  // namespace zorvex::game
