// Every class-wide value of the game comes back to its first-start value
// with the one reset the tests share, and no test sees what another left.

#include "game/ClassWideState.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>

#include "game/betgame/BetCounts.h"
#include "game/betgame/BetDebug.h"
#include "game/betgame/BetTapToStart.h"
#include "game/bonus/TreasureGame.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/LottaryManager.h"
#include "game/lottery/WinInfo.h"
#include "game/lottery/WinInfo2.h"
#include "game/presentation/Fade.h"
#include "game/slot/Slot.h"
#include "game/state/Globals.h"
#include "game/state/SaveData.h"
#include "game/state/PlayStats.h"
#include "game/state/Startup.h"
#include "game/state/StaticValue.h"
#include "game/table/InsertCoin.h"
#include "game/table/Pusher.h"
#include "game/table/SideChange.h"
#include "game/state/TableStats.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

// A class-wide value: how to move it off its first-start value, and whether
// it reads as at the start of a session.
struct ClassWideValue {
  // Labels the row in GoogleTest's parameter output and in the failure messages of the LeftBehind
  // loops.
  const char* name;
  // Must leave isFresh false. The scene is for rows that need a real object to refer to; the
  // others ignore it.
  std::function<void(Scene&)> change;
  // Only reads, so it can be asked before the change, after it and again after the reset.
  std::function<bool()> isFresh;
};

void PrintTo(const ClassWideValue& value, std::ostream* out) { *out << value.name; }

// A function-local static, so the pointer stays valid for the rest of the process even if a
// Globals field still holds it after a test. The rows only compare that field with null.
const Template* SomeTemplate() {
  static const Template made{"Test/Made", [](Scene& scene) -> Object& { return scene.CreateObject("Made"); }};
  return &made;
}

