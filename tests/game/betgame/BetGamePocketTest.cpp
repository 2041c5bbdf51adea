/*
 * Lands balls in single pockets and checks what each kind of landing changes: coins, banner queue,
 * sounds, saves, signs and the round controller's state. No ball really falls: a test gives a
 * pocket its kind and round and calls its trigger directly, so the results can be read as soon as
 * the call returns. Landings meet in static state on the controller, StaticValue, WinInfo2 and
 * BetCounts, so the bet and the chance flags must be set before the landing they should affect.
 * Steps are run only for what takes time, such as the rising sign and the sliding pocket.
 */
#include "game/betgame/BetGamePocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "engine/platform/DebugLog.h"
#include "game/betgame/BetCounts.h"
#include "engine/render/SpriteRenderer.h"
#include "game/lottery/WinInfo2.h"
#include "game/presentation/RisesAndFades.h"
#include "game/state/SE.h"
#include "game/state/SaveData.h"
#include "game/betgame/BetFixture.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using BETGAME = BetSeeSaw::BETGAME;
using Controller = BetTapToStart;

class BetGamePocketTest : public testing::BetFixture {
 protected:
  // Saving is switched on so that a landing's save can be seen. The step lets the scene's objects
  // start, and the recorder is cleared after it so that only sounds from the test itself are
  // counted.
  BetGamePocketTest() {
    SaveData::canSave = true;
    world.RunSteps(1);
    Audio::Recorder().Clear();
  }
  // A new ball for each landing, because a settled ball loses its lottery tag and cannot be
  // settled again. Its position does not matter, since the trigger is called by hand.
  Object& Ball() { return world.scene->Spawn(*Resources::Load("Test/BetBall"), Vector3{}); }
};

// What one landing does, at a bet of `bet` with 1000 coins.
struct Settling {
  const char* name;
  BETGAME kind;
  int round;
  // Sets Controller::isNowJackpot before the landing.
  bool inChance;
  int32_t bet;
  // Coins gained over the starting 1000; BetCounts::won must show the same amount.
  int32_t paid;
  int32_t banner;  // appended to the win banner's queue; -1 nothing
  // Judged by whether the log mentions the save file.
  bool saved;
  // Index of the one effect that must play once; all others must stay silent.
  int effect;      // -1 none
};

