// The lamp: its bounce along the row, the card it comes from, how it lights
// the cards, and its run in a spin: the waits between its steps, where and
// after how many steps it stops, the one-short stop and the blink.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/slot/SlotFixture.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using testing::Foretold;
using testing::Mode;
using testing::Result;

class SlotLamp : public testing::SlotFixture {};

TEST_F(SlotLamp, BouncesBetweenTheEndsOfTheRowFromTheMiddleCard) {
  const int path[] = {4, 5, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3};
  for (int round = 0; round < 3; ++round) {
    for (int expected : path) {
      slot->ChangeLamp();
      ASSERT_EQ(LitCard(), expected) << "round " << round;
    }
  }
}

TEST_F(SlotLamp, ComesBackToTheSameCardGoingTheSameWayEveryTwelveSteps) {
  std::vector<int> seen;
  for (int i = 0; i < 48; ++i) {
    slot->ChangeLamp();
    seen.push_back(LitCard());
  }
  for (size_t i = 12; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 12]) << "step " << i;
  // Never sooner: the twelve steps of a round are twelve different (card, way) pairs.
  for (int period = 1; period < 12; ++period) {
    bool repeats = true;
    for (size_t i = static_cast<size_t>(period); i < seen.size(); ++i) repeats = repeats && seen[i] == seen[i - period];
    EXPECT_FALSE(repeats) << period;
  }
}

struct Before {
  const char* name;
  int stepsFirst;  // lamp steps from the start, which set its way
  int32_t nowID;
  int32_t expected;
};

void PrintTo(const Before& c, std::ostream* out) { *out << testing::CaseName(c.name); }

const Before BEFORES[] = {
    {"GoingUpFromTheMiddle", 0, 4, 3},   {"GoingUpToTheEnd", 0, 6, 5},     {"GoingUpOntoCardZero", 0, 0, 1},
    {"GoingUpToCardOne", 0, 1, 0},       {"GoingDownFromTheEnd", 3, 5, 6}, {"GoingDownToCardZero", 3, 0, 1},
    {"GoingDownOntoCardSix", 3, 6, 5},   {"GoingDownToCardTwo", 3, 2, 3},  {"TurnedAtZeroGoingUp", 9, 2, 1},
};

class SlotBeforeCard : public testing::SlotFixture, public ::testing::WithParamInterface<Before> {};

