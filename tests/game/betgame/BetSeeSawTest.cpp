/*
 * Checks which pockets a seesaw makes, when it makes them, and how its board and balls behave. The
 * first half asks BetSeeSaw::PlanFor directly and keeps the counter itself; the rest steps a
 * fixture world and reads the pockets that real seesaws add to its list. The seesaws obey static
 * flags of the controller, so the tests steer them by writing those flags. A seesaw's start draws
 * its counter, so a test that wants a fixed place in the pattern runs one step first and sets the
 * counter after it.
 */
#include "game/betgame/BetSeeSaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <vector>

#include "game/state/SE.h"
#include "game/betgame/BetFixture.h"
#include "support/CaseNames.h"
#include "support/Near.h"

namespace zorvex::game {
namespace {

using BETGAME = BetSeeSaw::BETGAME;
using TYPE = BetSeeSaw::TYPE;
using Controller = BetTapToStart;
using enum BetSeeSaw::BETGAME;

// A seesaw's pockets from the start of its pattern (counter -1), one full
// cycle and the first of the next.
struct Pattern {
  const char* name;
  TYPE type;
  bool inChance;
  std::vector<BETGAME> kinds;
  std::vector<size_t> pictures;
};

// GoogleTest finds this by argument-dependent lookup to print the parameter, so it must stay in
// the namespace of Pattern.
void PrintTo(const Pattern& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class Patterns : public ::testing::TestWithParam<Pattern> {};

TEST_P(Patterns, RepeatFromTheStartOfTheCycle) {
  const Pattern& p = GetParam();
  int32_t counter = -1;
  std::vector<BETGAME> kinds;
  std::vector<size_t> pictures;
  for (size_t i = 0; i < p.kinds.size(); ++i) {
    // The counter goes up before the plan is asked for, so the first pass asks for 0. When a plan
    // says restart, the counter goes back to -1 and the next pass asks for 0 again.
    counter += 1;
    const BetSeeSaw::PocketPlan plan = BetSeeSaw::PlanFor(p.type, counter, p.inChance);
    kinds.push_back(plan.kind);
    pictures.push_back(plan.picture);
    // Only R1's OUT during a chance may carry outCount; the other rows check that it stays false.
    EXPECT_EQ(plan.outCount, p.type == TYPE::R1 && p.inChance && plan.kind == OUT);
    if (plan.restart) counter = -1;
  }
  EXPECT_EQ(kinds, p.kinds);
  EXPECT_EQ(pictures, p.pictures);
}

// Each row ends on the kind and picture it began with, which shows the restart: R3 has six places,
// so its seventh entry is NEXT with picture 1 again. In a chance R2 to R5 share their kinds and
// differ only in the pictures.
INSTANTIATE_TEST_SUITE_P(
    BetSeeSawTest, Patterns,
    ::testing::Values(
        Pattern{"R1", TYPE::R1, false, {NEXT, OUT, NEXT}, {1, 0, 1}},
        Pattern{"R2", TYPE::R2, false, {NEXT, OUT, X1, NEXT, OUT, X1, NEXT}, {1, 0, 2, 1, 0, 2, 1}},
        Pattern{"R3", TYPE::R3, false, {NEXT, X3, OUT, NEXT, X3, XHATENA1, NEXT}, {1, 0, 7, 1, 0, 2, 1}},
        Pattern{"R4", TYPE::R4, false, {NEXT, X5, NEXT, XHATENA2, NEXT}, {1, 0, 1, 2, 1}},
        Pattern{"R5", TYPE::R5, false, {JPC, X5_2, X10, XHATENA3, JPC}, {1, 0, 2, 3, 1}},
        Pattern{"R1 in a chance", TYPE::R1, true, {OUT, JPX1, JPX3, JPX1, OUT}, {6, 3, 4, 3, 6}},
        Pattern{"R2 in a chance", TYPE::R2, true, {JPX1, JPX3, JPX1, JPX6, JPX1}, {5, 6, 5, 7, 5}},
        Pattern{"R3 in a chance", TYPE::R3, true, {JPX1, JPX3, JPX1, JPX6, JPX1}, {4, 5, 4, 6, 4}},
        Pattern{"R4 in a chance", TYPE::R4, true, {JPX1, JPX3, JPX1, JPX6, JPX1}, {4, 5, 4, 6, 4}},
        Pattern{"R5 in a chance", TYPE::R5, true, {JPX1, JPX3, JPX1, JPX6, JPX1}, {5, 6, 5, 7, 5}}));

TEST(BetSeeSawPlans, NoSeesawEverMakesJpx10OrNone) {
  // Here the counter is not sent back on a restart, so values up to 59, well past the cycles
  // above, must also give a real kind.
  for (int t = 0; t < 5; ++t)
    for (bool chance : {false, true})
      for (int32_t c = 0; c < 60; ++c) {
        const BETGAME kind = BetSeeSaw::PlanFor(static_cast<TYPE>(t), c, chance).kind;
        EXPECT_NE(kind, JPX10);
        EXPECT_NE(kind, NONE);
      }
}

// The real seesaws of the fixture, making pockets of the test template.
class BetSeeSawTest : public testing::BetFixture {
 protected:
  // Rounds count from 1 and the list from 0. The template must be swapped before the seesaw makes
  // a pocket, so call this before running steps.
  BetSeeSaw& Seesaw(int round) {
    BetSeeSaw& s = *seesaws[static_cast<size_t>(round - 1)].Get();
    s.box = Resources::Load("Test/BetPocket");
    return s;
  }
  // Runs until n more pockets have been made; their kinds.
  std::vector<BETGAME> NextPockets(size_t n, int maxSteps = 2000) {
    // Steps one at a time to stop on the step that brings the nth new pocket. If maxSteps runs out
    // or a pocket has gone, the list is shorter than n and the caller's comparison fails.
    const size_t before = pockets.size();
    for (int i = 0; i < maxSteps && pockets.size() < before + n; ++i) world.RunSteps(1);
    std::vector<BETGAME> kinds;
    for (size_t i = before; i < pockets.size(); ++i)
      if (BetGamePocket* p = pockets[i].Get()) kinds.push_back(p->LotType());
    return kinds;
  }
};

TEST_F(BetSeeSawTest, RoundOneFromCounterZeroStartsWithOutThenAlternates) {
  BetSeeSaw& r1 = Seesaw(1);
  world.RunSteps(1);  // its start draws where its pattern begins
  // The next pocket is planned for counter 1, the OUT of R1's two places; then the restart brings
  // NEXT.
  r1.SetCounter(0);
  EXPECT_EQ(NextPockets(4), (std::vector<BETGAME>{OUT, NEXT, OUT, NEXT}));
  EXPECT_EQ(pockets[0].Get()->getRound(), 1);
}

TEST_F(BetSeeSawTest, RoundTwoAtCounterFourWhenTheChanceBeginsGoesOnWithTheChancePatternFromThere) {
  BetSeeSaw& r2 = Seesaw(2);
  world.RunSteps(1);
  // The next counter is 5, past the four places of the chance cycle. It counts as place 1 (5 - 4),
  // so the list opens with JPX3 and not with JPX1.
  r2.SetCounter(4);
  Controller::isNowJackpot = true;
  EXPECT_EQ(NextPockets(5), (std::vector<BETGAME>{JPX3, JPX1, JPX6, JPX1, JPX3}));
  EXPECT_EQ(pockets[0].Get()->getRound(), 2);
}

TEST_F(BetSeeSawTest, APocketItMakesTellsTheSeesawsRoundControllerOfEachLanding) {
  BetSeeSaw& r2 = Seesaw(2);
  world.RunSteps(1);
  r2.SetCounter(-1);
  ASSERT_EQ(NextPockets(1), (std::vector<BETGAME>{NEXT}));
  // The landing is made by hand instead of by physics. roundList[0] is round 2's queue, so a NEXT
  // on round 2 adds to index 1.
  pockets[0].Get()->OnTriggerEnter(world.scene->Spawn(*Resources::Load("Test/BetBall"), Vector3{}));
  EXPECT_EQ(Controller::roundList[1], 1) << "a ball queued for round 3";
}

TEST_F(BetSeeSawTest, PocketsComeEvery88StepsAndNoneWhileTheSeesawHasFinishedItsPartOfAChance) {
  // Fetched only to give round 3 the test template; the reference itself is not needed.
  BetSeeSaw& r3 = Seesaw(3);
  (void)r3;
  NextPockets(1, 100);
  ASSERT_EQ(pockets.size(), 1u) << "the first within 88 steps of the start";
  int steps = 0;
  while (pockets.size() < 2 && steps < 200) world.RunSteps(1), ++steps;
  EXPECT_EQ(steps, BetSeeSaw::POCKET_INTERVAL);
  // Forty of the 88 steps pass before the pause. Index 2 of isNowJPC is round 3, and -1 there
  // during a chance stops its pockets; 1000 steps would otherwise bring eleven more. Back at 0,
  // the third pocket needs the 48 steps left, although isNowJackpot stays true.
  world.RunSteps(40);
  Controller::isNowJackpot = true;
  Controller::isNowJPC[2] = -1;
  world.RunSteps(1000);
  EXPECT_EQ(pockets.size(), 2u);
  Controller::isNowJPC[2] = 0;
  steps = 0;
  while (pockets.size() < 3 && steps < 200) world.RunSteps(1), ++steps;
  EXPECT_EQ(steps, BetSeeSaw::POCKET_INTERVAL - 40) << "the countdown goes on where it stood";
}

TEST_F(BetSeeSawTest, EachTypeBeginsItsPatternAtOneOfItsOwnPlaces) {
  std::set<int32_t> r1, r4;
  for (int i = 0; i < 40; ++i) {
    for (TYPE type : {TYPE::R1, TYPE::R4}) {
      BetSeeSaw& s = world.scene->CreateObject("Extra").AddComponent<BetSeeSaw>();
      // The type has to be set before the step, because the start that runs in it draws the
      // counter from the type's own range.
      s.type = type;
      world.RunSteps(1);
      (type == TYPE::R1 ? r1 : r4).insert(s.Counter());
    }
  }
  // Equal sets mean that the forty draws reached each allowed place and no other.
  EXPECT_EQ(r1, (std::set<int32_t>{-1, 0}));
  EXPECT_EQ(r4, (std::set<int32_t>{-1, 0, 1, 2, 3}));
}

TEST_F(BetSeeSawTest, TheBoardRocksBetweenMinusAndPlusItsRadiusWithTheLeanItIsGiven) {
  BetSeeSaw& s = Seesaw(2);
  // The phase gains 0.01 PI a step, so a full swing takes 2 / 0.01 = 200 steps. After the first
  // step at phase 0, fifty more reach 0.5 PI, where the sine is 1 and the board leans the full 5
  // degrees.
  s.speed = 0.01f;
  s.radius = 5.0f;
  s.xAngle = -3.0f;
  world.RunSteps(1);
  // The first step turns it by sin(0).
  testing::ExpectNear(s.TurnedTo().EulerAngles(), Quaternion::Euler({-3.0f, 0.0f, 0.0f}).EulerAngles(), 1e-3f);
  world.RunSteps(50);  // a quarter of its 200-step swing
  const Vector3 atTheTop = Quaternion::Euler({-3.0f, 0.0f, std::sin(0.5f * PI) * 5.0f}).EulerAngles();
  testing::ExpectNear(s.TurnedTo().EulerAngles(), atTheTop, 1e-2f);
}

TEST_F(BetSeeSawTest, ABallIsLetGoAtTheDropPointOfTheBoardsFrameWithItsSoundAndSparkle) {
  Resources::Register("Test/Sparkle", [](Scene& scene) -> Object& { return scene.CreateObject("Sparkle"); });
  BetSeeSaw& s = Seesaw(4);
  s.effect = Resources::Load("Test/Sparkle");
  // A tilted frame tells a drop point carried through the transform from one merely added to the
  // position.
  s.GetTransform().SetEulerAngles({-3.0f, 0.0f, 4.0f});
  world.RunSteps(1);
  // Cleared here so that the single launch sound counted below comes from CreateBall.
  Audio::Recorder().Clear();
  const Vector3 expected = s.GetTransform().TransformPoint(scenes::bet::SEESAW_BALL_DROP);
  const ObjectRef ball = s.CreateBall();
  ASSERT_TRUE(ball);
  testing::ExpectNear(ball.Get()->GetTransform().Position(), expected);
  EXPECT_EQ(ball.Get()->Tag(), Globals::TAG_LOTTARY_BALL);
  EXPECT_EQ(Played(SE::SEESAW_LAUNCH), 1u);
  Object* sparkle = world.scene->Find("Sparkle");
  ASSERT_NE(sparkle, nullptr);
  // The offset of 1 runs along the world's z axis and is not tilted with the board.
  testing::ExpectNear(sparkle->GetTransform().Position(), expected + Vector3{0.0f, 0.0f, 1.0f});
}

}  // namespace
}  // namespace zorvex::game
