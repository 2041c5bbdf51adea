/*
 * Drives one coin feeder in a simulated table and checks it by what it leaves behind: sounds
 * played, objects tagged Coin and the static counters. Fixed steps pace the drops and the payouts,
 * and frames are run for the jackpot shower. A press sets the pointer and calls the feeder's
 * handler, but a coin drops only when a step then runs with the press still held. The counts live
 * in statics shared with the game code, so the fixture sets coins and winCoins before each test.
 */
#include "game/table/InsertCoin.h"
#include "game/state/TableStats.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/DebugLog.h"
#include "engine/platform/Screen.h"
#include "support/CaseNames.h"
#include "support/TableFixture.h"
#include "scenes/TableSettings.h"

namespace zorvex::game {
namespace {

class InsertCoinTest : public testing::TableFixture {
 protected:
  InsertCoinTest() {
    feeder = &world.scene->CreateObject("InsertCoin").AddComponent<InsertCoin>();
    scenes::table::SetUp(*feeder);
    feeder->targetCoinObj = coin;
    for (auto& shower : feeder->jackpotCoins) shower = coin;
    StaticValue::coins = 100;
    StaticValue::winCoins = 0;
    world.RunSteps(1);  // started
    // Clearing after the first step makes Played count from zero in each test.
    Audio::Recorder().Clear();
  }

  // A press at a point of the screen, as the play area reports it.
  void Press(Vector2 at) {
    Pointer::Press(at);
    Pointer::LatchFrame();
    feeder->MouseDown();
  }
  void Release() {
    Pointer::Release(Pointer::Position());
    Pointer::LatchFrame();
    feeder->MouseUp();
  }
  std::vector<Object*> Coins() { return world.scene->FindWithTag("Coin"); }

