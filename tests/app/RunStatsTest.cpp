/*
 * Checks the JSON text that RunStatsJson builds from the runtime of the fixture's world, the
 * static counters of the game state and, when one is passed, a TableWatch. A test sets counters
 * directly or through their counting functions, then turns the text back into JSON and compares
 * names, order and values. The counters are static, so they outlive a test object and have to be
 * cleared around each one. Counts that stayed at zero are expected in the text as zeros, and a
 * number that is not finite as null.
 */
#include "app/RunStats.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "app/TableWatch.h"
#include "game/state/Globals.h"
#include "game/state/PlayStats.h"
#include "game/state/StaticValue.h"
#include "game/state/TableStats.h"
#include "support/GameFixture.h"

namespace zorvex::app {
namespace {

class RunStats : public testing::GameFixture {
 protected:
  // Cleared on the way in as well as on the way out: counts left by an earlier test would show in
  // these figures, and counts made here would show in a later test of the same process.
  RunStats() { game::TableStats::Reset(); }
  ~RunStats() override { game::TableStats::Reset(); }

  // Always passes the watch, so its figures are present too. The check is an EXPECT because an
  // ASSERT returns without a value, which a function with a result can't do; the text is printed
  // on failure.
  nlohmann::json StatsReadBack() {
    const std::string text = RunStatsJson(world.runtime, &watch);
    EXPECT_TRUE(nlohmann::json::accept(text)) << text;
    // The false turns off exceptions: broken text gives a discarded value, on which a later at()
    // would throw.
    return nlohmann::json::parse(text, nullptr, false);
  }

  // No test here calls its AfterFrame, so its figures stay as they are at the start.
  TableWatch watch;
};

TEST_F(RunStats, HoldEveryFigureUnderItsNameInTheirOrder) {
  const std::vector<std::string> expected = {
      "scene", "state", "coinsOnTable", "ballsOnTable", "coinsLaidOut", "coinsRestored", "coinsCreditedAtRestore",
      "coinsPaidBackAtRestore", "coinsDropped", "payoutCoinsFed", "jackpotCoinsShowered", "coinsCredited", "coinsLostSide", "ballsRestored", "ballsCredited",
      "ballsRemoved", "physicsSteps", "gameSeconds", "stepMsMean", "stepMsP95", "wallSeconds",
      "gameSecondsPerWallSecond",
      // the machine's
      "slotSpins", "slotModeChanges", "lotteries", "firstLotteryPrizes", "lotteryBallsInPlay", "chanceBanners",
      "winBanners", "voxelPockets", "jackpotPockets", "treasureGames", "jackpotsWon", "jackpotCoinsPaid", "payouts",
      // the bet game's
      "betRounds", "betStaked", "betWon", "betPockets", "betByBet", "betJackpotChances", "betBallsDropped",
      "betBallsInPlay",
      // the watch's figures come after the run's own
      "playerCoinsLanded", "playerCoinsMissed", "playerCoinsLandedShare", "mostCoinsOnTable",
      "returnShareAfterWarmUp", "coinsStuck",
      // and what a balance study sets the counts against
      "slotOdds"};
  const std::string text = RunStatsJson(world.runtime, &watch);
  // ordered_json keeps the members as they were written; plain json would sort them by name and
  // hide a change of order.
  const nlohmann::ordered_json stats = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : stats.items()) keys.push_back(key);
  // Compares the whole list, so a figure that is added, dropped or moved fails until the list
  // above is changed with it.
  EXPECT_EQ(keys, expected);

