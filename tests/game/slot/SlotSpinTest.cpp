// Spins: when they start and how the stock lamps follow the stock, what
// each result pays or drops or queues, and when.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/LottaryManager.h"
#include "game/slot/SlotFixture.h"
#include "game/state/PlayStats.h"
#include "game/table/InsertCoin.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using testing::Foretold;
using testing::Mode;
using testing::Result;

// Groups the tests of the link between the stock, the lamps and the start of a spin. They set the
// static stock directly and then step the physics, since both the lamps and the spins move on with
// physics steps.
class SlotStock : public testing::SlotFixture {
 protected:
  // Each 0.02 s frame is one physics step.
  static constexpr int STEPS_PER_SECOND = 50;
};

TEST_F(SlotStock, LampsAreDrawnAtTheFirstPhysicsStep) {
  StaticValue::canWinCoin = false;  // so that no spin spends the stock
  StaticValue::slotStock = 4;
  // Before any step the lamps still have the colour the scene gave them, which proves that the
  // colours checked afterwards come from the step itself.
  for (int k = 0; k < Slot::STOCK_LAMP_COUNT; ++k) EXPECT_EQ(StockLamp(k).color, testing::SCENE_TINT);
  world.RunSteps(1);
  for (int k = 0; k < Slot::STOCK_LAMP_COUNT; ++k) {
    // With a stock of 4, lamps 0 to 3 are full white and the remaining ones are dimmed to 0.4
    // grey.
    const Color expected = k < 4 ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{0.4f, 0.4f, 0.4f, 1.0f};
    EXPECT_EQ(StockLamp(k).color, expected) << k;
  }
  EXPECT_FALSE(Slot::canUpdateStock) << "the redraw was asked for and done";
}

TEST_F(SlotStock, LampsAreRedrawnOnlyWhenAsked) {
  StaticValue::canWinCoin = false;
  StaticValue::slotStock = 4;
  world.RunSteps(1);
  // Changing the stock without raising canUpdateStock must leave the old picture in place: the
  // lamps show 4 for five more steps although the stock is 7. Code that changes the stock
  // therefore has to raise the flag as well.
  StaticValue::slotStock = 7;
  world.RunSteps(5);
  EXPECT_EQ(StockLampsLit(), 4);
  Slot::canUpdateStock = true;  // as the stock sensor does when it adds a spin
  world.RunSteps(1);
  EXPECT_EQ(StockLampsLit(), 7);
  EXPECT_FALSE(Slot::canUpdateStock);
  StaticValue::slotStock = 10;
  Slot::canUpdateStock = true;
  world.RunSteps(1);
  EXPECT_EQ(StockLampsLit(), 10);
}

TEST_F(SlotStock, WithNoStockNothingHappens) {
  // Ten seconds at 50 steps a second, long enough for a spin started by mistake to show up in the
  // counters.
  world.RunSteps(500);
  EXPECT_EQ(SpinsStarted(), 0u);
  EXPECT_EQ(Ticks(), 0u);
  EXPECT_EQ(LitCard(), -1);
  EXPECT_EQ(StockLampsLit(), 0);
}