TEST_P(SlotBeforeCard, IsWhereTheLampComesFromGoingItsWay) {
  const Before& c = GetParam();
  for (int i = 0; i < c.stepsFirst; ++i) slot->ChangeLamp();
  EXPECT_EQ(slot->GetBeforeID(c.nowID), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ways, SlotBeforeCard, ::testing::ValuesIn(BEFORES));

TEST_F(SlotLamp, LightsOneCardWithItsBackFaceAndDimsTheRest) {
  slot->SetLamp(2);
  for (int k = 0; k < Slot::CARD_COUNT; ++k) {
    const Color expected = k == 2 ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{0.2f, 0.2f, 0.2f, 1.0f};
    EXPECT_EQ(Card(k).color, expected) << k;
    EXPECT_EQ(Back(k).color, expected) << k;
  }
}

TEST_F(SlotLamp, SettingOneCardsColourLeavesTheOthers) {
  slot->SetLampColor(5, false);
  EXPECT_EQ(Card(5).color, (Color{0.2f, 0.2f, 0.2f, 1.0f}));
  EXPECT_EQ(Back(5).color, (Color{0.2f, 0.2f, 0.2f, 1.0f}));
  for (int k : {0, 1, 2, 3, 4, 6}) EXPECT_EQ(Card(k).color, testing::SCENE_TINT) << k;
  slot->SetLampColor(5, true);
  EXPECT_EQ(Card(5).color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(Back(5).color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(SlotLamp, IsNotSetUntilTheFirstSpin) {
  world.RunSteps(100);
  for (int k = 0; k < Slot::CARD_COUNT; ++k) {
    EXPECT_EQ(Card(k).color, testing::SCENE_TINT) << k;
    EXPECT_EQ(Back(k).color, testing::SCENE_TINT) << k;
  }
}

// A spin watched frame by frame: every move of the lamp and when it came.
class SlotLampRun : public testing::SlotFixture {
 protected:
  struct Move {
    double time;
    int card;
    size_t ticks;  // slot ticks played by then
  };

  // Starts a spin from `seed` and watches it in frames of `frameSeconds`
  // until the blink first dims the result, which it notes in blinkStart.
  std::vector<Move> WatchRun(uint64_t seed, double frameSeconds) {
    StartSpin(seed);
    std::vector<Move> moves{{world.runtime.Time(), LitCard(), Ticks()}};
    blinkStart = -1.0;
    const double giveUp = world.runtime.Time() + 30.0;
    while (world.runtime.Time() < giveUp) {
      world.RunFrames(1, frameSeconds);
      const int lit = LitCard();
      if (lit < 0) {
        blinkStart = world.runtime.Time();
        break;
      }
      if (lit != moves.back().card) moves.push_back({world.runtime.Time(), lit, Ticks()});
    }
    EXPECT_GE(blinkStart, 0.0) << "the spin came to its blink";
    return moves;
  }

  double blinkStart = -1.0;
};

TEST_F(SlotLampRun, SpeedsUpInSinglePrecisionStepsToItsFloor) {
  const uint64_t seed =
      SeedFor(Mode::NORMAL, 0, [](const Foretold& f) { return f.maxPiropiroCount >= 40 && !f.OneShort(); });
  constexpr double FRAME = 0.005;
  const std::vector<Move> moves = WatchRun(seed, FRAME);
  ASSERT_GE(moves.size(), 12u);
  const double waits[] = {0.18, 0.16, 0.14, 0.12, 0.10, 0.08, 0.06, 0.06, 0.06, 0.06};
  for (size_t i = 0; i < std::size(waits); ++i)
    EXPECT_NEAR(moves[i + 1].time - moves[i].time, waits[i], FRAME * 1.01) << "wait " << i;
  // From the seventh step on every wait is 0.06 s, to the stop.
  for (size_t i = 7; i + 1 < moves.size(); ++i) EXPECT_NEAR(moves[i + 1].time - moves[i].time, 0.06, FRAME * 1.01) << i;
}

TEST_F(SlotLampRun, TicksOnceForEveryStepAfterTheFirst) {
  const uint64_t seed = SeedFor(Mode::NORMAL, 0, [](const Foretold& f) { return !f.OneShort(); });
  const std::vector<Move> moves = WatchRun(seed, 0.02);
  EXPECT_EQ(moves.front().card, 4) << "the first step comes at once, from the middle card";
  // Each step ticks as the lamp waits on its card; the step it stops on does not.
  for (size_t i = 0; i + 1 < moves.size(); ++i) EXPECT_EQ(moves[i].ticks, i + 1) << "step " << i;
  EXPECT_EQ(moves.back().ticks, moves.size() - 1);
}

// The stop over many spins: the lamp makes at least the drawn number of
// steps, at most a round short of twelve more, and stands on the result (or,
// for a one-short stop, on the card it comes from).
TEST_F(SlotLampRun, StopsOnTheResultAfterTheDrawnStepsAndAtMostElevenMore) {
  int oneShortStops = 0, longest = 0, shortest = 100;
  uint64_t seed = 1;
  for (int spin = 0; spin < 60; ++spin, ++seed) {
    const Foretold f = Foretell(seed, Mode::NORMAL, StaticValue::fieldBall);
    const std::vector<Move> moves = WatchRun(seed, 0.02);
    // Moves in the run: every step until the stop, then one more for a one-short stop.
    const int steps = static_cast<int>(moves.size()) - (f.OneShort() ? 1 : 0);
    EXPECT_GE(steps, f.maxPiropiroCount) << "seed " << seed;
    EXPECT_LE(steps, f.maxPiropiroCount + 11) << "seed " << seed;
    longest = std::max(longest, steps - f.maxPiropiroCount);
    shortest = std::min(shortest, steps - f.maxPiropiroCount);
    EXPECT_EQ(moves.back().card, f.result.hitValue) << "seed " << seed;
    if (f.OneShort()) {
      ++oneShortStops;
      const int halted = moves[moves.size() - 2].card;
      EXPECT_EQ(std::abs(halted - f.result.hitValue), 1) << "seed " << seed;
    }
    EXPECT_GE(f.maxPiropiroCount, 30);
    EXPECT_LT(f.maxPiropiroCount, 50);
    world.RunSteps(150);  // the blink and the rest: the slot is idle again
  }
  EXPECT_GT(oneShortStops, 0) << "the spins tried include one-short stops";
  EXPECT_EQ(shortest, 0) << "some stop comes on the drawn step itself";
  EXPECT_GT(longest, 5);
}

TEST_F(SlotLampRun, AOneShortStopHaltsOnTheNeighbourThenStepsOntoTheResultWithOneTick) {
  const uint64_t seed = SeedFor(Mode::NORMAL, 0, [](const Foretold& f) {
    return f.OneShort() && f.result.hit == Result::WIN5;
  });
  constexpr double FRAME = 0.005;
  const std::vector<Move> moves = WatchRun(seed, FRAME);
  ASSERT_GE(moves.size(), 3u);
  const Move& halt = moves[moves.size() - 2];
  const Move& onto = moves.back();
  EXPECT_TRUE(halt.card == 3 || halt.card == 5) << halt.card;
  EXPECT_EQ(onto.card, 4);
  EXPECT_NEAR(onto.time - halt.time, 0.7, FRAME * 1.01);
  EXPECT_EQ(onto.ticks, halt.ticks + 1);
  // The result stays lit for 0.7 s before the blink dims it.
  EXPECT_NEAR(blinkStart - onto.time, 0.7, FRAME * 1.01);
}

TEST_F(SlotLampRun, AStopOnTheResultWaitsItsPauseBeforeTheBlink) {
  const uint64_t seed = SeedFor(Mode::NORMAL, 0, [](const Foretold& f) { return !f.OneShort(); });
  constexpr double FRAME = 0.005;
  const std::vector<Move> moves = WatchRun(seed, FRAME);
  EXPECT_EQ(moves.back().card, Foretell(seed, Mode::NORMAL, 0).result.hitValue);
  EXPECT_NEAR(blinkStart - moves.back().time, 0.7, FRAME * 1.01);
}

TEST_F(SlotLampRun, AResultAtAnEndOfTheRowIsNeverStoppedShort) {
  for (int32_t end : {0, 6}) {
    const uint64_t seed = SeedFor(Mode::NORMAL, 0, [end](const Foretold& f) {
      return f.shortDraw == 0 && f.result.hitValue == end;
    });
    Audio::Recorder().Clear();
    const std::vector<Move> moves = WatchRun(seed, 0.02);
    const int steps = static_cast<int>(moves.size());
    const Foretold f = Foretell(seed, Mode::NORMAL, 0);
    EXPECT_EQ(moves.back().card, end);
    EXPECT_LE(steps, f.maxPiropiroCount + 11) << "it stopped on the end card itself";
    EXPECT_EQ(moves.back().ticks, moves.size() - 1) << "no extra step onto the result";
    world.RunSteps(150);
  }
}

struct Blink {
  const char* name;
  Result hit;
  int effect;
  int other;
};

void PrintTo(const Blink& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SlotBlinks : public SlotLampRun, public ::testing::WithParamInterface<Blink> {};

TEST_P(SlotBlinks, DimAndLightTheResultFourTimesWithItsSound) {
  const Blink& c = GetParam();
  const uint64_t seed =
      SeedFor(Mode::NORMAL, 0, [&](const Foretold& f) { return !f.OneShort() && f.result.hit == c.hit; });
  const Foretold f = Foretell(seed, Mode::NORMAL, 0);
  Audio::Recorder().Clear();
  const std::vector<Move> moves = WatchRun(seed, 0.02);
  ASSERT_EQ(moves.back().card, f.result.hitValue);
  const int card = f.result.hitValue;
  std::vector<bool> lit;
  std::vector<size_t> sounds;
  // Each 0.2 s phase seen in its middle, from the blink's start.
  for (int phase = 0; phase < 8; ++phase) {
    const double middle = blinkStart + 0.2 * phase + 0.1;
    ASSERT_TRUE(RunUntil([&] { return world.runtime.Time() >= middle; }, 1000, 0.02));
    lit.push_back(Card(card).color == Slot::LAMP_ON);
    sounds.push_back(Played(c.effect));
    for (int k = 0; k < Slot::CARD_COUNT; ++k) {
      if (k != card) {
        EXPECT_EQ(Card(k).color, Slot::LAMP_OFF) << "card " << k << " in phase " << phase;
      }
    }
  }
  EXPECT_EQ(lit, (std::vector<bool>{false, true, false, true, false, true, false, true}));
  EXPECT_EQ(sounds, (std::vector<size_t>{1, 1, 2, 2, 3, 3, 4, 4})) << "a sound as each dim phase begins";
  EXPECT_EQ(Played(c.other), 0u);
  world.RunSteps(100);
  EXPECT_EQ(Card(card).color, Slot::LAMP_ON) << "the blink ends bright";
}

INSTANTIATE_TEST_SUITE_P(Results, SlotBlinks,
                         ::testing::Values(Blink{"Win", Result::WIN5, SE::SPIN_WON, SE::SPIN_LOST},
                                           Blink{"Miss", Result::MISS, SE::SPIN_LOST, SE::SPIN_WON}));

}  // namespace
}  // namespace zorvex::game