// One row for a value or a group that belongs together, used by the parameterised test and by both
// LeftBehind tests, so a new row is covered by all three. Fresh does not always mean zero: coins
// starts at -1, the volumes at 1 and canPusherMove at true, and a change has to pick something
// else.
const ClassWideValue VALUES[] = {
    {"coins", [](Scene&) { StaticValue::coins = 5; }, [] { return StaticValue::coins == -1; }},
    {"winCoins", [](Scene&) { StaticValue::winCoins = 7; }, [] { return StaticValue::winCoins == 0; }},
    {"betCoins", [](Scene&) { StaticValue::coins = 50, StaticValue::betCoins = 20; },
     [] { return StaticValue::betCoins == 0; }},
    {"bgmVolume", [](Scene&) { StaticValue::bgmVolume = 0.2f; }, [] { return StaticValue::bgmVolume == 1.0f; }},
    {"slotStock", [](Scene&) { StaticValue::slotStock = 4; }, [] { return StaticValue::slotStock == 0; }},
    {"seVolume", [](Scene&) { StaticValue::seVolume = 0.3f; }, [] { return StaticValue::seVolume == 1.0f; }},
    {"side", [](Scene&) { StaticValue::side = 0.6f; }, [] { return StaticValue::side == 0.0f; }},
    {"fieldBall", [](Scene&) { StaticValue::fieldBall = 3; }, [] { return StaticValue::fieldBall == 0; }},
    {"canPusherMove", [](Scene&) { StaticValue::canPusherMove = false; }, [] { return StaticValue::canPusherMove; }},
    {"canWinCoin", [](Scene&) { StaticValue::canWinCoin = false; }, [] { return StaticValue::canWinCoin; }},
    {"slotMode", [](Scene&) { StaticValue::slotMode = Slot::SLOT_MODE::FEVER; },
     [] { return StaticValue::slotMode == Slot::SLOT_MODE::NORMAL; }},
    {"lottaryBuf", [](Scene&) { StaticValue::lottaryBuf.push_back(LottaryManager::LOTTARY::VOXEL); },
     [] { return StaticValue::lottaryBuf.empty(); }},
    {"canSave", [](Scene&) { SaveData::canSave = true; }, [] { return !SaveData::canSave; }},
    {"canLoadFile", [](Scene&) { SaveData::canLoadFile = false; }, [] { return SaveData::canLoadFile; }},
    {"coinTemplate", [](Scene&) { Globals::coin = SomeTemplate(); }, [] { return Globals::coin == nullptr; }},
    {"ballTemplate", [](Scene&) { Globals::ball = SomeTemplate(); }, [] { return Globals::ball == nullptr; }},
    {"sceneAfterTitle", [](Scene&) { Startup::sceneAfterTitle = "MainGame"; },
     [] { return Startup::sceneAfterTitle.empty(); }},
    {"startupSide", [](Scene&) { Startup::side = 0.4f; }, [] { return !Startup::side; }},
    {"debugKeys", [](Scene&) { Startup::debugKeys = true; }, [] { return !Startup::debugKeys; }},
    {"lotteryRequests", [](Scene&) { Startup::lotteryRequests = {5, 0, 1}; },
     [] { return Startup::lotteryRequests == std::array<int, 3>{}; }},
    {"playStats",
     [](Scene&) {
       // One write for each of the five counters read below.
       PlayStats::CountSpin(0, 3);
       PlayStats::CountModeChange(0, 2);
       PlayStats::LotteryOf(1)->ended = 2;
       PlayStats::CountPrize(5);
       PlayStats::winBanners = 3;
     },
     [] {
       // The terms are joined by &&, so a single moved counter is enough to make the row stale,
       // but after the reset all five must be zero. Lottery 1 is looked up at index 0 and prize 5
       // at index 4.
       return PlayStats::slotSpins[0][3] == 0 && PlayStats::toSuperFever == 0 && PlayStats::lotteries[0].ended == 0 &&
              PlayStats::firstLotteryPrizes[4] == 0 && PlayStats::winBanners == 0;
     }},
    {"fadeRequest", [](Scene&) { Fade::isFadeIn = true, Fade::nextScene = "BetGame", Fade::nowFade = false; },
     [] { return !Fade::isFadeIn && Fade::nextScene.empty() && Fade::nowFade; }},
    {"plateAngle", [](Scene&) { Pusher::angle = 1.5f; }, [] { return Pusher::angle == 0.0f; }},
    {"fastPlate", [](Scene&) { Pusher::isHidden = true; }, [] { return !Pusher::isHidden; }},
    {"jackpot", [](Scene&) { InsertCoin::isJackpot = true, InsertCoin::isNowJackpot = true; },
     [] { return !InsertCoin::isJackpot && !InsertCoin::isNowJackpot; }},
    {"sidePieces",
     [](Scene& scene) {
       // One piece can stand for both sides, because the row only asks whether each field is set.
       Object& piece = scene.CreateObject("Piece");
       SideChange::side1 = piece;
       SideChange::side2 = piece;
       SideChange::placement = scene.CreateObject("Sides").AddComponent<SideChange>();
     },
     [] { return !SideChange::side1 && !SideChange::side2 && !SideChange::placement; }},
    {"tableStats", [](Scene&) { TableStats::coinsDropped = 9, TableStats::coinsCredited = 4; },
     [] { return TableStats::CoinsEntered() == 0 && TableStats::coinsCredited == 0; }},
    {"slotStockLamps", [](Scene&) { Slot::canUpdateStock = true; }, [] { return !Slot::canUpdateStock; }},
    {"lotteryInProgress", [](Scene&) { LottaryManager::nowLottary = LottaryManager::LOTTARY::FIRSTLOT; },
     [] { return LottaryManager::nowLottary == LottaryManager::LOTTARY::NULL_LOTTARY; }},
    {"treasureFinished", [](Scene&) { TreasureGame::isFinish = true; }, [] { return !TreasureGame::isFinish; }},
    {"chanceBanners", [](Scene&) { ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::FEVER); },
     [] { return ChanceInfo::chanceBuf.empty(); }},
    {"winBanners", [](Scene&) { WinInfo::winBuf.push_back(50); }, [] { return WinInfo::winBuf.empty(); }},
    {"betWinBanners", [](Scene&) { WinInfo2::winBuf.push_back(150); }, [] { return WinInfo2::winBuf.empty(); }},
    {"betRoundFlags",
     [](Scene&) {
       // canStart is the odd one out: it begins as true, so moving it off its start value means
       // clearing it, while the other four are raised.
       BetTapToStart::isEnd = true, BetTapToStart::canStart = false, BetTapToStart::isJackpotChance = true;
       BetTapToStart::isNowJackpot = true, BetTapToStart::isRoundUpdate = true;
     },
     [] {
       return !BetTapToStart::isEnd && BetTapToStart::canStart && !BetTapToStart::isJackpotChance &&
              !BetTapToStart::isNowJackpot && !BetTapToStart::isRoundUpdate;
     }},
    {"betQueues",
     [](Scene& scene) {
       // No entry is zero, so a reset that missed any one of the five places would show in the
       // comparison below.
       BetTapToStart::roundList = {1, 2, 3, 4, 5};
       BetTapToStart::isLotNow = {true, true, true, true, true};
       // Only place 2 is filled, and the same place is read back.
       BetTapToStart::queuedBall[2] = scene.CreateObject("Ball");
     },
     [] {
       // An array written with {} holds zeros or falses throughout, so each comparison covers all
       // five places at once.
       return BetTapToStart::roundList == std::array<int32_t, 5>{} && BetTapToStart::isLotNow == std::array<bool, 5>{} &&
              !BetTapToStart::queuedBall[2];
     }},
    {"betChance",
     [](Scene&) { BetTapToStart::isNowJPC = {1, -1, 0, 1, -1}, BetTapToStart::gameOver = {1, 3}, BetTapToStart::total = 90; },
     [] {
       // Compares whole arrays, so the places the change left at 0 are checked as well.
       return BetTapToStart::isNowJPC == std::array<int32_t, 5>{} && BetTapToStart::gameOver == std::array<int32_t, 2>{} &&
              BetTapToStart::total == 0;
     }},
    {"betChancesAtStart", [](Scene&) { BetDebug::chancesAtStart = 2; }, [] { return BetDebug::chancesAtStart == 0; }},
    {"betCounts",
     [](Scene&) {
       BetCounts::rounds = 3, BetCounts::won = 40, BetCounts::ballsDropped = 8;
       BetCounts::landings[2][1] = 1, BetCounts::jackpots = 1;
       // The stake is counted through the method instead of by writing to byBet, which the check
       // below expects to be empty when fresh.
       BetCounts::CountStake(20);
     },
     [] {
       // Of landings only the cell written above is read, whereas byBet must have no entries at
       // all.
       return BetCounts::rounds == 0 && BetCounts::won == 0 && BetCounts::ballsDropped == 0 &&
              BetCounts::landings[2][1] == 0 && BetCounts::jackpots == 0 && BetCounts::byBet.empty();
     }},
};