TEST_F(SlotStock, SpinsRunBackToBackAndTheLampsDropAsEachStarts) {
  // Fixes the random sequence, so the three spins give the same results on every run.
  Random::Seed(7);
  StaticValue::slotStock = 3;
  // One step is enough to start a spin, take it out of the stock and redraw the lamps, leaving 2
  // of 3.
  world.RunSteps(1);
  EXPECT_EQ(SpinsStarted(), 1u);
  EXPECT_EQ(StaticValue::slotStock, 2);
  EXPECT_EQ(StockLampsLit(), 2);

  for (size_t spin = 2; spin <= 3; ++spin) {
    // The last blink lights the result; 0.2 s later the result is applied,
    // 0.5 s after that the slot is free, and the next physics step starts the next spin.
    int lastBlink = -1, step = 0;
    // Starts as true so that a card already lit when the loop begins isn't taken for the start of
    // a blink. Only a change from dark to lit counts.
    bool wasLit = true;
    // Watches one step at a time until the next spin starts. The cap of 5000 steps ends the loop
    // if that never happens, and the assertion after it then reports the missing spin.
    while (SpinsStarted() < spin && step < 5000) {
      world.RunSteps(1);
      ++step;
      const bool lit = LitCard() >= 0;
      // Overwritten at each relighting, so when the loop ends it holds the last one, where the
      // result's card lights up for good.
      if (lit && !wasLit) lastBlink = step;
      wasLit = lit;
    }
    ASSERT_EQ(SpinsStarted(), spin);
    // The 0.7 s make 35 steps, and the following step starts the spin, so 36 in all. Rounding is
    // needed because the floating-point product could fall just under 35 and would be cut to 34.
    EXPECT_EQ(step - lastBlink, static_cast<int>(std::lround((0.2 + 0.5) * STEPS_PER_SECOND)) + 1) << "spin " << spin;
    EXPECT_EQ(StaticValue::slotStock, static_cast<int32_t>(3 - spin));
    EXPECT_EQ(StockLampsLit(), static_cast<int>(3 - spin));
  }
  world.RunSteps(1000);
  EXPECT_EQ(SpinsStarted(), 3u) << "the stock is spent";
}

struct Hold {
  const char* name;
  // False holds the slot, and so does isJackpot when true. Either one is enough, so the cases try
  // each alone and then both together.
  bool canWinCoin;
  bool isJackpot;
};

void PrintTo(const Hold& c, std::ostream* out) { *out << testing::CaseName(c.name); }

// The fixture is already a GoogleTest test class, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second test base.
class SlotHeld : public testing::SlotFixture, public ::testing::WithParamInterface<Hold> {};

TEST_P(SlotHeld, KeepsItsStockUntilReleased) {
  const Hold& c = GetParam();
  StaticValue::canWinCoin = c.canWinCoin;
  InsertCoin::isJackpot = c.isJackpot;
  StaticValue::slotStock = 2;
  world.RunSteps(300);
  EXPECT_EQ(SpinsStarted(), 0u);
  EXPECT_EQ(StaticValue::slotStock, 2);
  // A held slot still draws its lamps; it is only the start of a spin that waits. The stock
  // survives the six seconds and is used on the first step after both flags are released.
  EXPECT_EQ(StockLampsLit(), 2);
  StaticValue::canWinCoin = true;
  InsertCoin::isJackpot = false;
  world.RunSteps(1);
  EXPECT_EQ(SpinsStarted(), 1u);
  EXPECT_EQ(StaticValue::slotStock, 1);
}

INSTANTIATE_TEST_SUITE_P(Holds, SlotHeld,
                         ::testing::Values(Hold{"BonusLotteryRunning", false, false}, Hold{"JackpotShower", true, true},
                                           Hold{"Both", false, true}));

struct Payout {
  const char* name;
  Mode mode;
  Result hit;
  int32_t coins;
};

