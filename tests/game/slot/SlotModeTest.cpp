// The card flip between modes: a mode set while the slot is idle shows at
// the next spin, which turns the cards over first; a finish turns them back
// at once, whatever mode was set meanwhile.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/lottery/ChanceInfo.h"
#include "game/presentation/Facilities.h"
#include "game/slot/SlotFixture.h"
#include "game/state/PlayStats.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using testing::Foretold;
using testing::Mode;
using testing::Result;

// Ten physics steps a card, seven cards.
constexpr int STEPS_PER_CARD = 10;
constexpr int FLIP_STEPS = 70;

class SlotFlip : public testing::SlotFixture {
 protected:
  // How far card k is turned about its x axis, read off its rotation: the
  // cards face the player when turned 180 about y.
  float TurnOf(int k) const {
    const Quaternion rotation = slot->slotObj[static_cast<size_t>(k)]->GetTransform().LocalRotation();
    return AngleBetween(rotation, Quaternion::Euler({0.0f, 180.0f, 0.0f}));
  }
  bool Turned(int k, float xDegrees) const {
    const Quaternion rotation = slot->slotObj[static_cast<size_t>(k)]->GetTransform().LocalRotation();
    return AngleBetween(rotation, Quaternion::Euler({xDegrees, 180.0f, 0.0f})) < 0.01f;
  }
  // The angles a card passes through, one a physics step.
  static std::vector<float> TurnAngles() {
    std::vector<float> angles;
    for (float j = 0.0f; j <= 1.0f; j += 0.1f) angles.push_back(Facilities::moveCos(j, 0.0f, 180.0f));
    return angles;
  }
};

TEST_F(SlotFlip, AModeSetWhileIdleShowsOnlyWhenTheNextSpinBegins) {
  world.RunSteps(5);
  StaticValue::slotMode = Mode::FEVER;
  world.RunSteps(300);
  EXPECT_EQ(Fronts(), Names(Slot::NORMAL_LAYOUT)) << "the normal cards stay in view";
  for (int k = 0; k < Slot::CARD_COUNT; ++k) EXPECT_TRUE(Turned(k, 0.0f)) << k;

  StartSpin(1);
  EXPECT_EQ(SpinsStarted(), 0u) << "the cards turn over before the draw";
  EXPECT_EQ(Backs(), Names(Slot::FEVER_LAYOUT)) << "the faces that come round are the fever's";
  const std::vector<float> angles = TurnAngles();
  for (int step = 0; step < FLIP_STEPS; ++step) {
    const int turning = step / STEPS_PER_CARD;
    for (int k = 0; k < Slot::CARD_COUNT; ++k) {
      const float expected = k < turning ? 180.0f : k > turning ? 0.0f : angles[static_cast<size_t>(step % STEPS_PER_CARD)];
      EXPECT_TRUE(Turned(k, expected)) << "step " << step << ", card " << k << " at " << TurnOf(k);
    }
    EXPECT_EQ(Fronts(), Names(Slot::NORMAL_LAYOUT)) << "step " << step;
    world.RunSteps(1);
  }
  // The 70th step ends the flip and begins the spin.
  EXPECT_EQ(SpinsStarted(), 1u);
  EXPECT_EQ(Fronts(), Names(Slot::FEVER_LAYOUT));
  for (int k = 0; k < Slot::CARD_COUNT; ++k) EXPECT_TRUE(Turned(k, 0.0f)) << k;
  EXPECT_GE(LitCard(), 0) << "the lamp runs";
}

TEST_F(SlotFlip, TheSpinAfterTheFlipDrawsFromTheNewModesTable) {
  StaticValue::slotMode = Mode::FEVER;
  // A number whose card differs between the two tables.
  const uint64_t seed = SeedFor(Mode::FEVER, 0, [](const Foretold& f) {
    return f.result.hit == Result::WIN20 && !f.OneShort();
  });
  StartSpin(seed);
  RunToBlink();
  EXPECT_EQ(Card(1).color, Slot::LAMP_OFF) << "the fever's twenty blinks";
  world.RunSteps(8 * 10);
  EXPECT_EQ(StaticValue::winCoins, 20);
}

TEST_F(SlotFlip, SuperFeverTurnsOverThroughTheFeverFaces) {
  StaticValue::slotMode = Mode::SUPER_FEVER;
  StartSpin(3);
  EXPECT_EQ(Backs(), Names(Slot::FEVER_LAYOUT));
  world.RunSteps(FLIP_STEPS);
  EXPECT_EQ(Fronts(), Names(Slot::SUPER_FEVER_LAYOUT));
  EXPECT_EQ(SpinsStarted(), 1u);
}

