/*
 * Pins down the rules of the static game values: caps on balance, bet and slot stock, the digit
 * counters that mirror them, prize payouts with their tally by source, counted mode changes, and
 * the two scene start sequences. An assignment goes through the rule of that value and then
 * reaches the linked counter, if there is one. The state is static and shared, so some tests lean
 * on its starting values: tallies and mode counts are compared without a reset beforehand, and the
 * starts without a save expect the balance to begin at -1. The start tests run their sequence
 * through a host component and advance the world frame by frame.
 */
#include "game/state/StaticValue.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <utility>

#include "engine/core/Object.h"
#include "engine/sequence/Waits.h"
#include "game/presentation/DigitSystem.h"
#include "game/state/PlayStats.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

class StaticValueTest : public testing::GameFixture {
 protected:
  // The scene's two counters, as the pusher and bet scenes name them.
  void AddCounters() {
    // Only creates the objects and leaves the links in StaticValue alone. A test either assigns
    // the links itself or lets a start sequence, which is handed the scene, fill the counters.
    coinsDigit = &world.scene->CreateObject("CoinsDigit").AddComponent<DigitSystem>();
    winCoinsDigit = &world.scene->CreateObject("WinCoinsDigit").AddComponent<DigitSystem>();
  }
  // Starts the sequence from a component's Start, as the scenes do.
  class Starter : public Component {
   public:
    // Keeps the factory and not a finished sequence, so the lambda reads world.scene when Start
    // runs and not when the component is added.
    explicit Starter(std::function<Sequence()> make) : make_(std::move(make)) {}
    void Start() override { StartSequence(make_()); }

   private:
    std::function<Sequence()> make_;
  };
  void StartOnAHost(std::function<Sequence()> make) {
    world.scene->CreateObject("Host").AddComponent<Starter>(std::move(make));
  }

  // Borrowed pointers: the scene owns the components, so these must not be followed once another
  // scene has started.
  DigitSystem* coinsDigit = nullptr;
  DigitSystem* winCoinsDigit = nullptr;
};

TEST_F(StaticValueTest, CoinsAreCappedAboveButNotBelow) {
  StaticValue::coins = 1'000'000'000;
  EXPECT_EQ(StaticValue::coins, 999'999'999);
  // Compound assignment has to meet the same cap; without it this would give 1'000'000'004.
  StaticValue::coins += 5;
  EXPECT_EQ(StaticValue::coins, 999'999'999);
  // There is no floor at zero. The start tests below need that, since a balance of -1 stands there
  // before the first grant.
  StaticValue::coins = -25;
  EXPECT_EQ(StaticValue::coins, -25);
}

TEST_F(StaticValueTest, BetNeverExceedsTheBalance) {
  StaticValue::coins = 50;
  StaticValue::betCoins = 80;
  EXPECT_EQ(StaticValue::betCoins, 50);
  StaticValue::betCoins = 20;
  EXPECT_EQ(StaticValue::betCoins, 20);
  StaticValue::coins = 0;
  // The cap is the balance at the moment the bet is assigned, so the emptied balance must come
  // first: min(10, 0) is 0.
  StaticValue::betCoins = 10;
  EXPECT_EQ(StaticValue::betCoins, 0);
}