// Makes a failing row show its name instead of its raw bytes.
void PrintTo(const Settling& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SettlingTable : public BetGamePocketTest, public ::testing::WithParamInterface<Settling> {};

TEST_P(SettlingTable, PaysShowsSavesAndSoundsAsItsKindSays) {
  const Settling& c = GetParam();
  Controller::isNowJackpot = c.inChance;
  StaticValue::betCoins = c.bet;
  // The capture has to exist before the landing, because the log is the test's only evidence of a
  // save.
  LogCapture log;
  Land(c.round, c.kind, Ball());
  EXPECT_EQ(StaticValue::coins - 1000, c.paid);
  EXPECT_EQ(BetCounts::won, c.paid);
  if (c.banner < 0)
    EXPECT_TRUE(WinInfo2::winBuf.empty());
  else
    EXPECT_EQ(WinInfo2::winBuf, std::deque<int32_t>{c.banner});
  // An X3 at bet 20 pays 60 in ordinary play and leaves the total at 0; a JPX3 at bet 100 in a
  // chance pays 300 and adds 300 to it.
  EXPECT_EQ(Controller::total, c.inChance ? c.paid : 0) << "a chance's pays add up for its banner";
  EXPECT_EQ(log.Contains("SaveFile."), c.saved);
  // Going through every effect also catches an extra sound. With -1 no index matches, so each
  // count must be 0.
  for (int effect = 0; effect < SE::EFFECT_COUNT; ++effect)
    EXPECT_EQ(Played(effect), effect == c.effect ? 1u : 0u) << "effect " << effect;
}

// Pay is the multiplier times the bet, so X5_2 at bet 30 gives 150. The JPX rows pay coins but
// queue no banner of their own. OUT saves although it pays nothing, while NEXT and JPC do not save
// in the landing.
INSTANTIATE_TEST_SUITE_P(
    BetGamePocketTest, SettlingTable,
    ::testing::Values(Settling{"OUT ends the ball", BETGAME::OUT, 1, false, 10, 0, -1, true, 0},
                      Settling{"NEXT queues a ball", BETGAME::NEXT, 2, false, 10, 0, -1, false, 0},
                      Settling{"X1", BETGAME::X1, 2, false, 10, 10, 10, true, 0},
                      Settling{"X3", BETGAME::X3, 3, false, 20, 60, 60, true, 0},
                      Settling{"X5", BETGAME::X5, 4, false, 10, 50, 50, true, 0},
                      Settling{"X5 of round 5", BETGAME::X5_2, 5, false, 30, 150, 150, true, 0},
                      Settling{"X10", BETGAME::X10, 5, false, 10, 100, 100, true, 0},
                      Settling{"JPC wins a chance", BETGAME::JPC, 5, false, 10, 0, -1, false, 3},
                      Settling{"JPX1", BETGAME::JPX1, 2, true, 10, 10, -1, false, 0},
                      Settling{"JPX3", BETGAME::JPX3, 1, true, 100, 300, -1, false, 0},
                      Settling{"JPX6", BETGAME::JPX6, 4, true, 10, 60, -1, false, 0},
                      Settling{"JPX10", BETGAME::JPX10, 3, true, 10, 100, -1, false, 0},
                      Settling{"NONE", BETGAME::NONE, 2, false, 10, 0, -1, false, -1}));

// OUT pays nothing and raises no banner, so its landing shows a sign of its
// own over the pocket: one that rises, fades and goes. No other kind shows it.
TEST_F(BetGamePocketTest, AnOutLandingShowsASignOverThePocketThatRisesFadesAndGoes) {
  Resources::Register("Test/OutSign", [](Scene& scene) -> Object& {
    Object& sign = scene.CreateObject("OutSign");
    sign.AddComponent<SpriteRenderer>();
    sign.AddComponent<RisesAndFades>(1.5f, 75);
    return sign;
  });
  // Land cannot be used here: it makes its own pocket and fires the trigger at once, leaving no
  // moment to set the sign or the position first.
  auto landWithSign = [&](int round, BETGAME kind) -> BetGamePocket& {
    BetGamePocket& pocket = *MakePocket(*world.scene).GetComponent<BetGamePocket>();
    pocket.outSign = Resources::Load("Test/OutSign");
    // A place away from the origin, so that a sign put at the offset alone, without the pocket's
    // position, would fail the check below.
    pocket.GetTransform().SetPosition({3.0f, 20.0f, 9.0f});
    pocket.SetType(kind, round);
    pocket.OnTriggerEnter(Ball());
    return pocket;
  };
  // These kinds go before OUT because the search is by name: a sign left by an OUT landing would
  // still be found.
  for (BETGAME kind : {BETGAME::X3, BETGAME::NEXT, BETGAME::JPC}) {
    landWithSign(3, kind);
    EXPECT_EQ(world.scene->Find("OutSign"), nullptr) << "kind " << static_cast<int>(kind);
  }
  const BetGamePocket& pocket = landWithSign(1, BETGAME::OUT);
  Object* sign = world.scene->Find("OutSign");
  ASSERT_NE(sign, nullptr);
  // This reference turns false once the sign is destroyed; the plain pointer could not be used to
  // ask that.
  const ObjectRef shown = *sign;
  const Vector3 over = pocket.GetTransform().Position() + BetGamePocket::OUT_SIGN_OFFSET;
  const Vector3 at = sign->GetTransform().Position();
  EXPECT_NEAR(at.x, over.x, 1e-5f);
  EXPECT_NEAR(at.y, over.y, 1e-5f);
  EXPECT_NEAR(at.z, over.z, 1e-5f);
  // Halfway through, the sign must still exist, higher and fainter than at first; after 80 steps
  // in all it must be gone.
  world.RunSteps(40);
  ASSERT_TRUE(shown);
  EXPECT_GT(shown->GetTransform().Position().y, over.y + 0.5f) << "rising";
  EXPECT_LT(shown->GetComponent<SpriteRenderer>()->color.a, 0.6f);
  world.RunSteps(40);
  EXPECT_FALSE(shown) << "gone once faded";
}

// X10 at bet 10 pays 100, so one settled landing gives 1100. Paying the second touch as well would
// give 1200, and paying the coin too would give 1300.
TEST_F(BetGamePocketTest, ABallIsSettledOnceAndOnlyLotteryBallsAreSettled) {
  StaticValue::betCoins = 10;
  Object& ball = Ball();
  Land(2, BETGAME::X10, ball);
  // The changed tag is what marks a ball as settled.
  EXPECT_EQ(ball.Tag(), Globals::TAG_BALL);
  Land(2, BETGAME::X10, ball);  // it touches a second pocket, or the same again
  Object& coin = world.scene->CreateObject("Coin");
  coin.SetTag(Globals::TAG_COIN);
  Land(3, BETGAME::X10, coin);
  EXPECT_EQ(StaticValue::coins, 1100);
  EXPECT_EQ(WinInfo2::winBuf.size(), 1u);
}

TEST_F(BetGamePocketTest, OrdinaryLandingsReportTheBallFinishedToItsRound) {
  // Entry i belongs to round i + 2. Round 1 has no entry and reports through isEnd instead, which
  // is why the OUT landing leaves this array alone.
  Controller::isLotNow = {true, true, true, true, false};
  Land(1, BETGAME::OUT, Ball());
  EXPECT_TRUE(Controller::isEnd);
  EXPECT_EQ(Controller::isLotNow, (std::array<bool, 5>{true, true, true, true, false}));
  // Round 3 frees its own entry, index 1, and adds a ball at index 2 for round 4.
  Land(3, BETGAME::NEXT, Ball());
  EXPECT_EQ(Controller::isLotNow, (std::array<bool, 5>{true, false, true, true, false}));
  EXPECT_EQ(Controller::roundList, (std::array<int32_t, 5>{0, 0, 1, 0, 0})) << "one more ball for round 4";
  EXPECT_TRUE(Controller::isRoundUpdate);
  // There is no sixth round: the last slot of roundList counts the chances owed.
  Land(5, BETGAME::JPC, Ball());
  EXPECT_EQ(Controller::isLotNow, (std::array<bool, 5>{true, false, true, false, false}));
  EXPECT_EQ(Controller::roundList[4], 1);
  EXPECT_TRUE(Controller::isJackpotChance);
  // Indexed by kind, then by round minus one.
  EXPECT_EQ(BetCounts::landings[static_cast<size_t>(BETGAME::NEXT)][2], 1);
  EXPECT_EQ(BetCounts::landings[static_cast<size_t>(BETGAME::JPC)][4], 1);
}

// Both ends of a range are included: XHATENA1 at bet 10 must pay 30, 40 and so on up to 90. The
// 400 landings are there to make every multiple turn up; with 15 equally likely values, missing
// one would be extremely rare.
TEST_F(BetGamePocketTest, HiddenMultipliersPayEveryMultipleOfTheBetInTheirRangeAndNoOther) {
  struct Range {
    BETGAME kind;
    int32_t lo, hi;
  };
  LogCapture quiet;  // each pay saves
  for (const Range r : {Range{BETGAME::XHATENA1, 3, 9}, Range{BETGAME::XHATENA2, 3, 14},
                        Range{BETGAME::XHATENA3, 5, 19}}) {
    std::set<int32_t> paid;
    for (int i = 0; i < 400; ++i) {
      // Emptied each time so that the single entry checked below is this landing's pay.
      WinInfo2::winBuf.clear();
      Land(3, r.kind, Ball());
      ASSERT_EQ(WinInfo2::winBuf.size(), 1u);
      paid.insert(WinInfo2::winBuf.front());
    }
    std::set<int32_t> expected;
    for (int32_t m = r.lo; m <= r.hi; ++m) expected.insert(m * 10);
    EXPECT_EQ(paid, expected) << "kind " << static_cast<int>(r.kind);
  }
}

TEST_F(BetGamePocketTest, KindsAreTintedByTheirColourFamilies) {
  struct Tint {
    BETGAME kind;
    Color color;
  };
  const Color blue{0, 0, 1, 1}, red{1, 0, 0, 1}, orange{1, 0.7f, 0, 1}, green{0, 0.9f, 0, 1};
  for (const Tint t : {Tint{BETGAME::OUT, blue}, Tint{BETGAME::X5_2, blue}, Tint{BETGAME::JPX10, blue},
                       Tint{BETGAME::NEXT, red}, Tint{BETGAME::JPC, red}, Tint{BETGAME::JPX6, red},
                       Tint{BETGAME::XHATENA1, orange}, Tint{BETGAME::XHATENA3, orange}, Tint{BETGAME::JPX3, orange},
                       Tint{BETGAME::X1, green}, Tint{BETGAME::X10, green}, Tint{BETGAME::JPX1, green}}) {
    Object& pocket = MakePocket(*world.scene);
    // The tint is applied by SetType itself; no step is needed before the material is read.
    pocket.GetComponent<BetGamePocket>()->SetType(t.kind, 2);
    const Color shown = pocket.GetComponent<MeshRenderer>()->material.color;
    // Only red, green and blue are compared; alpha is left out.
    EXPECT_TRUE(shown.r == t.color.r && shown.g == t.color.g && shown.b == t.color.b)
        << "kind " << static_cast<int>(t.kind);
  }
  // A kind without a tint is reported by the return value, so a caller must check it before using
  // the colour.
  Color unchanged;
  EXPECT_FALSE(BetGamePocket::ColorOf(BETGAME::NONE, unchanged));
  EXPECT_FALSE(BetGamePocket::ColorOf(static_cast<BETGAME>(16), unchanged));
}

TEST_F(BetGamePocketTest, ThePocketSlidesUntilItLeavesAndStandsStillWhileItsSeesawHasFinishedAChance) {
  game::BetGamePocket& pocket = *MakePocket(*world.scene).GetComponent<BetGamePocket>();
  // MakePocket sets no conveyor, so the test has to supply the one that moves the pocket.
  pocket.conveyor = scenes::POCKET_CONVEYOR;
  pocket.GetTransform().SetLocalPosition({-14.0f, 1.0f, 8.06f});
  pocket.SetType(BETGAME::OUT, 3);
  world.RunSteps(10);  // it starts just before its first step
  // Ten steps of 0.045 carry it 0.45, from -14 to -13.55.
  EXPECT_NEAR(pocket.LocalX(), -14.0f + 10 * 0.045f, 1e-4f);
  Controller::isNowJackpot = true;
  // Index 2 is round 3, this pocket's own; -1 means that round has finished its part of the
  // chance. The pocket must then stay at -13.55 for all 100 steps.
  Controller::isNowJPC[2] = -1;
  world.RunSteps(100);
  EXPECT_NEAR(pocket.LocalX(), -14.0f + 10 * 0.045f, 1e-4f);
  // The chance is still on, so clearing the round's finished mark is enough to set the pocket
  // moving again.
  Controller::isNowJPC[2] = 0;
  const Ref<BetGamePocket> ref = pocket;
  // 700 steps are 31.5 units of travel, enough to pass the far end and be removed. The reference
  // is taken beforehand because the pocket no longer exists afterwards.
  world.RunSteps(700);
  EXPECT_FALSE(ref) << "gone at the far end";
}

// Round 1's OUT pockets in a chance show the run of OUT landings above their sign.
class OutCountSigns : public BetGamePocketTest {
 protected:
  // The pocket is prepared by hand and never triggered, so the tests can set the run themselves
  // and ask for the sign to be refreshed. The pictures are named out0 to out2, which lets a test
  // tell which one is shown.
  OutCountSigns() {
    Controller::isNowJackpot = true;
    const auto& pictures = testing::NamedPictures<3>("out");
    Object& object = MakePocket(*world.scene);
    pocket = object.GetComponent<BetGamePocket>();
    pocket->SetType(BETGAME::OUT, 1);
    pocket->SetOutCount(pictures[0], pictures[1], pictures[2]);
  }
  // Gives the same answer for a missing copy and an inactive one, so the first test checks
  // separately that the copy exists.
  std::string Shown() {
    Object* sign = pocket->OutObj().Get();
    if (!sign || !sign->IsActiveSelf()) return "hidden";
    return sign->GetComponent<SpriteRenderer>()->sprite->name;
  }
  BetGamePocket* pocket = nullptr;
};

TEST_F(OutCountSigns, TheCopyStandsThreeAboveTheSignAndShowsEachCountOfTheRun) {
  Object* sign = pocket->OutObj().Get();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->GetTransform().Parent(), &pocket->GetTransform());
  // The pocket's own sign stands at a local height of 2, and three more makes 5.
  EXPECT_FLOAT_EQ(sign->GetTransform().LocalPosition().y, 5.0f);
  EXPECT_EQ(Shown(), "hidden");
  // A run of g shows picture g - 1: one OUT gives out0 and three give out2.
  for (int32_t g : {1, 2, 3}) {
    Controller::gameOver[1] = g;
    pocket->CheckOutCountSprite();
    EXPECT_EQ(Shown(), "out" + std::to_string(g - 1));
  }
  Controller::gameOver[1] = 4;
  pocket->CheckOutCountSprite();
  EXPECT_EQ(Shown(), "hidden") << "the jackpot is won";
}