TEST_F(SlotFlip, ModeChangedDuringTheFlipIsTheOneShownAndDrawnFrom) {
  StaticValue::slotMode = Mode::FEVER;
  const uint64_t seed = SeedFor(Mode::SUPER_FEVER, 0, [](const Foretold& f) {
    return f.result.hit == Result::WIN30 && !f.OneShort();
  });
  StartSpin(seed);
  world.RunSteps(35);
  StaticValue::slotMode = Mode::SUPER_FEVER;
  world.RunSteps(FLIP_STEPS - 35);
  EXPECT_EQ(Backs(), Names(Slot::FEVER_LAYOUT)) << "chosen as the flip began";
  EXPECT_EQ(Fronts(), Names(Slot::SUPER_FEVER_LAYOUT)) << "read again as it ends";
  RunToBlink();
  world.RunSteps(8 * 10);
  EXPECT_EQ(StaticValue::winCoins, 30);
}

TEST_F(SlotFlip, ASpinInTheSameModeDoesNotTurnTheCards) {
  StartSpin(5);
  EXPECT_EQ(SpinsStarted(), 1u) << "drawn at once";
  for (int step = 0; step < 200; ++step) {
    for (int k = 0; k < Slot::CARD_COUNT; ++k) ASSERT_TRUE(Turned(k, 0.0f)) << step;
    world.RunSteps(1);
  }
}

class SlotFinish : public SlotFlip {
 protected:
  // The fever cards on show: one spin in the fever that pays, idle again.
  void InFever() {
    StaticValue::slotMode = Mode::FEVER;
    const uint64_t seed = SeedFor(Mode::FEVER, 0, [](const Foretold& f) { return f.result.hit == Result::WIN10; });
    StartSpin(seed);
    RunToBlink();
    world.RunSteps(8 * 10 + 30);
    ASSERT_EQ(Fronts(), Names(Slot::FEVER_LAYOUT));
    StaticValue::winCoins = 0;
    Audio::Recorder().Clear();
  }
  uint64_t FinishSeed() const {
    return SeedFor(Mode::FEVER, 0, [](const Foretold& f) { return f.result.hit == Result::FIN; });
  }
};

TEST_F(SlotFinish, EndsTheFeverAndTurnsTheCardsBackAtOnce) {
  InFever();
  StartSpin(FinishSeed());
  EXPECT_EQ(SpinsStarted(), 1u) << "no flip before a spin in the mode on show";
  RunToBlink();
  world.RunSteps(8 * 10 - 1);
  EXPECT_EQ(StaticValue::slotMode, Mode::FEVER);
  EXPECT_TRUE(ChanceInfo::chanceBuf.empty());
  world.RunSteps(1);
  EXPECT_EQ(StaticValue::slotMode, Mode::NORMAL);
  EXPECT_EQ(PlayStats::toNormal, 1);
  ASSERT_EQ(ChanceInfo::chanceBuf.size(), 1u);
  EXPECT_EQ(ChanceInfo::chanceBuf.front(), ChanceInfo::CHANCE_SPRITE_ID::FINISH);
  EXPECT_EQ(Backs(), Names(Slot::NORMAL_LAYOUT));
  EXPECT_TRUE(Turned(0, 0.0f)) << "card 0 begins to turn in this very step";
  world.RunSteps(1);
  EXPECT_FALSE(Turned(0, 0.0f));
  world.RunSteps(FLIP_STEPS - 2);
  EXPECT_EQ(Fronts(), Names(Slot::FEVER_LAYOUT)) << "the last card is still turning";
  world.RunSteps(1);
  EXPECT_EQ(Fronts(), Names(Slot::NORMAL_LAYOUT));
  for (int k = 0; k < Slot::CARD_COUNT; ++k) EXPECT_TRUE(Turned(k, 0.0f)) << k;
  EXPECT_EQ(StaticValue::winCoins, 0) << "a finish pays nothing";
}

TEST_F(SlotFinish, TheSpinAfterAFinishDrawsFromTheNormalTableWithoutTurning) {
  InFever();
  StaticValue::slotStock = 1;
  StartSpin(FinishSeed());
  RunToBlink();
  // Blink, flip back, rest: then the next spin; its first step comes with its draw.
  world.RunSteps(8 * 10 + FLIP_STEPS + 25);
  EXPECT_EQ(SpinsStarted(), 1u);
  world.RunSteps(1);
  EXPECT_EQ(SpinsStarted(), 2u) << "no flip: the normal cards are on show";
  EXPECT_EQ(Fronts(), Names(Slot::NORMAL_LAYOUT));
}

TEST_F(SlotFinish, WinsOverASuperFeverSetDuringItsSpin) {
  InFever();
  StartSpin(FinishSeed());
  world.RunSteps(20);
  StaticValue::slotMode = Mode::SUPER_FEVER;  // the treasure game's pick, mid-spin
  RunToBlink();
  world.RunSteps(8 * 10);
  EXPECT_EQ(StaticValue::slotMode, Mode::NORMAL);
  world.RunSteps(FLIP_STEPS + 30);
  EXPECT_EQ(Fronts(), Names(Slot::NORMAL_LAYOUT));
  StaticValue::slotStock = 1;
  world.RunSteps(1);
  EXPECT_EQ(SpinsStarted(), 2u) << "the next spin needs no flip";
}

}  // namespace
}  // namespace zorvex::game