// GameFixture already brings the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second one.
class ClassWideState : public testing::GameFixture, public ::testing::WithParamInterface<ClassWideValue> {};

// Takes one row through its whole course, coins for example from -1 to 5 and back to -1. The two
// ASSERTs end the test early, because the final check means nothing if the value was stale at the
// start or did not move.
TEST_P(ClassWideState, ComesBackToItsFirstStartValueWithTheOneReset) {
  const ClassWideValue& value = GetParam();
  ASSERT_TRUE(value.isFresh()) << "every test starts as a new session";
  value.change(*world.scene);
  ASSERT_FALSE(value.isFresh()) << "the change must be seen, or the case proves nothing";
  // Called here directly, so the result does not depend on when the fixture does its own
  // resetting.
  ResetClassWideState();
  EXPECT_TRUE(value.isFresh());
}

// With no name generator the cases are numbered in table order, coins being 0, so inserting a row
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Values, ClassWideState, ::testing::ValuesIn(VALUES));

// A pair that only holds in any order if the fixture resets: the first
// leaves every value changed, the second expects a fresh session. Run them
// in one process with --gtest_shuffle and either order must pass.
class LeftBehind : public testing::GameFixture {};

TEST_F(LeftBehind, ATestMayLeaveEveryClassWideValueChanged) {
  // All the changes are made before any is checked, so a row that put back an earlier one would be
  // caught. Rows may overlap as long as both stay stale: betCoins also sets coins, from 5 to 50,
  // which is still not -1.
  for (const ClassWideValue& value : VALUES) value.change(*world.scene);
  // Ends without a reset on purpose, leaving everything changed for whichever test runs next.
  for (const ClassWideValue& value : VALUES) EXPECT_FALSE(value.isFresh()) << value.name;
}

TEST_F(LeftBehind, TheNextTestStillFindsAFreshSession) {
  // Nothing in this body resets anything, so a fresh reading has to come from the fixture. EXPECT
  // lets the loop go on and name every stale value in one run.
  for (const ClassWideValue& value : VALUES) EXPECT_TRUE(value.isFresh()) << value.name;
}

}  // namespace
}  // namespace zorvex::game
