// The jackpot chance as the round controller runs it: the wait for the
// rounds in play, the free tap, the balls on all five seesaws, the decision
// by round 1's landings, the result and the return of the prompt.

#include <gtest/gtest.h>

#include "engine/platform/DebugLog.h"
#include "game/betgame/BetCounts.h"
#include "game/betgame/BetDebug.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/WinInfo2.h"
#include "game/state/SE.h"
#include "game/betgame/BetFixture.h"

namespace zorvex::game {
namespace {

using testing::STEPS_PER_SECOND;
using BETGAME = BetSeeSaw::BETGAME;
using Controller = BetTapToStart;

BETGAME OutOnRoundOne(int round) { return round == 1 ? BETGAME::OUT : BETGAME::JPX1; }
BETGAME JpxOnRoundOne(int round) { return round == 1 ? BETGAME::JPX3 : BETGAME::JPX1; }
BETGAME Jpx6Everywhere(int) { return BETGAME::JPX6; }

class BetChanceTest : public testing::BetFixture {
 protected:
  BetChanceTest() {
    LogCapture quiet;
    PassTheLock();
  }
  // Grants a chance, waits for it to be ready and taps it off; then the
  // ten seconds of its music before the first balls.
  void BeginChance() {
    if (!Controller::isJackpotChance) BetDebug::BetGameJPC();
    world.RunSteps(2);
    ASSERT_TRUE(Controller::isNowJackpot);
    EXPECT_EQ(Info(), "info3") << "the prompt says the chance is owed";
    PressAnywhere();
    RunSeconds(Controller::CHANCE_LEAD_SECONDS);
  }
  // Waits for a ball on every seesaw still playing, then lands them all.
  void NextWave(BETGAME (*kindFor)(int)) {
    for (int round = 1; round <= 5; ++round)
      if (Controller::isNowJPC[static_cast<size_t>(round - 1)] == 1) WaitForBall(round, 3.0f);
    world.RunSteps(1);
    LandEveryBall(kindFor);
    world.RunSteps(2);
  }
  bool AllFinished() const {
    for (int32_t state : Controller::isNowJPC)
      if (state != -1) return false;
    return true;
  }
  LogCapture quiet;  // the landings save
};

TEST_F(BetChanceTest, AChanceWaitsForTheRoundsInPlayAndCostsNothingToStart) {
  ASSERT_NE(PlayRound(), nullptr);
  Controller::roundList[1] = 1;
  BetDebug::BetGameJPC();
  world.RunSteps(2);
  EXPECT_EQ(Info(), "info1") << "the chance waits";
  EXPECT_FALSE(Controller::isNowJackpot);
  LandEveryBall([](int) { return BETGAME::OUT; });
  Object* round3 = WaitForBall(3);
  ASSERT_NE(round3, nullptr);
  world.RunSteps(2);
  EXPECT_FALSE(Controller::isNowJackpot) << "a ball is still in flight";
  Land(3, BETGAME::OUT, *round3);
  world.RunSteps(2);
  EXPECT_TRUE(Controller::isNowJackpot);
  EXPECT_EQ(Info(), "info3") << "the prompt says the chance is owed, not a plain tap to start";
  const int32_t coins = StaticValue::coins;
  ChanceInfo::chanceBuf.clear();
  PressAnywhere();
  EXPECT_EQ(StaticValue::coins, coins);
  ASSERT_EQ(ChanceInfo::chanceBuf.size(), 1u) << "the tap raises the chance's banner";
  EXPECT_EQ(ChanceInfo::chanceBuf.back(), ChanceInfo::CHANCE_SPRITE_ID::PJPC);
  EXPECT_FALSE(Controller::canStart);
  RunSeconds(Controller::CHANCE_LEAD_SECONDS - 0.2f);
  for (int round = 1; round <= 5; ++round) EXPECT_TRUE(BallsInPlay(round).empty()) << "round " << round;
  for (int round = 1; round <= 5; ++round) EXPECT_NE(WaitForBall(round, 3.0f), nullptr) << "round " << round;
}

TEST_F(BetChanceTest, FourOutsInARowWinTheJackpotOnTopOfTheChancesPays) {
  StaticValue::betCoins = 20;
  BeginChance();
  for (int wave = 0; wave < 3; ++wave) NextWave(OutOnRoundOne);
  const int32_t paidSoFar = Controller::total;
  EXPECT_EQ(paidSoFar, 3 * 4 * 20) << "twelve JPX1 landings on rounds 2 to 5";
  NextWave(OutOnRoundOne);  // the fourth OUT decides, and rounds 2 to 5 finish with this landing
  EXPECT_EQ(Controller::gameOver[0], 1);
  EXPECT_TRUE(AllFinished());
  const int32_t beforeResult = StaticValue::coins;
  Audio::Recorder().Clear();
  RunSeconds(Controller::RESULT_PAUSE_SECONDS + 0.1f);
  EXPECT_EQ(Played(SE::SPIN_LOST), 1u) << "the result's sound";
  EXPECT_EQ(StaticValue::coins, beforeResult + 20 * 1000);
  EXPECT_EQ(WinInfo2::winBuf.back(), 16 * 20 + 20 * 1000);
  EXPECT_EQ(BetCounts::jackpots, 1);
}

TEST_F(BetChanceTest, ARunBrokenByAnotherPocketIsDecidedByTheNextOutAndTheOtherRoundsLandOnceMore) {
  StaticValue::betCoins = 100;
  BeginChance();
  NextWave(JpxOnRoundOne);
  EXPECT_EQ(Controller::gameOver, (std::array<int32_t, 2>{0, -1}));
  NextWave(Jpx6Everywhere);
  EXPECT_EQ(Controller::gameOver[0], 0) << "only an OUT decides";
  // Round 1 lands in OUT first, then the others.
  ASSERT_NE(WaitForBall(1, 3.0f), nullptr);
  Land(1, BETGAME::OUT, *BallsInPlay(1).front());
  EXPECT_EQ(Controller::gameOver[0], 1);
  world.RunSteps(2);
  EXPECT_FALSE(AllFinished()) << "rounds 2 to 5 have a ball on its way";
  NextWave(Jpx6Everywhere);
  EXPECT_TRUE(AllFinished());
  RunSeconds(4.0f);
  for (int round = 1; round <= 5; ++round) EXPECT_TRUE(BallsInPlay(round).empty()) << "no ball after the decision";
  RunSeconds(Controller::RESULT_PAUSE_SECONDS);
  EXPECT_EQ(BetCounts::jackpots, 0);
  EXPECT_EQ(WinInfo2::winBuf.back(), 300 + 4 * 100 + 5 * 600 + 4 * 600);
}

TEST_F(BetChanceTest, ThePromptReturnsSeventeenSecondsAfterTheDecision) {
  BeginChance();
  for (int wave = 0; wave < 4; ++wave) NextWave(OutOnRoundOne);
  ASSERT_TRUE(AllFinished());
  int steps = 0;
  while (!Controller::canStart && steps < 30 * STEPS_PER_SECOND) world.RunSteps(1), ++steps;
  // From the last landings (two steps back) to the start reopening.
  EXPECT_NEAR(steps + 2, 17 * STEPS_PER_SECOND, 4);
  EXPECT_FALSE(Controller::isJackpotChance);
  EXPECT_FALSE(Controller::isNowJackpot);
  EXPECT_EQ(Controller::isNowJPC, (std::array<int32_t, 5>{}));
  EXPECT_EQ(BetCounts::chancesPlayed, 1);
  EXPECT_EQ(Info(), "info0") << "the rounds' prompt, not the chance's";
}

TEST_F(BetChanceTest, TwoChancesWonBeforeTheFirstBeginsPlayOneAfterTheOther) {
  Object* ball = nullptr;
  Controller::roundList[3] = 2;  // two balls for round 5
  for (int i = 0; i < 2; ++i) {
    ball = WaitForBall(5, 3.0f);
    ASSERT_NE(ball, nullptr);
    Land(5, BETGAME::JPC, *ball);
    world.RunSteps(1);
  }
  EXPECT_EQ(Controller::roundList[4], 1) << "the first has begun";
  BeginChance();
  for (int wave = 0; wave < 4; ++wave) NextWave(OutOnRoundOne);
  RunSeconds(17.5f);
  EXPECT_TRUE(Controller::isJackpotChance) << "the second is owed";
  EXPECT_EQ(Controller::roundList[4], 0);
  EXPECT_TRUE(Controller::isNowJackpot) << "and ready for its tap";
  EXPECT_EQ(Info(), "info3");
}

TEST_F(BetChanceTest, AQueuedBallTakenDuringAChanceFreesItsSeesawWhenItLands) {
  BeginChance();
  ASSERT_NE(WaitForBall(2, 3.0f), nullptr);
  // A NEXT pocket made before the chance, hit by the chance's round 2 ball.
  Land(2, BETGAME::NEXT, *BallsInPlay(2).front());
  world.RunSteps(1);
  EXPECT_TRUE(Controller::isLotNow[1]);
  // Round 3 now has its chance ball and the queued one coming; the chance's
  // own landing leaves the entry set, the queued ball's landing clears it.
  for (int i = 0; i < 3 * STEPS_PER_SECOND && BallsInPlay(3).size() < 2; ++i) world.RunSteps(1);
  ASSERT_EQ(BallsInPlay(3).size(), 2u);
  const ObjectRef queued = Controller::queuedBall[1];
  ASSERT_TRUE(queued);
  for (Object* b : BallsInPlay(3))
    if (b != queued.Get()) Land(3, BETGAME::JPX1, *b);
  EXPECT_TRUE(Controller::isLotNow[1]);
  Land(3, BETGAME::JPX1, *queued.Get());
  EXPECT_FALSE(Controller::isLotNow[1]);
  EXPECT_EQ(Controller::roundList[1], 0);
}

TEST_F(BetChanceTest, LeavingTheSceneDropsQueuedBallsAndOwedChancesAndKeepsTheStakes) {
  ASSERT_NE(PlayRound(), nullptr);
  Controller::roundList = {3, 1, 0, 2, 1};
  Controller::isLotNow[0] = true;
  Controller::isJackpotChance = true;
  const int32_t coins = StaticValue::coins;
  EXPECT_EQ(coins, 990);
  world.runtime.StartEmptyScene("BetGameAgain");
  Object& prompt = world.runtime.CurrentScene()->CreateObject("Prompt");
  prompt.AddComponent<Image>();
  prompt.AddComponent<BetTapToStart>();
  world.runtime.RunFrame(world.runtime.PhysicsStepSeconds());
  EXPECT_EQ(Controller::roundList, (std::array<int32_t, 5>{}));
  EXPECT_EQ(Controller::isLotNow, (std::array<bool, 5>{}));
  EXPECT_FALSE(Controller::isJackpotChance);
  EXPECT_EQ(StaticValue::coins, coins);
}

TEST_F(BetChanceTest, ChancesAskedForAtTheStartAreOwedAsIfWonAndTakenOnce) {
  BetDebug::chancesAtStart = 2;
  world.scene->CreateObject("BetDebug").AddComponent<BetDebug>();
  world.RunSteps(2);
  EXPECT_EQ(BetDebug::chancesAtStart, 0);
  EXPECT_TRUE(Controller::isJackpotChance);
  EXPECT_EQ(Controller::roundList[4], 1) << "two owed, the first already begun";
  EXPECT_EQ(BetCounts::chancesWon, 2);
}

}  // namespace
}  // namespace zorvex::game