TEST_F(OutCountSigns, ABrokenRunHidesTheCountAndAfterTheChanceTheSignKeepsItsLastState) {
  Controller::gameOver[1] = 2;
  pocket->CheckOutCountSprite();
  Controller::gameOver[1] = -1;
  pocket->CheckOutCountSprite();
  EXPECT_EQ(Shown(), "hidden");
  // The count can come back after being hidden; it is shown here so that there is a visible state
  // to keep when the chance ends.
  Controller::gameOver[1] = 1;
  pocket->CheckOutCountSprite();
  Controller::isNowJackpot = false;
  // A run of 0 has no picture, yet outside a chance the refresh leaves the sign as it was.
  Controller::gameOver[1] = 0;
  pocket->CheckOutCountSprite();
  EXPECT_EQ(Shown(), "out0");
}

// The run of round 1's OUT landings in a chance, which decides it.
class ChanceLandings : public BetGamePocketTest {
 protected:
  ChanceLandings() { Controller::isNowJackpot = true; }
};

// gameOver[0] tells whether the chance is decided and gameOver[1] holds the run. The first three
// OUTs only raise the run and leave round 1 ready for another ball; the fourth sets {1, 4} and
// marks the round finished with -1.
TEST_F(ChanceLandings, TheFourthOutInARowWinsTheJackpotAndDecidesTheChance) {
  for (int i = 1; i <= 3; ++i) {
    Land(1, BETGAME::OUT, Ball());
    EXPECT_EQ(Controller::gameOver[1], i);
    EXPECT_EQ(Controller::gameOver[0], 0);
    EXPECT_EQ(Controller::isNowJPC[0], 0) << "drop the next round 1 ball";
  }
  // The three earlier landings made sounds too; clearing them leaves only those of the deciding
  // one.
  Audio::Recorder().Clear();
  Land(1, BETGAME::OUT, Ball());
  EXPECT_EQ(Controller::gameOver, (std::array<int32_t, 2>{1, 4}));
  EXPECT_EQ(Controller::isNowJPC[0], -1);
  EXPECT_EQ(Played(3), 1u);
  EXPECT_EQ(Played(0), 1u);
}