TEST_F(StaticValueTest, SlotStockCapsAtTenAndPayoutQueueTakesAnything) {
  StaticValue::slotStock = 11;
  EXPECT_EQ(StaticValue::slotStock, 10);
  // Starts from the capped 10, not from 11, hence 10 - 12 = -2; only the upper end is limited.
  StaticValue::slotStock -= 12;
  EXPECT_EQ(StaticValue::slotStock, -2);
  StaticValue::winCoins = -7;
  EXPECT_EQ(StaticValue::winCoins, -7);
  StaticValue::winCoins = 2'147'483'647;
  StaticValue::winCoins += 1;  // wraps instead of being undefined
  // Written as a subtraction because 2'147'483'648 does not fit an int, so the smallest int has no
  // direct literal.
  EXPECT_EQ(StaticValue::winCoins, -2'147'483'647 - 1);
}

TEST_F(StaticValueTest, LinkedCountersReceiveEveryChange) {
  AddCounters();
  // The links must be in place before the assignments, because it is the assignment that passes
  // the value on.
  StaticValue::coinsDigitSystem = coinsDigit;
  StaticValue::winCoinsDigitSystem = winCoinsDigit;
  StaticValue::coins = 1234;
  StaticValue::winCoins = -3;
  EXPECT_EQ(coinsDigit->Value(), 1234);
  EXPECT_EQ(winCoinsDigit->Value(), -3);
  // Bet and payout queue share this counter, and the last one written shows: the -3 gives way to
  // 5000 capped by the balance of 1234.
  StaticValue::betCoins = 5000;
  EXPECT_EQ(winCoinsDigit->Value(), 1234) << "the bet counter shows the capped bet";
}

TEST_F(StaticValueTest, PrizesPayIntoTheQueueOrTheBalanceAndShowOnTheCounters) {
  AddCounters();
  StaticValue::coinsDigitSystem = coinsDigit;
  StaticValue::winCoinsDigitSystem = winCoinsDigit;
  StaticValue::coins = 100;
  StaticValue::winCoins = 7;
  StaticValue::PayIntoQueue(50, PAYOUT_SOURCE::SLOT);
  EXPECT_EQ(StaticValue::winCoins, 57);
  EXPECT_EQ(StaticValue::coins, 100) << "a table prize waits in the queue";
  EXPECT_EQ(winCoinsDigit->Value(), 57);
  // The balance already holds 100, so adding the full maximum overshoots and must end exactly at
  // the cap.
  StaticValue::PayIntoBalance(StaticValue::MAX_COINS);
  EXPECT_EQ(StaticValue::coins, StaticValue::MAX_COINS) << "the balance's cap holds for prizes too";
  EXPECT_EQ(coinsDigit->Value(), StaticValue::MAX_COINS);
  EXPECT_EQ(StaticValue::winCoins, 57);
}

// Every prize is counted for the one who paid it, and nowhere else: the
// tally by source adds up to what the queue gained.
TEST_F(StaticValueTest, EveryPrizeIsTalliedForItsSourceAndTheTallyAddsUpToTheQueue) {
  // Zeroing the queue makes its final value equal to what the prizes added, 5520, which is the sum
  // the tally must reach too.
  StaticValue::winCoins = 0;
  const std::array<std::pair<PAYOUT_SOURCE, int32_t>, 8> prizes{{{PAYOUT_SOURCE::SLOT, 5},
                                                                 {PAYOUT_SOURCE::SLOT, 30},
                                                                 {PAYOUT_SOURCE::FIRST_LOTTERY, 50},
                                                                 {PAYOUT_SOURCE::VOXEL, 75},
                                                                 {PAYOUT_SOURCE::TREASURE, 160},
                                                                 {PAYOUT_SOURCE::JACKPOT_CHANCE, 200},
                                                                 {PAYOUT_SOURCE::JACKPOT, 3000},
                                                                 {PAYOUT_SOURCE::DEBUG, 2000}}};
  for (const auto& [source, coins] : prizes) StaticValue::PayIntoQueue(coins, source);
  // Entries follow the order of the sources; the two SLOT prizes merge into 5 + 30 = 35. The size
  // comes from the name table, so a source added there leaves a zero at the end of this list.
  const std::array<int64_t, PAYOUT_SOURCE_NAMES.size()> expected{35, 50, 75, 160, 200, 3000, 2000};
  EXPECT_EQ(PlayStats::payouts, expected);
  EXPECT_EQ(PlayStats::PayoutsTotal(), StaticValue::winCoins.Get());
  PlayStats::Reset();
  EXPECT_EQ(PlayStats::PayoutsTotal(), 0) << "a new measuring run starts from nothing";
}

struct ModeChangeCase {
  const char* name;
  SLOT_MODE from;
  SLOT_MODE to;
  std::array<int64_t, 3> counted;  // to normal, to fever, to super fever
};

// GoogleTest finds this overload by argument type and prints the case name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const ModeChangeCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SlotModeChange : public testing::GameFixture, public ::testing::WithParamInterface<ModeChangeCase> {};

TEST_P(SlotModeChange, SetsTheModeAndCountsOnlyARealChange) {
  const ModeChangeCase& c = GetParam();
  // Plain assignment sets the mode without counting. Were it counted, the case starting from
  // SUPER_FEVER would show a change to super fever as well.
  StaticValue::slotMode = c.from;
  StaticValue::ChangeSlotMode(c.to);
  EXPECT_EQ(StaticValue::slotMode, c.to);
  EXPECT_EQ(PlayStats::toNormal, c.counted[0]);
  EXPECT_EQ(PlayStats::toFever, c.counted[1]);
  EXPECT_EQ(PlayStats::toSuperFever, c.counted[2]);
}

// The two cases with equal from and to expect three zeros: a repeated mode is no change. The other
// three raise just the counter of the mode entered.
INSTANTIATE_TEST_SUITE_P(
    Modes, SlotModeChange,
    ::testing::Values(ModeChangeCase{"first lottery fever", SLOT_MODE::NORMAL, SLOT_MODE::FEVER, {0, 1, 0}},
                      ModeChangeCase{"fever again", SLOT_MODE::FEVER, SLOT_MODE::FEVER, {0, 0, 0}},
                      ModeChangeCase{"treasure super fever", SLOT_MODE::FEVER, SLOT_MODE::SUPER_FEVER, {0, 0, 1}},
                      ModeChangeCase{"slot finish", SLOT_MODE::SUPER_FEVER, SLOT_MODE::NORMAL, {1, 0, 0}},
                      ModeChangeCase{"finish in normal play", SLOT_MODE::NORMAL, SLOT_MODE::NORMAL, {0, 0, 0}}));

TEST_F(StaticValueTest, CountersOfALeftSceneCountAsUnlinked) {
  AddCounters();
  StaticValue::coinsDigitSystem = coinsDigit;
  // Starting another scene destroys the counters. The link then tests false, so it can be asked
  // whether its target still lives, which the fixture's raw pointers cannot.
  world.runtime.StartEmptyScene("Elsewhere");
  EXPECT_FALSE(StaticValue::coinsDigitSystem);
  StaticValue::coins = 10;  // must not touch the destroyed counter
  EXPECT_EQ(StaticValue::coins, 10);
}

TEST_F(StaticValueTest, PusherSceneStartWithoutASaveGrantsTheFirstStartCoinsAFrameLater) {
  AddCounters();
  StartOnAHost([this] { return StaticValue::StartInstance(*world.scene); });
  // One frame runs the host's Start and the first part of the sequence; the grant comes when the
  // sequence resumes in the next frame. Running both frames at once would hide the -1 in between.
  world.RunFrames(1);
  EXPECT_EQ(StaticValue::coins, -1) << "the first frame still shows no coins";
  world.RunFrames(1);
  EXPECT_EQ(StaticValue::coins, 1000);
  EXPECT_EQ(StaticValue::winCoins, 150);
  EXPECT_EQ(coinsDigit->Value(), 1000);
  EXPECT_EQ(winCoinsDigit->Value(), 150);
}

TEST_F(StaticValueTest, PusherSceneStartAfterASaveShowsTheSavedValuesAndGrantsNothing) {
  AddCounters();
  // A balance other than the initial -1 stands in for a loaded save here.
  StaticValue::coins = 321;
  StaticValue::winCoins = 4;
  StartOnAHost([this] { return StaticValue::StartInstance(*world.scene); });
  // Two frames, the same span in which the start without a save makes its grant, so unchanged
  // values show that none was made.
  world.RunFrames(2);
  EXPECT_EQ(StaticValue::coins, 321);
  EXPECT_EQ(StaticValue::winCoins, 4);
  EXPECT_EQ(coinsDigit->Value(), 321);
  EXPECT_EQ(winCoinsDigit->Value(), 4);
}

TEST_F(StaticValueTest, BetSceneStartWithoutASaveGrantsCoinsAndABetOfTen) {
  AddCounters();
  // A value unlike any grant, so that an overwritten queue would be noticed. The shared counter
  // must end on the bet of 10, not on this 77.
  StaticValue::winCoins = 77;
  StartOnAHost([this] { return StaticValue::StartBetGameInstance(*world.scene); });
  world.RunFrames(2);
  EXPECT_EQ(StaticValue::coins, 1000);
  EXPECT_EQ(StaticValue::betCoins, 10);
  EXPECT_EQ(StaticValue::winCoins, 77) << "the payout queue is the pusher's";
  EXPECT_EQ(winCoinsDigit->Value(), 10);
}

TEST_F(StaticValueTest, StartWithoutCountersStillGrants) {
  // No counters are created, so the sequence finds nothing to link and must still reach its grant.
  StartOnAHost([this] { return StaticValue::StartInstance(*world.scene); });
  world.RunFrames(2);
  EXPECT_EQ(StaticValue::coins, 1000);
  EXPECT_FALSE(StaticValue::coinsDigitSystem);
}

}  // namespace
}  // namespace zorvex::game