  // The loop above sees "state" as a single key, so its members need a walk of their own.
  std::vector<std::string> stateKeys;
  for (const auto& [key, value] : stats.at("state").items()) stateKeys.push_back(key);
  EXPECT_EQ(stateKeys, (std::vector<std::string>{"coins", "winCoins", "slotStock", "fieldBall", "slotMode", "side"}));
}

// The odds come from the slot's own tables, under the names the spins are
// counted by, so a study can set each count against its odds.
TEST_F(RunStats, StateTheSlotsOddsByModeAndResultFromItsTables) {
  const nlohmann::json odds = StatsReadBack().at("slotOdds");
  for (const char* mode : game::PlayStats::MODE_NAMES) {
    double sum = 0;
    for (const char* result : game::PlayStats::RESULT_NAMES) sum += odds.at(mode).at(result).get<double>();
    // The tolerance covers rounding from adding up the doubles. A name absent from the table would
    // not pass as zero, since at() throws.
    EXPECT_NEAR(sum, 1.0, 1e-12) << mode;
  }
  // EXPECT_DOUBLE_EQ allows only a few units in the last place, so odds that went through a float
  // on the way would fail here.
  EXPECT_DOUBLE_EQ(odds.at("NORMAL").at("JPC"), 0.002);
  EXPECT_DOUBLE_EQ(odds.at("NORMAL").at("BALL"), 0.24);
  EXPECT_DOUBLE_EQ(odds.at("FEVER").at("FIN"), 0.039);
  EXPECT_DOUBLE_EQ(odds.at("SUPER_FEVER").at("WIN30"), 0.4);
  EXPECT_DOUBLE_EQ(odds.at("SUPER_FEVER").at("FIN"), 0.0) << "the super fever's finish card pays five";
}

TEST_F(RunStats, WithoutAWatchHoldOnlyTheRunsOwnFigures) {
  const nlohmann::json stats = nlohmann::json::parse(RunStatsJson(world.runtime));
  EXPECT_TRUE(stats.contains("stepMsP95"));
  EXPECT_FALSE(stats.contains("playerCoinsLanded"));
}

// Uses a different value for nearly every figure, so two figures written under each other's names
// would show.
TEST_F(RunStats, ReadBackAsTheValuesOfTheRun) {
  game::StaticValue::winCoins = 37;
  game::StaticValue::fieldBall = 4;
  game::TableStats::coinsDropped = 12;
  game::TableStats::coinsCredited = 9;
  world.RunSteps(5);
  const nlohmann::json stats = StatsReadBack();
  EXPECT_EQ(stats.at("scene"), "Test");
  EXPECT_EQ(stats.at("state").at("winCoins"), 37);
  EXPECT_EQ(stats.at("state").at("fieldBall"), 4);
  EXPECT_EQ(stats.at("coinsDropped"), 12);
  EXPECT_EQ(stats.at("coinsCredited"), 9);
  EXPECT_EQ(stats.at("physicsSteps"), 5);
  EXPECT_DOUBLE_EQ(stats.at("gameSeconds").get<double>(), world.runtime.Time());
  EXPECT_EQ(stats.at("playerCoinsLanded"), 0) << "nothing was watched";
}

// CountSpin takes the mode and then the result, both counted from 0: (1, 8) lands under FEVER and
// JPC, (0, 0) under NORMAL and MISS. In CountModeChange(0, 1) the second number is the mode
// entered, hence toFever.
TEST_F(RunStats, ReportTheMachineByModeResultKindAndPrizeName) {
  game::PlayStats::CountSpin(1, 8);  // a jackpot chance drawn in a fever
  game::PlayStats::CountSpin(1, 8);
  game::PlayStats::CountSpin(0, 0);
  game::PlayStats::CountModeChange(0, 1);
  game::PlayStats::LotteryOf(3)->queued = 4;
  game::PlayStats::CountPrize(4);
  game::PlayStats::chanceBanners = 6;
  // This figure has no counter to set: an object in the scene with the lottery ball's tag is
  // enough to be counted.
  world.scene->CreateObject("Ball").SetTag(game::Globals::TAG_LOTTARY_BALL);
  const nlohmann::json stats = StatsReadBack();
  EXPECT_EQ(stats.at("slotSpins").at("FEVER").at("JPC"), 2);
  EXPECT_EQ(stats.at("slotSpins").at("NORMAL").at("MISS"), 1);
  EXPECT_EQ(stats.at("slotSpins").at("SUPER_FEVER").at("WIN30"), 0);
  EXPECT_EQ(stats.at("slotSpins").at("NORMAL").size(), 9u) << "every result, MISS to JPC";
  // Comparing the whole object also catches an extra member; the order of members doesn't matter
  // in plain json.
  EXPECT_EQ(stats.at("slotModeChanges"), nlohmann::json({{"toFever", 1}, {"toNormal", 0}, {"toSuperFever", 0}}));
  EXPECT_EQ(stats.at("lotteries").at("PIXEL_JPC"), nlohmann::json({{"queued", 4}, {"started", 0}, {"ended", 0}}));
  EXPECT_EQ(stats.at("firstLotteryPrizes").at("NEXT"), 1);
  EXPECT_EQ(stats.at("lotteryBallsInPlay"), 1);
  EXPECT_EQ(stats.at("chanceBanners"), 6);
}

// Pockets are numbered from 1, unlike spin results: voxel pocket 4 is JPC, the last of four names,
// while jackpot pocket 3 is NEXT and 4 is JP. A 0 adds to no name.
TEST_F(RunStats, ReportTheBonusGamesByPocketNameAndTheJackpotsPaid) {
  game::PlayStats::CountVoxelPocket(4);  // a jackpot chance won on the tray
  game::PlayStats::CountVoxelPocket(0);  // no pocket: nothing to count
  game::PlayStats::CountJackpotPocket(3);
  game::PlayStats::CountJackpotPocket(3);
  game::PlayStats::CountJackpotPocket(4);
  game::PlayStats::CountJackpot(4000);
  game::PlayStats::treasureGames.played = 2;
  game::PlayStats::treasureGames.paidTotal = 180;
  const nlohmann::json stats = StatsReadBack();
  EXPECT_EQ(stats.at("voxelPockets"), nlohmann::json({{"WIN50", 0}, {"WIN75", 0}, {"WIN100", 0}, {"JPC", 1}}));
  EXPECT_EQ(stats.at("jackpotPockets"), nlohmann::json({{"WIN100", 0}, {"WIN200", 0}, {"NEXT", 2}, {"JP", 1}}));
  EXPECT_EQ(stats.at("treasureGames"),
            nlohmann::json({{"played", 2}, {"paidTotal", 180}, {"superFever", 0}, {"jackpotChances", 0}}));
  EXPECT_EQ(stats.at("jackpotsWon"), 1);
  EXPECT_EQ(stats.at("jackpotCoinsPaid"), 4000);
}

// Payments from one source add up, 20 + 10 = 30 for the slot, and the total spans the sources: 30
// + 75 + 4000 = 4105. Sources that paid nothing are still listed.
TEST_F(RunStats, ReportTheCoinsPaidIntoTheQueueBySourceWithTheirTotal) {
  game::StaticValue::PayIntoQueue(20, game::PAYOUT_SOURCE::SLOT);
  game::StaticValue::PayIntoQueue(10, game::PAYOUT_SOURCE::SLOT);
  game::StaticValue::PayIntoQueue(75, game::PAYOUT_SOURCE::VOXEL);
  game::StaticValue::PayIntoQueue(4000, game::PAYOUT_SOURCE::JACKPOT);
  const nlohmann::json stats = StatsReadBack();
  EXPECT_EQ(stats.at("payouts"), nlohmann::json({{"slot", 30},
                                                 {"firstLottery", 0},
                                                 {"voxel", 75},
                                                 {"treasure", 0},
                                                 {"jackpotChance", 0},
                                                 {"jackpot", 4000},
                                                 {"debug", 0},
                                                 {"total", 4105}}));
}

struct SideCase {
  std::string name;  // how the case shows in a test run
  float side;
  // True for NaN and the infinities, which JSON has no way to write as numbers.
  bool readsBackAsNull;
};

// Without it a case prints as its bytes, and CTest names the test after them.
void PrintTo(const SideCase& sideCase, std::ostream* out) { *out << sideCase.name; }

class RunStatsWithASide : public RunStats, public ::testing::WithParamInterface<SideCase> {};

TEST_P(RunStatsWithASide, StayValidJsonWithANumberThatIsNotFiniteWrittenAsNull) {
  game::StaticValue::side = GetParam().side;
  const nlohmann::json stats = StatsReadBack();
  // Has to stop the test here, because at() on a discarded value throws and would hide the real
  // failure.
  ASSERT_FALSE(stats.is_discarded());
  const nlohmann::json& side = stats.at("state").at("side");
  if (GetParam().readsBackAsNull) {
    EXPECT_TRUE(side.is_null()) << side;
  } else {
    // An exact comparison is fine: 0.25 is a power of two, so neither float nor double rounds it.
    EXPECT_EQ(side.get<float>(), GetParam().side);
  }
  EXPECT_EQ(stats.at("scene"), "Test") << "the figures after it are still read";
  // In the written order this figure comes well after "state", so finding it shows the text went
  // on past the null.
  EXPECT_TRUE(stats.contains("coinsStuck")) << "and so are the watch's";
}

INSTANTIATE_TEST_SUITE_P(
    Sides, RunStatsWithASide,
    ::testing::Values(SideCase{"not_a_number", std::numeric_limits<float>::quiet_NaN(), true},
                      SideCase{"infinite", std::numeric_limits<float>::infinity(), true},
                      SideCase{"minus_infinite", -std::numeric_limits<float>::infinity(), true},
                      SideCase{"a_quarter", 0.25f, false}));

}  // namespace
}  // namespace zorvex::app