// The run goes to 1, then to -1 at the JPX3, and stays there. The last OUT therefore decides at
// once, giving {1, -1}: a broken run does not start counting again and cannot reach four.
TEST_F(ChanceLandings, AnyOtherRoundOneLandingBreaksTheRunAndTheNextOutDecides) {
  StaticValue::betCoins = 100;
  Land(1, BETGAME::OUT, Ball());
  Land(1, BETGAME::JPX3, Ball());
  EXPECT_EQ(StaticValue::coins, 1300);
  EXPECT_EQ(Controller::total, 300);
  EXPECT_EQ(Controller::gameOver, (std::array<int32_t, 2>{0, -1}));
  Land(1, BETGAME::JPX1, Ball());
  EXPECT_EQ(Controller::gameOver, (std::array<int32_t, 2>{0, -1}));
  Land(1, BETGAME::OUT, Ball());
  EXPECT_EQ(Controller::gameOver, (std::array<int32_t, 2>{1, -1}));
  EXPECT_EQ(Controller::isNowJPC[0], -1);
}

TEST_F(ChanceLandings, LandingsAfterTheDecisionFinishTheirSeesawAndStillPay) {
  // The decision is set by hand, so no round 1 landings are needed. Only the entry of round 3 may
  // change, and the JPX6 at bet 10 still adds 60 coins.
  Controller::gameOver[0] = 1;
  Controller::isNowJPC = {-1, 1, 1, 1, 1};
  Land(3, BETGAME::JPX6, Ball());
  EXPECT_EQ(Controller::isNowJPC, (std::array<int32_t, 5>{-1, 1, -1, 1, 1}));
  EXPECT_EQ(StaticValue::coins, 1060);
}

// In ordinary play the round 2 landing would clear isLotNow[0] and the round 1 landing would set
// isEnd. In an undecided chance both stay as they were, and round 2 is left at 0, ready for its
// next ball.
TEST_F(ChanceLandings, LandingsInAChanceLeaveTheRoundsOfOrdinaryPlayAlone) {
  Controller::isLotNow = {true, true, false, false, false};
  Land(1, BETGAME::JPX1, Ball());
  Land(2, BETGAME::JPX1, Ball());
  EXPECT_FALSE(Controller::isEnd);
  EXPECT_EQ(Controller::isLotNow, (std::array<bool, 5>{true, true, false, false, false}));
  EXPECT_EQ(Controller::isNowJPC[1], 0);
}

// The queue for round 3, at index 1, grows even though the chance flag is on.
TEST_F(ChanceLandings, ANextPocketMadeBeforeTheChanceStillQueuesABallForTheNextRound) {
  Land(2, BETGAME::NEXT, Ball());
  EXPECT_EQ(Controller::roundList[1], 1);
}

}  // namespace
}  // namespace zorvex::game