void PrintTo(const Payout& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SlotPays : public testing::SlotFixture, public ::testing::WithParamInterface<Payout> {
 protected:
  // Runs a spin from `seed`; the steps from the blink's first dim to the payout.
  int StepsFromBlinkToPayout(uint64_t seed) {
    // The payout is recognised by winCoins changing, so the starting value is read before the
    // spin. A result that pays nothing would run to the cap of 500 steps.
    const int32_t before = StaticValue::winCoins;
    StartSpin(seed);
    RunToBlink();
    int steps = 0;
    while (StaticValue::winCoins == before && steps < 500) {
      world.RunSteps(1);
      ++steps;
    }
    return steps;
  }
};

TEST_P(SlotPays, TheResultsCoinsIntoThePayoutQueueAfterTheBlink) {
  const Payout& c = GetParam();
  StaticValue::slotMode = c.mode;
  // Starts from a value other than zero, so a payout that overwrote the queue instead of adding to
  // it would be caught.
  StaticValue::winCoins = 100;
  // The seed is chosen by foretelling spins until one gives the wanted result. The mode and ball
  // count passed here must match the state the spin will meet, because the result tables depend on
  // both.
  const uint64_t seed = SeedFor(c.mode, 0, [&](const Foretold& f) { return f.result.hit == c.hit; });
  const int steps = StepsFromBlinkToPayout(seed);
  EXPECT_EQ(StaticValue::winCoins, 100 + c.coins);
  // Eight blinks of 0.2 s, the first already begun: seven more and the last one's wait.
  EXPECT_EQ(steps, 8 * 10) << "paid as the blink ends";
  world.RunSteps(300);
  EXPECT_EQ(StaticValue::winCoins, 100 + c.coins) << "paid once";
  // The sum over all modes and results must be 1 as well as the expected entry, so a spin counted
  // twice or under a second heading is noticed.
  int64_t spinsCounted = 0;
  for (const auto& byResult : PlayStats::slotSpins)
    for (int64_t spins : byResult) spinsCounted += spins;
  EXPECT_EQ(spinsCounted, 1);
  EXPECT_EQ(PlayStats::slotSpins[static_cast<size_t>(c.mode)][static_cast<size_t>(c.hit)], 1)
      << "counted under the mode it was drawn in and its result";
  EXPECT_EQ(StaticValue::fieldBall, 0);
  EXPECT_TRUE(ChanceInfo::chanceBuf.empty());
}

INSTANTIATE_TEST_SUITE_P(Wins, SlotPays,
                         ::testing::Values(Payout{"NormalFive", Mode::NORMAL, Result::WIN5, 5},
                                           Payout{"FeverTen", Mode::FEVER, Result::WIN10, 10},
                                           Payout{"FeverTwenty", Mode::FEVER, Result::WIN20, 20},
                                           Payout{"SuperFeverTen", Mode::SUPER_FEVER, Result::WIN10, 10},
                                           Payout{"SuperFeverThirty", Mode::SUPER_FEVER, Result::WIN30, 30},
                                           Payout{"SuperFeverFive", Mode::SUPER_FEVER, Result::WIN5, 5}));

class SlotResults : public testing::SlotFixture {
 protected:
  // Runs a spin from `seed` to the end of its blink and 0.1 s beyond.
  void RunThroughBlink(uint64_t seed) {
    StartSpin(seed);
    RunToBlink();
    world.RunSteps(8 * 10 + 5);
  }
};

// Runs two seconds past the blink, so that a late payout, ball or queued lottery would also be
// seen.
TEST_F(SlotResults, AMissPaysAndDropsNothing) {
  StaticValue::winCoins = 40;
  const uint64_t seed = SeedFor(Mode::NORMAL, 0, [](const Foretold& f) { return f.result.hit == Result::MISS; });
  RunThroughBlink(seed);
  world.RunSteps(100);
  EXPECT_EQ(StaticValue::winCoins, 40);
  EXPECT_EQ(StaticValue::fieldBall, 0);
  EXPECT_TRUE(world.scene->FindWithTag("Ball").empty());
  EXPECT_TRUE(StaticValue::lottaryBuf.empty());
}

TEST_F(SlotResults, ABallIsDroppedOverTheTableJustBehindTheFrontEdge) {
  // Four is the highest count in this mode that still leaves room for a ball. The same 4 goes to
  // SeedFor, since with five out the ball numbers pay coins instead.
  StaticValue::fieldBall = 4;
  const uint64_t seed = SeedFor(Mode::NORMAL, 4, [](const Foretold& f) { return f.result.hit == Result::BALL; });
  StartSpin(seed);
  RunToBlink();
  // Stops one step short of the 80 that the eight blinks take. The single step that follows then
  // pins the drop to the exact end of the blink.
  world.RunSteps(8 * 10 - 1);
  EXPECT_TRUE(world.scene->FindWithTag("Ball").empty()) << "not before the blink has ended";
  EXPECT_EQ(StaticValue::fieldBall, 4);
  world.RunSteps(1);
  const auto balls = world.scene->FindWithTag("Ball");
  ASSERT_EQ(balls.size(), 1u);
  // Read on the very step that drops the ball, before it has fallen, so the position must equal
  // the drop point and the rotation must still be neutral.
  const Vector3 at = balls[0]->GetTransform().Position();
  EXPECT_FLOAT_EQ(at.x, 0.0f);
  EXPECT_FLOAT_EQ(at.y, 16.2f);
  EXPECT_FLOAT_EQ(at.z, 9.83f);
  EXPECT_LT(AngleBetween(balls[0]->GetTransform().Rotation(), Quaternion::Identity()), 1e-3f);
  EXPECT_EQ(StaticValue::fieldBall, 5);
  EXPECT_EQ(StaticValue::winCoins, 0);
}

TEST_F(SlotResults, WithFiveBallsOnTheTableTheBallCardsPayFive) {
  StaticValue::fieldBall = 5;
  // A number of the ball rows, which with five balls out pays five coins instead.
  const uint64_t seed = SeedFor(Mode::NORMAL, 5, [](const Foretold& f) { return f.a >= 751 && f.a <= 990; });
  // Confirms that the chosen seed leads to the expected win and card, so a failure further down
  // points at the payout and not at the draw.
  EXPECT_EQ(Foretell(seed, Mode::NORMAL, 5).result, (Slot::Hit{Result::WIN5, 4}));
  RunThroughBlink(seed);
  EXPECT_EQ(StaticValue::winCoins, 5);
  EXPECT_TRUE(world.scene->FindWithTag("Ball").empty());
  EXPECT_EQ(StaticValue::fieldBall, 5);
}

struct Challenge {
  const char* name;
  Mode mode;
  Result hit;
  // The lottery that has to reach the queue. It follows from the result and not the mode:
  // VOXEL_CHALLENGE queues VOXEL in both NORMAL and FEVER.
  LottaryManager::LOTTARY lottery;
};

void PrintTo(const Challenge& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SlotChallenges : public SlotResults, public ::testing::WithParamInterface<Challenge> {
 protected:
  // Gives the slot a manager to put icons on, and does so before any spin runs. The scene holds
  // the component, and the fixture keeps a plain pointer to look at its icons.
  SlotChallenges() {
    Object& column = world.scene->CreateObject("LottaryManager");
    manager = &column.AddComponent<LottaryManager>();
    // Its own run of the lotteries is not under test: it never starts, and the queue stays as the icons leave it.
    manager->SetEnabled(false);
    slot->lotManager = manager;
  }
  LottaryManager* manager = nullptr;
};

TEST_P(SlotChallenges, AddAnIconWhoseLotteryIsQueuedOnceItHasSlidIn) {
  const Challenge& c = GetParam();
  StaticValue::slotMode = c.mode;
  const uint64_t seed = SeedFor(c.mode, 0, [&](const Foretold& f) { return f.result.hit == c.hit; });
  StartSpin(seed);
  RunToBlink();
  world.RunSteps(8 * 10 - 1);
  EXPECT_TRUE(manager->IconObj().empty()) << "not before the blink has ended";
  world.RunSteps(1);
  EXPECT_EQ(manager->IconObj().size(), 1u) << "the icon starts as the result is applied";
  EXPECT_TRUE(StaticValue::lottaryBuf.empty());
  // The slide is bracketed to a single step: after 100 steps, or two seconds, the queue is still
  // empty, and step 101 fills it. Changing the slide time means changing both counts.
  world.RunSteps(100);
  EXPECT_TRUE(StaticValue::lottaryBuf.empty()) << "the icon is still sliding in";
  world.RunSteps(1);
  ASSERT_EQ(StaticValue::lottaryBuf.size(), 1u);
  EXPECT_EQ(StaticValue::lottaryBuf.front(), c.lottery);
  EXPECT_EQ(StaticValue::winCoins, 0);
  EXPECT_EQ(StaticValue::fieldBall, 0);
}

TEST_P(SlotChallenges, AreTheSlotsOwnSoNoneIsQueuedOnceTheSlotIsGone) {
  const Challenge& c = GetParam();
  StaticValue::slotMode = c.mode;
  const uint64_t seed = SeedFor(c.mode, 0, [&](const Foretold& f) { return f.result.hit == c.hit; });
  StartSpin(seed);
  RunToBlink();
  world.RunSteps(8 * 10);
  ASSERT_EQ(manager->IconObj().size(), 1u);
  // Removes the slot while its icon is still sliding, leaving the manager in the scene. The 200
  // steps that follow are well beyond the 101 the slide needs, so an entry would have appeared by
  // then.
  world.scene->Remove(slot->GetObject());
  world.RunSteps(200);
  EXPECT_TRUE(StaticValue::lottaryBuf.empty());
}

TEST_P(SlotChallenges, DoNotHoldUpTheNextSpin) {
  const Challenge& c = GetParam();
  StaticValue::slotMode = c.mode;
  const uint64_t seed = SeedFor(c.mode, 0, [&](const Foretold& f) { return f.result.hit == c.hit; });
  StartSpin(seed);
  // Leaves one spin waiting behind the running one, so the slot has something to start as soon as
  // it is free.
  StaticValue::slotStock = 1;
  RunToBlink();
  // The blink and the 0.5 s rest; the next step starts the next spin while the icon still slides.
  world.RunSteps(8 * 10 + 25);
  // After 105 steps the slot has only just become free, and step 106 starts the next spin. The
  // icon needs 101 steps from step 80, so the queue is still empty at that point.
  EXPECT_EQ(SpinsStarted(), 1u);
  world.RunSteps(1);
  EXPECT_EQ(SpinsStarted(), 2u);
  EXPECT_TRUE(StaticValue::lottaryBuf.empty());
}

// Each of the four cases runs through all three SlotChallenges tests, so a new pairing of mode and
// result is covered for timing, removal and the next spin at once.
INSTANTIATE_TEST_SUITE_P(Lotteries, SlotChallenges,
                         ::testing::Values(Challenge{"NormalVoxel", Mode::NORMAL, Result::VOXEL_CHALLENGE,
                                                     LottaryManager::LOTTARY::VOXEL},
                                           Challenge{"NormalJackpotChance", Mode::NORMAL, Result::JPC,
                                                     LottaryManager::LOTTARY::PIXEL_JPC},
                                           Challenge{"FeverVoxel", Mode::FEVER, Result::VOXEL_CHALLENGE,
                                                     LottaryManager::LOTTARY::VOXEL},
                                           Challenge{"SuperFeverJackpotChance", Mode::SUPER_FEVER, Result::JPC,
                                                     LottaryManager::LOTTARY::PIXEL_JPC}));

TEST_F(SlotResults, ASpinAlreadyRunningPaysWhenTheTableIsHeld) {
  const uint64_t seed = SeedFor(Mode::NORMAL, 0, [](const Foretold& f) { return f.result.hit == Result::WIN5; });
  StaticValue::slotStock = 1;
  StartSpin(seed);
  // Set after the spin has started, because the flag is meant to stop only new spins. The running
  // one still pays its 5 coins, while the spin in stock stays there for the two seconds after the
  // blink.
  StaticValue::canWinCoin = false;  // a bonus lottery takes the table
  RunToBlink();
  world.RunSteps(8 * 10 + 100);
  EXPECT_EQ(StaticValue::winCoins, 5);
  EXPECT_EQ(SpinsStarted(), 1u) << "the next spin waits";
  EXPECT_EQ(StaticValue::slotStock, 1);
}

}  // namespace
}  // namespace zorvex::game