  // The scene's object holds the component; the payout test points this at a second feeder after
  // removing the first.
  InsertCoin* feeder = nullptr;
};

TEST_F(InsertCoinTest, AHeldPressDropsACoinEveryTenSteps) {
  Press({270, 100});
  std::vector<int> dropSteps;
  for (int step = 1; step <= 25; ++step) {
    size_t before = Played(SE::PLAYER_DROP);
    world.RunSteps(1);
    if (Played(SE::PLAYER_DROP) > before) dropSteps.push_back(step);
  }
  // The first coin falls in the first step after the press, then one every ten: 1, 11, 21, and the
  // next would be 31. Three drops take 100 coins to 97.
  EXPECT_EQ(dropSteps, (std::vector<int>{1, 11, 21}));
  EXPECT_EQ(StaticValue::coins, 97);
  ASSERT_EQ(Coins().size(), 3u);
  Body* newest = Coins()[2]->GetComponent<Body>();
  ASSERT_NE(newest, nullptr);
  EXPECT_NEAR(newest->Velocity().z, -25.0f, 1e-3f) << "thrown toward the front edge";
}

TEST_F(InsertCoinTest, APressReleasedBeforeTheNextStepDropsNothing) {
  Press({270, 100});
  // No step runs between press and release, so the feeder is never stepped with the press held.
  // Held, it would have dropped in steps 1, 11 and 21 of the 30.
  Release();
  world.RunSteps(30);
  EXPECT_EQ(Played(SE::PLAYER_DROP), 0u);
  EXPECT_EQ(StaticValue::coins, 100);
}

// The pairs lie on worldX = 4.5 - pointerX / 60, for example 135 gives 4.5 - 2.25 = 2.25, so the
// right edge of the screen is the table's -x side.
struct EdgeCase {
  float pointerX;
  float worldX;
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << "pointer_at_" << testing::NumberName(c.pointerX); }

class DropPosition : public InsertCoinTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(DropPosition, FollowsThePointerMirrored) {
  Press({GetParam().pointerX, 100});
  // The coin is placed where the step spawned it; read it before the physics moves it far.
  world.RunSteps(1);
  ASSERT_EQ(Coins().size(), 1u);
  EXPECT_NEAR(Coins()[0]->GetTransform().Position().x, GetParam().worldX, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Edges, DropPosition,
                         ::testing::Values(EdgeCase{0.0f, 4.5f}, EdgeCase{540.0f, -4.5f}, EdgeCase{270.0f, 0.0f},
                                           EdgeCase{135.0f, 2.25f}));

TEST_F(InsertCoinTest, TheLastCoinDropsAndThenNothing) {
  StaticValue::coins = 1;
  Press({270, 100});
  world.RunSteps(30);
  Release();
  // A new press must not drop a coin either, and the count must stop at 0 instead of going below
  // it.
  Press({270, 100});
  world.RunSteps(30);
  EXPECT_EQ(Played(SE::PLAYER_DROP), 1u);
  EXPECT_EQ(StaticValue::coins, 0);
}

TEST_F(InsertCoinTest, ThePayoutQueueIsFedEveryFourteenSteps) {
  // A fresh feeder: its payout counter starts at 1, so the first boundary is 13 steps on.
  world.scene->Remove(feeder->GetObject());
  world.RunSteps(1);
  feeder = &world.scene->CreateObject("InsertCoin").AddComponent<InsertCoin>();
  scenes::table::SetUp(*feeder);
  feeder->targetCoinObj = coin;
  StaticValue::winCoins = 3;
  std::vector<int> feedSteps;
  std::vector<int> queue;
  for (int step = 1; step <= 50; ++step) {
    size_t before = Played(SE::PAYOUT_COIN);
    world.RunSteps(1);
    if (Played(SE::PAYOUT_COIN) > before) {
      feedSteps.push_back(step);
      queue.push_back(StaticValue::winCoins);
    }
  }
  // 13 + 14 = 27 and 27 + 14 = 41; each feed takes one coin from the queue, from 3 to 2, 1 and 0.
  EXPECT_EQ(feedSteps, (std::vector<int>{13, 27, 41}));
  EXPECT_EQ(queue, (std::vector<int>{2, 1, 0}));
  auto coins = Coins();
  ASSERT_EQ(coins.size(), 3u);
  Body* body = coins[2]->GetComponent<Body>();
  EXPECT_NEAR(body->Velocity().x, 8.0f, 0.5f) << "thrown in from the side toward +x";
  Vector3 spin = body->AngularVelocity();
  EXPECT_GT(spin.Length(), 0.0f) << "with a random spin";
}

struct HoldCase {
  LottaryManager::LOTTARY running;
  bool canWinCoin;
  bool drops;
  bool pays;
};

const char* LotteryName(LottaryManager::LOTTARY lottery) {
  switch (lottery) {
    case LottaryManager::LOTTARY::NULL_LOTTARY:
      return "null_lottery";
    case LottaryManager::LOTTARY::FIRSTLOT:
      return "firstlot";
    case LottaryManager::LOTTARY::VOXEL:
      return "voxel";
    case LottaryManager::LOTTARY::PIXEL_JPC:
      return "pixel_jpc";
    case LottaryManager::LOTTARY::FEVER:
      return "fever";
  }
  return "unknown_lottery";
}

void PrintTo(const HoldCase& c, std::ostream* out) { *out << LotteryName(c.running); }

class TableHeld : public InsertCoinTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(TableHeld, BonusGamesStopDropsAndPayouts) {
  LottaryManager::nowLottary = GetParam().running;
  StaticValue::canWinCoin = GetParam().canWinCoin;
  StaticValue::winCoins = 5;
  Press({270, 100});
  // Thirty steps hold three drop steps and at least two payout boundaries, so silence means the
  // feeder was held, not that its turn had not come.
  world.RunSteps(30);
  EXPECT_EQ(Played(SE::PLAYER_DROP) > 0, GetParam().drops);
  EXPECT_EQ(Played(SE::PAYOUT_COIN) > 0, GetParam().pays);
}

INSTANTIATE_TEST_SUITE_P(
    Lotteries, TableHeld,
    ::testing::Values(HoldCase{LottaryManager::LOTTARY::NULL_LOTTARY, true, true, true},
                      HoldCase{LottaryManager::LOTTARY::VOXEL, false, false, false},
                      HoldCase{LottaryManager::LOTTARY::PIXEL_JPC, false, false, false}));

// Pointer heights on the default 960-pixel screen.
constexpr float BOTTOM = 100.0f;
constexpr float MIDDLE = 480.0f;
constexpr float TOP = 900.0f;

class HiddenCommand : public InsertCoinTest {
 protected:
  // No step runs inside this loop, so the presses feed only the command and drop no coins.
  void Presses(std::initializer_list<float> heights) {
    for (float y : heights) {
      Press({270, y});
      Release();
    }
  }
  void TheCommand() { Presses({BOTTOM, BOTTOM, BOTTOM, TOP, BOTTOM, TOP, TOP, BOTTOM, BOTTOM, TOP, TOP, TOP}); }
};

TEST_F(HiddenCommand, ABottomPressAfterTheCommandTogglesFastMode) {
  TheCommand();
  EXPECT_EQ(feeder->HiddenCommandCounter(), 12);
  Presses({MIDDLE});
  EXPECT_EQ(feeder->HiddenCommandCounter(), 12) << "a middle press chooses nothing";
  Presses({BOTTOM});
  EXPECT_TRUE(Pusher::isHidden);
  EXPECT_EQ(feeder->HiddenCommandCounter(), 0);
  // The choice set the counter back to 0, so all twelve presses are needed again before the next
  // toggle.
  TheCommand();
  Presses({BOTTOM});
  EXPECT_FALSE(Pusher::isHidden);
}

TEST_F(HiddenCommand, ATopPressAfterTheCommandThrowsEveryCoinUp) {
  world.scene->Spawn(*coin, {0, 0.5f, 12});
  world.scene->Spawn(*coin, {2, 0.5f, 14});
  TheCommand();
  Presses({TOP});
  world.RunSteps(1);
  for (Object* c : Coins()) EXPECT_GT(c->GetComponent<Body>()->Velocity().y, 25.0f);
  EXPECT_FALSE(Pusher::isHidden);
}

TEST_F(HiddenCommand, MiddlePressesAreIgnoredAndAWrongPressStartsOver) {
  Presses({BOTTOM, MIDDLE, BOTTOM, MIDDLE, BOTTOM});
  EXPECT_EQ(feeder->HiddenCommandCounter(), 3);
  Presses({BOTTOM});  // the fourth press must be a top one
  // A wrong bottom press gives 0, not 1: it is not taken as the first press of a new try.
  EXPECT_EQ(feeder->HiddenCommandCounter(), 0);
  TheCommand();
  EXPECT_EQ(feeder->HiddenCommandCounter(), 12);
}

TEST_F(InsertCoinTest, TheJackpotShowerEmptiesThePayoutQueueAcrossTheTable) {
  StaticValue::winCoins = 6;
  InsertCoin::isJackpot = true;
  int steps = 0;
  // Boundaries are 14 steps apart, so 14 steps are sure to meet one; the bound also ends the loop
  // if the shower never starts.
  while (!InsertCoin::isNowJackpot && steps < 14) {
    world.RunSteps(1);  // the next payout boundary starts the shower instead of a payout
    ++steps;
  }
  EXPECT_TRUE(InsertCoin::isNowJackpot);
  EXPECT_EQ(Played(SE::PAYOUT_COIN), 0u);
  world.RunFrames(178);  // 3 seconds before the first coin
  EXPECT_EQ(CountTagged("Coin"), 0u);
  // 0.07 s is 4.2 frames at 60 a second, so a check per frame spaces the coins about five frames
  // apart; six fit into 60 frames with room to spare.
  world.RunFrames(60);  // a coin every 0.07 s, checked once a frame
  EXPECT_EQ(StaticValue::winCoins, 0);
  EXPECT_EQ(CountTagged("Coin"), 6u) << "six owed, six showered: none goes missing";
  EXPECT_EQ(TableStats::jackpotCoinsShowered, 6);
  EXPECT_FALSE(InsertCoin::isJackpot);
  EXPECT_FALSE(InsertCoin::isNowJackpot);
}

TEST_F(InsertCoinTest, SavesTheTableThenTheMainFileOnPauseAndResume) {
  SaveData::LoadFile();
  // The capture starts after the load, so only lines from the pause and the resume are compared;
  // each of the two saves both files.
  LogCapture log;
  world.runtime.NotifyApplicationPause(true);
  world.RunFrames(1);
  world.runtime.NotifyApplicationPause(false);
  world.RunFrames(1);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SaveFile.", "SaveField.", "SaveFile.", "SaveField."}));
}

}  // namespace
}  // namespace zorvex::game
