/*
 * Follows the first lottery from the conveyor to the payout. A board spawns pockets from a
 * template registered by the fixture, gives them prizes in a fixed cycle and moves them along
 * until they drop off its far end. A lottery ball entering a pocket pays into the shared win coins
 * and banner queues and is reported to the board; the lottery sequence, run by another component,
 * clears the last catch, drops a ball and waits for that report. Most tests deliver the entry by
 * hand or call the board directly, while the motion tests give board and pockets bodies.
 */
#include "game/lottery/FirstLottary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/LayoutPart.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/LottaryPocket.h"
#include "game/lottery/WinInfo.h"
#include "game/slot/Slot.h"
#include "game/state/PlayStats.h"
#include "game/lottery/LotteryFixture.h"
#include "support/CaseNames.h"
#include "support/Near.h"

namespace zorvex::game {
namespace {

using testing::LOTTARY;
using testing::SECOND;
using FIRST_LOT = FirstLottary::FIRST_LOT;
using SLOT_MODE = Slot::SLOT_MODE;

// Turns a prize into text so that a failed comparison can be read, and names the prize pictures.
// There is no default case, so a compiler can warn when a prize is added and not named here.
const char* PrizeName(FIRST_LOT prize) {
  switch (prize) {
    case FIRST_LOT::NONE: return "NONE";
    case FIRST_LOT::WIN5: return "WIN5";
    case FIRST_LOT::WIN10: return "WIN10";
    case FIRST_LOT::WIN50: return "WIN50";
    case FIRST_LOT::NEXT: return "NEXT";
    case FIRST_LOT::FEVER: return "FEVER";
  }
  return "OUT_OF_TABLE";
}

// Five prize pictures, named after their prizes.
const std::array<const Sprite*, 5>& PrizePictures() {
  // Filled on the first call and kept for the process, so the pointers handed to boards stay valid
  // from test to test. A null first pointer marks the table as not yet filled.
  static std::array<Sprite, 5> sprites;
  static std::array<const Sprite*, 5> pointers{};
  if (!pointers[0]) {
    for (size_t i = 0; i < 5; ++i) {
      // NONE has no picture, so prizes sit one place below their value: FEVER, value 5, has index
      // 4.
      sprites[i].name = PrizeName(static_cast<FIRST_LOT>(i + 1));
      pointers[i] = &sprites[i];
    }
  }
  return pointers;
}

// The first lottery with a pocket template of its own: a tinted body-less
// pocket with its prize sign, and a catch effect; every pocket the conveyor
// makes is noted as it is made. Stepped one physics step a frame.
class FirstLottaryTest : public testing::TableFixture {
 protected:
  FirstLottaryTest() {
    // The pocket's builder loads this effect when it runs, so the name has to be known by then.
    Resources::Register("Test/Catch", [](Scene& scene) -> Object& { return scene.CreateObject("Catch"); });
    // The builder captures the fixture to note its pockets, so it may run only while this fixture
    // is alive.
    Resources::Register("Test/Pocket", [this](Scene& scene) -> Object& {
      Object& pocket = scene.CreateObject("Pocket");
      Material look;
      look.color = Color::White();
      pocket.AddComponent<MeshRenderer>(nullptr, look);
      // The sign must stay the pocket's first child, because Look reads the picture from there.
      Object& sign = scene.CreateObject("Sign", &pocket);
      sign.AddComponent<SpriteRenderer>();
      LottaryPocket& rule = pocket.AddComponent<LottaryPocket>();
      rule.winSpriteObj = sign;
      rule.effect = Resources::Load("Test/Catch");
      pocket.AddComponent<LayoutPart>("pocket", LayoutPart::Kind::POCKET);
      // The pocket has no prize yet at this point. Only a reference is kept here, and its prize,
      // picture and colour are read after the frame that made it.
      made.push_back(pocket);
      return pocket;
    });
    Resources::Register("Test/LottaryBall", [](Scene& scene) -> Object& {
      Object& ball = scene.CreateObject("LottaryBall");
      // The tag is what a pocket goes by; a ball without it falls through unpaid. This ball has no
      // body, so it stays where it is put.
      ball.SetTag(Globals::TAG_LOTTARY_BALL);
      return ball;
    });
  }

  // The settings are filled in after the component is added but before the first step, when the
  // board starts. A caller may therefore still change them, as BodyBoard does with the pocket
  // template. With the default speed and radius of 0 the board does not swing.
  FirstLottary& Board(float speed = 0.0f, float radius = 0.0f) {
    Object& object = world.scene->CreateObject("FirstLottary");
    FirstLottary& board = object.AddComponent<FirstLottary>();
    board.speed = speed;
    board.radius = radius;
    board.conveyor = scenes::POCKET_CONVEYOR;
    board.box = Resources::Load("Test/Pocket");
    board.winSprite = PrizePictures();
    board.ball = Resources::Load("Test/LottaryBall");
    board.ballDrop = scenes::table::FIRST_LOTTERY_BALL_DROP;
    return board;
  }
  // A board that only hears its pockets: it never starts (no conveyor, no
  // start of the table's values).
  FirstLottary& ListeningBoard() {
    Object& object = world.scene->CreateObject("FirstLottary");
    // Made inactive before the component is added, so that there is no moment at which it could
    // start. A pocket's direct call still reaches it.
    object.SetActive(false);
    return object.AddComponent<FirstLottary>();
  }

  // What a pocket showed as it was made.
  struct Made {
    FIRST_LOT prize;
    const Sprite* picture;
    Color color;
  };
  // Needs a pocket from "Test/Pocket", as it reads the renderer and the first child without
  // checking them.
  static Made Look(Object& pocket) {
    return {pocket.GetComponent<LottaryPocket>()->LotType(),
            pocket.GetTransform().Children()[0]->GetObject().GetComponent<SpriteRenderer>()->sprite,
            pocket.GetComponent<MeshRenderer>()->material.color};
  }

  // Runs frames at 60 a second until `count` pockets have been made, noting
  // each as it comes; `beforeEach(n)` runs just before pocket n (from 1) is made.
  std::vector<Made> Conveyor(size_t count, const std::function<void(size_t)>& beforeEach = {}) {
    std::vector<Made> seen;
    // The limit is 4200 frames, or 70 seconds. The longest run asked for is 35 pockets, whose 34
    // gaps of 105 frames take 3570, so a conveyor that stalls ends the loop with too few pockets
    // instead of hanging the test.
    for (int frame = 0; frame < 70 * 60 && seen.size() < count; ++frame) {
      // Called on each frame with the number of the pocket to come, so it sees the same number
      // about a hundred times and must do no harm when repeated.
      if (beforeEach) beforeEach(made.size() + 1);
      world.RunFrames(1);
      while (seen.size() < made.size()) seen.push_back(Look(*made[seen.size()]));
    }
    return seen;
  }

  // References and not pointers, since pockets are removed at the far end of the board; a
  // reference to a removed pocket tests false.
  std::vector<ObjectRef> made;
};

// Not for NONE, which has no picture to point to.
size_t PictureOf(FIRST_LOT prize) { return static_cast<size_t>(prize) - 1; }

// The prize cycle from the scene's start: eleven pockets, then twelve over
// and over, the last of each cycle the fever pocket when the slot is in its
// normal mode as the pocket is made.
struct CycleCase {
  // One slot mode and the prize it puts at the end of each cycle.
  const char* name;
  SLOT_MODE mode;
  FIRST_LOT last;
};

void PrintTo(const CycleCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class PrizeCycle : public FirstLottaryTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(PrizeCycle, RunsElevenPocketsThenTwelveOverAndOver) {
  using enum FIRST_LOT;
  // The plain order is WIN5, WIN10, WIN50, NEXT, and the end of a cycle falls where a WIN50 is
  // due. In the fever modes the order thus runs on unbroken, and in normal mode that one WIN50
  // becomes the fever pocket. The first cycle is one shorter because it starts at WIN5 instead of
  // NEXT.
  const FIRST_LOT f = GetParam().last;
  const std::vector<FIRST_LOT> expected = {
      WIN5, WIN10, WIN50, NEXT, WIN5, WIN10, WIN50, NEXT, WIN5, WIN10, f,                       // 11
      NEXT, WIN5, WIN10, WIN50, NEXT, WIN5, WIN10, WIN50, NEXT, WIN5, WIN10, f,                 // 12
      NEXT, WIN5, WIN10, WIN50, NEXT, WIN5, WIN10, WIN50, NEXT, WIN5, WIN10, f};                // 12
  StaticValue::slotMode = GetParam().mode;
  Board();
  const std::vector<Made> seen = Conveyor(expected.size());
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("pocket " + std::to_string(i + 1));
    EXPECT_STREQ(PrizeName(seen[i].prize), PrizeName(expected[i]));
    EXPECT_EQ(seen[i].picture, PrizePictures()[PictureOf(expected[i])]);
  }
}

INSTANTIATE_TEST_SUITE_P(SlotModes, PrizeCycle,
                         ::testing::Values(CycleCase{"normal", SLOT_MODE::NORMAL, FIRST_LOT::FEVER},
                                           CycleCase{"fever", SLOT_MODE::FEVER, FIRST_LOT::WIN50},
                                           CycleCase{"super fever", SLOT_MODE::SUPER_FEVER, FIRST_LOT::WIN50}));

TEST_F(FirstLottaryTest, TheFeverPocketFollowsTheSlotModeAtTheMomentItIsMade) {
  Board();
  // Fever from just before the eleventh pocket, normal again before the twenty-third.
  const std::vector<Made> seen = Conveyor(23, [](size_t next) {
    // Holds on every frame while ten pockets exist, so the mode is in place whichever frame makes
    // the eleventh.
    if (next == 11) StaticValue::slotMode = SLOT_MODE::FEVER;
    if (next == 23) StaticValue::slotMode = SLOT_MODE::NORMAL;
  });
  ASSERT_EQ(seen.size(), 23u);
  EXPECT_STREQ(PrizeName(seen[10].prize), "WIN50");
  // Pocket 23 is the last of the second cycle, 11 + 12, and index 22 in the list.
  EXPECT_STREQ(PrizeName(seen[22].prize), "FEVER");
  EXPECT_EQ(seen[22].picture, PrizePictures()[4]);
}

TEST_F(FirstLottaryTest, ANewPocketComesOnTheBoardEveryOneAndThreeQuarterSeconds) {
  FirstLottary& board = Board();
  world.RunFrames(1);  // the board starts
  EXPECT_TRUE(made.empty()) << "the conveyor waits a frame";
  // The conveyor begins on the frame after the board's start, so the first pocket comes on the
  // second frame.
  world.RunFrames(1);
  ASSERT_EQ(made.size(), 1u);
  Transform& first = made[0]->GetTransform();
  EXPECT_EQ(first.Parent(), &board.GetTransform());
  // Read on the frame that made the pocket, before the conveyor has moved it: the place is the
  // conveyor's beginning, in the board's own space.
  testing::ExpectNear(first.LocalPosition(), {-14.0f, 1.0f, 8.06f});
  testing::ExpectNear(first.LocalScale(), {1.0f, 1.0f, 1.0f});
  EXPECT_LT(AngleBetween(first.LocalRotation(), Quaternion{}), 1e-3f);
  // 104 frames are one short of 105 / 60 = 1.75 seconds, so there must still be a single pocket.
  world.RunFrames(104);
  EXPECT_EQ(made.size(), 1u);
  world.RunFrames(1);
  EXPECT_EQ(made.size(), 2u) << "105 frames of 1/60 s later";
}

// A prize and the tint its pocket must have once the type is set.
struct ColorCase {
  const char* name;
  FIRST_LOT prize;
  Color color;
};

void PrintTo(const ColorCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class PocketColors : public FirstLottaryTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(PocketColors, TintThePocketsOwnMaterial) {
  Object& pocket = world.scene->Spawn(*Resources::Load("Test/Pocket"), {});
  // A colour that no prize uses. The prizes must replace it and NONE must leave it, which a white
  // start could not tell apart as plainly.
  pocket.GetComponent<MeshRenderer>()->material.color = Color::Hex(0x123456);
  pocket.GetComponent<LottaryPocket>()->SetType(GetParam().prize);
  const Color got = pocket.GetComponent<MeshRenderer>()->material.color;
  EXPECT_FLOAT_EQ(got.r, GetParam().color.r);
  EXPECT_FLOAT_EQ(got.g, GetParam().color.g);
  EXPECT_FLOAT_EQ(got.b, GetParam().color.b);
  EXPECT_FLOAT_EQ(got.a, GetParam().color.a);
  EXPECT_EQ(pocket.GetComponent<LottaryPocket>()->LotType(), GetParam().prize);
}

INSTANTIATE_TEST_SUITE_P(Prizes, PocketColors,
                         ::testing::Values(ColorCase{"win5 blue", FIRST_LOT::WIN5, {0.0f, 0.0f, 1.0f, 1.0f}},
                                           ColorCase{"win10 green", FIRST_LOT::WIN10, {0.0f, 0.9f, 0.0f, 1.0f}},
                                           ColorCase{"win50 orange", FIRST_LOT::WIN50, {1.0f, 0.7f, 0.0f, 1.0f}},
                                           ColorCase{"next red", FIRST_LOT::NEXT, {1.0f, 0.0f, 0.0f, 1.0f}},
                                           ColorCase{"fever violet", FIRST_LOT::FEVER, {0.9f, 0.2f, 1.0f, 1.0f}},
                                           ColorCase{"none unchanged", FIRST_LOT::NONE, Color::Hex(0x123456)}));

// What a lottery ball in each pocket pays.
struct CatchCase {
  // One prize and all that its catch changes: coins, the two banner queues and the slot mode.
  const char* name;
  FIRST_LOT prize;
  int32_t coins;
  std::vector<int32_t> winBanners;
  std::vector<ChanceInfo::CHANCE_SPRITE_ID> chances;
  SLOT_MODE slotModeAfter;
};

void PrintTo(const CatchCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class Catches : public FirstLottaryTest, public ::testing::WithParamInterface<CatchCase> {};

// The entry is delivered by hand, so the payout is checked at once without physics; the steps at
// the end serve only to time the ball's removal.
TEST_P(Catches, PayThePocketsPrizeAndTakeTheBallTwoSecondsLater) {
  const CatchCase& c = GetParam();
  StaticValue::slotMode = SLOT_MODE::SUPER_FEVER;  // a fever catch sets fever whatever the mode has become
  // Starts above zero to show that a prize is added to what is there: WIN5 must give 105, not 5.
  StaticValue::winCoins = 100;
  Object& pocket = world.scene->Spawn(*Resources::Load("Test/Pocket"), {2.0f, 10.0f, 7.5f});
  pocket.GetComponent<LottaryPocket>()->SetType(c.prize);
  ObjectRef ball = world.scene->Spawn(*Resources::Load("Test/LottaryBall"), {2.0f, 10.0f, 7.5f});
  FirstLottary& board = ListeningBoard();
  // Links the pocket to the board it reports to, which LastCatch reads back below.
  pocket.GetComponent<LottaryPocket>()->board = board;

  world.scene->DeliverTriggerEnter(pocket, *ball);
  EXPECT_EQ(StaticValue::winCoins, 100 + c.coins);
  // Copied into vectors so that the whole queue, its order and its length are compared in one go.
  EXPECT_EQ(std::vector<int32_t>(WinInfo::winBuf.begin(), WinInfo::winBuf.end()), c.winBanners);
  EXPECT_EQ(std::vector<ChanceInfo::CHANCE_SPRITE_ID>(ChanceInfo::chanceBuf.begin(), ChanceInfo::chanceBuf.end()),
            c.chances);
  EXPECT_STREQ(PrizeName(board.LastCatch()), PrizeName(c.prize)) << "the pocket told its board";
  EXPECT_EQ(StaticValue::slotMode, c.slotModeAfter);
  // The sum shows that exactly one prize was counted, and the check by index that it was the right
  // one; together they rule out a stray count under another prize.
  int64_t prizesCounted = 0;
  for (int64_t n : PlayStats::firstLotteryPrizes) prizesCounted += n;
  if (c.prize == FIRST_LOT::NONE) {
    EXPECT_EQ(prizesCounted, 0) << "a pocket without a prize is not a prize";
  } else {
    EXPECT_EQ(prizesCounted, 1);
    EXPECT_EQ(PlayStats::firstLotteryPrizes[static_cast<size_t>(c.prize) - 1], 1);
  }
  EXPECT_EQ(PlayStats::toFever, c.prize == FIRST_LOT::FEVER ? 1 : 0) << "from super fever to fever";
  Object* effect = world.scene->Find("Catch");
  ASSERT_NE(effect, nullptr) << "every catch shows its effect";
  // One unit above the pocket and two further along z: from (2, 10, 7.5) to (2, 11, 9.5).
  testing::ExpectNear(effect->GetTransform().Position(), {2.0f, 11.0f, 9.5f});

  // 99 steps leave the ball in place and the hundredth takes it, which pins the two seconds to the
  // step.
  world.RunSteps(2 * SECOND - 1);
  EXPECT_TRUE(ball) << "the ball stays in the pocket for two seconds";
  world.RunSteps(1);
  EXPECT_FALSE(ball);
}

INSTANTIATE_TEST_SUITE_P(
    Prizes, Catches,
    ::testing::Values(CatchCase{"win5", FIRST_LOT::WIN5, 5, {5}, {}, SLOT_MODE::SUPER_FEVER},
                      CatchCase{"win10", FIRST_LOT::WIN10, 10, {10}, {}, SLOT_MODE::SUPER_FEVER},
                      CatchCase{"win50", FIRST_LOT::WIN50, 50, {50}, {}, SLOT_MODE::SUPER_FEVER},
                      CatchCase{"next pays nothing", FIRST_LOT::NEXT, 0, {}, {}, SLOT_MODE::SUPER_FEVER},
                      CatchCase{"fever", FIRST_LOT::FEVER, 0, {}, {ChanceInfo::CHANCE_SPRITE_ID::FEVER}, SLOT_MODE::FEVER},
                      CatchCase{"none", FIRST_LOT::NONE, 0, {}, {}, SLOT_MODE::SUPER_FEVER}));

// Balls and coins of the table can touch a pocket too. They must neither pay, nor be reported, nor
// start the effect.
TEST_F(FirstLottaryTest, OnlyLotteryBallsAreCaught) {
  Object& pocket = world.scene->Spawn(*Resources::Load("Test/Pocket"), {});
  pocket.GetComponent<LottaryPocket>()->SetType(FIRST_LOT::WIN50);
  FirstLottary& board = ListeningBoard();
  pocket.GetComponent<LottaryPocket>()->board = board;
  ObjectRef tableBall = world.scene->Spawn(*ball, {});
  ObjectRef tableCoin = world.scene->Spawn(*coin, {});
  world.scene->DeliverTriggerEnter(pocket, *tableBall);
  world.scene->DeliverTriggerEnter(pocket, *tableCoin);
  // Longer than the two seconds after which a caught ball is taken, so a removal that was merely
  // delayed would show.
  world.RunSteps(3 * SECOND);
  EXPECT_EQ(StaticValue::winCoins, 0);
  EXPECT_TRUE(WinInfo::winBuf.empty());
  EXPECT_STREQ(PrizeName(board.LastCatch()), "NONE");
  EXPECT_TRUE(tableBall);
  EXPECT_TRUE(tableCoin);
  EXPECT_EQ(world.scene->Find("Catch"), nullptr);
}

// A pocket keeps no memory of the balls it has paid for: two entries of one ball pay 10 twice and
// queue two banners. No board is linked here, so paying does not depend on one.
TEST_F(FirstLottaryTest, EveryEntryOfABallPays) {
  Object& pocket = world.scene->Spawn(*Resources::Load("Test/Pocket"), {});
  pocket.GetComponent<LottaryPocket>()->SetType(FIRST_LOT::WIN10);
  Object& lotteryBall = world.scene->Spawn(*Resources::Load("Test/LottaryBall"), {});
  world.scene->DeliverTriggerEnter(pocket, lotteryBall);
  world.scene->DeliverTriggerEnter(pocket, lotteryBall);
  EXPECT_EQ(StaticValue::winCoins, 20);
  EXPECT_EQ(WinInfo::winBuf.size(), 2u);
}

TEST_F(FirstLottaryTest, ABallCaughtByAPocketAboutToLeaveGoesWithIt) {
  Object& board = world.scene->CreateObject("Board");
  Object& pocket = world.scene->Spawn(*Resources::Load("Test/Pocket"), {});
  // Parented without keeping its world place; the local position set next is then exactly its
  // place along the board.
  pocket.GetTransform().SetParent(&board.GetTransform(), false);
  // The conveyor moves 0.045 a step and drops a pocket once it reaches 14.5. From 14.4 the steps
  // give 14.445, 14.49 and 14.535, so the third one removes it.
  pocket.GetTransform().SetLocalPosition({14.4f, 1.0f, 8.06f});
  pocket.GetComponent<LottaryPocket>()->conveyor = scenes::POCKET_CONVEYOR;
  ObjectRef pocketRef = pocket;
  ObjectRef lotteryBall = world.scene->Spawn(*Resources::Load("Test/LottaryBall"), {});
  world.RunSteps(1);  // the pocket starts and moves on to 14.445
  world.scene->DeliverTriggerEnter(pocket, *lotteryBall);
  world.RunSteps(1);
  EXPECT_TRUE(pocketRef);
  EXPECT_TRUE(lotteryBall);
  world.RunSteps(1);  // 14.535: off the board
  EXPECT_FALSE(pocketRef);
  // The two seconds after the catch are far from over, so the ball can only have gone because its
  // pocket did.
  EXPECT_FALSE(lotteryBall) << "not left behind on the board";
}

// Real physics from here: the board's body rocks and the pockets' bodies follow it.
class FirstLotteryMotion : public FirstLottaryTest {
 protected:
  // Adds a second pocket template beside the base one, with a kinematic body and a collider but no
  // renderer or sign. Look and Conveyor cannot be used with these pockets.
  FirstLotteryMotion() {
    Resources::Register("Test/PocketBody", [this](Scene& scene) -> Object& {
      Object& pocket = scene.CreateObject("Pocket");
      pocket.AddComponent<Body>().SetKinematic(true);
      pocket.AddComponent<BoxCollider>(Vector3{1.0f, 1.0f, 1.0f});
      pocket.AddComponent<LottaryPocket>();
      made.push_back(pocket);
      return pocket;
    });
  }
  // Swaps the template and adds the body before the first step, so the board starts with both. A
  // kinematic body is moved by the board's code and not by gravity.
  FirstLottary& BodyBoard(float speed, float radius) {
    FirstLottary& board = Board(speed, radius);
    board.box = Resources::Load("Test/PocketBody");
    board.GetObject().AddComponent<Body>().SetKinematic(true);
    board.GetObject().AddComponent<BoxCollider>(Vector3{30.0f, 0.5f, 2.0f});
    board.GetTransform().SetPosition({0.0f, 8.7f, -0.5f});
    return board;
  }
};

TEST_F(FirstLotteryMotion, TheBoardLeansBackAndSwingsOnASine) {
  // A quarter swing every two steps, so that the phase wraps after eight.
  FirstLottary& board = BodyBoard(0.25f, 10.0f);
  world.RunSteps(1);
  float angle = board.Angle();
  for (int step = 0; step < 12; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // Taken before the step, because the board turns by the phase it has and then moves the phase
    // on. Reading it after the step would compare with a swing one step ahead.
    const float s = std::sin(angle * PI);
    world.RunSteps(1);
    angle += 0.25f;
    // The phase counts half turns, so 2 is a full swing. The excess is carried over by
    // subtracting, and twelve steps of 0.25 pass the wrap once.
    if (angle >= 2.0f) angle -= 2.0f;
    EXPECT_FLOAT_EQ(board.Angle(), angle);
    // The lean of -1.9 about x stays fixed while the angle about z follows the sine: at phase 0.5
    // the sine is 1 and the angle is the full 10.
    EXPECT_LT(AngleBetween(board.GetTransform().Rotation(), Quaternion::Euler({-1.9f, 0.0f, s * 10.0f})), 1e-3f);
  }
  EXPECT_LT(board.Angle(), 2.0f);
}

TEST_F(FirstLotteryMotion, PocketsRideAlongTheBoardLevelAndLeaveAtItsFarEnd) {
  FirstLottary& board = BodyBoard(0.01f, 6.0f);
  world.RunSteps(2);  // the first pocket is made
  ASSERT_EQ(made.size(), 1u);
  ObjectRef pocket = made[0];
  float x = -14.0f;
  int steps = 0;
  // Counts the steps by adding as the conveyor does, in float, so that the rounding is the same.
  // 28.5 / 0.045 is 633.3, hence 634, and the range around it allows for the summed error.
  while (x < 14.5f) {
    x += 0.045f;
    ++steps;
  }
  EXPECT_GE(steps, 633);
  EXPECT_LE(steps, 635);  // about 634, as a crossing of 28.5 at 0.045 a step is
  x = -14.0f;
  // Stops one step short of the end, so the pocket must exist all the way and vanish on the single
  // step after the loop.
  for (int step = 1; step < steps; ++step) {
    world.RunSteps(1);
    x += 0.045f;
    ASSERT_TRUE(pocket) << "gone after " << step << " steps";
    LottaryPocket& rule = *pocket->GetComponent<LottaryPocket>();
    EXPECT_FLOAT_EQ(rule.LocalX(), x);
    if (step % 50 == 0) {
      SCOPED_TRACE("step " + std::to_string(step));
      // The pocket's place must follow the tilted board while its own rotation stays level, so a
      // pocket simply carried as a child would fail the second check.
      testing::ExpectNear(pocket->GetTransform().Position(), board.GetTransform().TransformPoint({x, 1.0f, 8.06f}),
                          1e-3f);
      EXPECT_LT(AngleBetween(pocket->GetTransform().Rotation(), Quaternion{}), 1e-2f) << "level";
    }
  }
  world.RunSteps(1);
  EXPECT_FALSE(pocket);
}

// One lottery as the manager runs it.
struct LotteryCase {
  // A prize and whether catching it puts a voxel lottery in the manager's queue.
  const char* name;
  FIRST_LOT caught;
  bool queuesAVoxelLottery;
};

void PrintTo(const LotteryCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class OneLottery : public testing::LotteryFixture, public ::testing::WithParamInterface<LotteryCase> {};

TEST_P(OneLottery, DropsABallAfterTwoSecondsWaitsForTheCatchAndEndsThreeAndAHalfSecondsLater) {
  world.RunSteps(1);
  InsertCoin::isJackpot = true;  // the manager leaves its queue alone
  // Leaves an old catch behind on purpose. The lottery has to clear it when it starts, or it would
  // take it for its own and end without waiting for the ball.
  board->pocket(FIRST_LOT::WIN50);  // the last lottery's catch
  // Empties the record so that the sounds counted below are those of this lottery.
  Audio::Recorder().Clear();
  winner->StartSequence(board->StartLottary());
  world.RunSteps(2 * SECOND - 1);
  EXPECT_EQ(CountTagged("Ball"), 0u);
  EXPECT_EQ(Played(SE::LOTTERY_BALL), 0u);
  world.RunSteps(1);
  ASSERT_EQ(CountTagged("Ball"), 1u);
  testing::ExpectNear(world.scene->FindWithTag("Ball")[0]->GetTransform().Position(), {3.9f, 16.2f, 7.532f}, 0.01f);
  EXPECT_EQ(Played(SE::LOTTERY_BALL), 1u);
  EXPECT_STREQ(PrizeName(board->LastCatch()), "NONE");

  // Twenty seconds without a catch: the sequence must go on waiting and not give up by itself.
  world.RunSteps(20 * SECOND);
  EXPECT_EQ(winner->RunningSequenceCount(), 1u) << "no pocket has caught it yet";
  EXPECT_EQ(Played(SE::POCKET), 0u);

  // The same call a pocket makes when it catches a ball. The waiting sequence notices it on the
  // next step.
  board->pocket(GetParam().caught);
  world.RunSteps(1);
  EXPECT_EQ(Played(SE::POCKET), 1u);
  EXPECT_EQ(manager->IconObj().size(), GetParam().queuesAVoxelLottery ? 1u : 0u);
  // The voxel lottery's icon belongs to the board, not to the lottery.
  world.scene->Remove(winner->GetObject());
  world.RunSteps(testing::SLIDE_IN);
  EXPECT_EQ(Queue(), GetParam().queuesAVoxelLottery ? std::vector<LOTTARY>{LOTTARY::VOXEL} : std::vector<LOTTARY>{});
}

INSTANTIATE_TEST_SUITE_P(Catches, OneLottery,
                         ::testing::Values(LotteryCase{"win50", FIRST_LOT::WIN50, false},
                                           LotteryCase{"next", FIRST_LOT::NEXT, true},
                                           LotteryCase{"fever", FIRST_LOT::FEVER, false}));

TEST_F(FirstLottaryTest, TheLotteryEndsThreeAndAHalfSecondsAfterTheCatch) {
  FirstLottary& board = Board();
  Object& host = world.scene->CreateObject("Manager");
  // A plain component is enough to run the sequence, so its running count is the lottery alone.
  Component& runner = host.AddComponent<Component>();
  world.RunSteps(1);
  runner.StartSequence(board.StartLottary());
  // The ball drops at step 100; ten more steps put the sequence in its wait for a catch.
  world.RunSteps(2 * SECOND + 10);
  board.pocket(FIRST_LOT::WIN10);
  // One step to notice the catch and 175 for 3.5 seconds, less one: the sequence must still be
  // running here and be over on the next step.
  world.RunSteps(1 + 175 - 1);
  EXPECT_EQ(runner.RunningSequenceCount(), 1u);
  world.RunSteps(1);
  EXPECT_EQ(runner.RunningSequenceCount(), 0u);
}

// Which pockets can still catch a ball, for the layout check: the closed
// conveyor leaves the ball only the nearest pocket whose back divider has
// not passed it, and the one behind while it lies on that divider.
struct InPlayCase {
  // Pocket dividers and a ball on one line, and which pockets the ball can still fall into.
  const char* name;
  std::vector<float> backs;  // board x of each pocket's back divider
  float ballX;
  std::vector<bool> inPlay;
};

void PrintTo(const InPlayCase& c, std::ostream* out) { *out << zorvex::testing::CaseName(c.name); }

class PocketsInPlay : public ::testing::TestWithParam<InPlayCase> {};

// With a radius of 0.5, a pocket counts as passed when its back divider is more than 0.5 ahead of
// the ball. The furthest one not passed is in play, and the one behind it joins while that divider
// is within 0.5 of the ball.
TEST_P(PocketsInPlay, AreTheNearestPocketBehindTheBallAndTheOneBehindWhileItLiesOnTheDivider) {
  constexpr float BALL_RADIUS = 0.5f;
  EXPECT_EQ(FirstLottary::PocketsInPlay(GetParam().backs, GetParam().ballX, BALL_RADIUS), GetParam().inPlay);
}

// With the ball at 0.2, the divider at 0 is under it, so the pocket at -4 counts too; at 0.6 the
// ball has cleared the divider and the pocket at 0 is alone. A divider at 3 is past a ball at 2,
// which leaves nothing. Results keep the order of the input, sorted or not.
INSTANTIATE_TEST_SUITE_P(
    Pockets, PocketsInPlay,
    ::testing::Values(
        InPlayCase{"ball over a pockets middle", {-8.0f, -4.0f, 0.0f, 4.0f}, 1.9f, {false, false, true, false}},
        InPlayCase{"ball on a divider", {-4.0f, 0.0f, 4.0f}, 0.2f, {true, true, false}},
        InPlayCase{"ball just ahead of a divider", {-4.0f, 0.0f, 4.0f}, 0.6f, {false, true, false}},
        InPlayCase{"ball over a divider about to pass it", {-4.0f, 0.4f, 4.4f}, 0.0f, {true, true, false}},
        InPlayCase{"ball behind the only divider", {3.0f}, 2.0f, {false}},
        InPlayCase{"ball ahead of the leading pocket", {-10.0f, -6.0f}, 3.9f, {false, true}},
        InPlayCase{"pockets in any order", {4.0f, -4.0f, 0.3f, -8.0f}, 0.5f, {false, true, true, false}},
        InPlayCase{"no pockets yet", {}, 3.9f, {}}));

// The board marks its pockets out of play in the layout but while a
// lottery waits for its ball, and then only those that can still catch it.
TEST_F(FirstLottaryTest, MarksItsPocketsInPlayOnlyWhileALotteryWaitsForItsBall) {
  // The eight pockets waited for below fill most of the board: at 0.045 a step and one pocket
  // every 1.75 seconds they lie nearly 4 apart, about 27.5 from first to last. Some are then short
  // of the drop and some beyond it.
  FirstLottary& board = Board();
  board.pocketHalfLength = scenes::table::POCKET_HALF_LENGTH;
  board.ballRadius = scenes::table::FIRST_LOTTERY_BALL_RADIUS;
  // A ball falling for 0.7 seconds takes 35 steps, in which a pocket rides on by about 1.6. The
  // pockets in play have to be judged by where they will be when it lands.
  board.fallSeconds = 0.7f;
  Object& host = world.scene->CreateObject("Manager");
  Component& runner = host.AddComponent<Component>();
  while (made.size() < 8) world.RunSteps(1);
  // Gathers the middles of the pockets not marked out of play, passing over those that have
  // already left the board.
  auto inPlay = [&] {
    std::vector<float> xs;
    for (const ObjectRef& pocket : made)
      if (pocket && !pocket->GetComponent<LayoutPart>()->outOfPlay)
        xs.push_back(pocket->GetComponent<LottaryPocket>()->LocalX());
    return xs;
  };
  EXPECT_TRUE(inPlay().empty()) << "no lottery running";
  runner.StartSequence(board.StartLottary());
  // Covers the two seconds before the drop and 20 steps after it, so the marks must be right as
  // soon as the lottery runs and stay so while pockets move past.
  for (int step = 0; step < 2 * SECOND + 20; ++step) {
    world.RunSteps(1);
    const std::vector<float> xs = inPlay();
    // One pocket in the usual case, two while the ball would come down on a divider; none would
    // mean that no pocket could catch it.
    ASSERT_GE(xs.size(), 1u) << "step " << step;
    ASSERT_LE(xs.size(), 2u) << "step " << step;
    // Every pocket further along the conveyor than those in play has passed
    // where the ball comes down, with its back divider, by the time it does.
    const float furthest = *std::max_element(xs.begin(), xs.end());
    for (const ObjectRef& pocket : made) {
      if (!pocket) continue;
      const float x = pocket->GetComponent<LottaryPocket>()->LocalX();
      if (x > furthest) {
        EXPECT_TRUE(pocket->GetComponent<LayoutPart>()->outOfPlay) << "step " << step;
      }
    }
    // A pocket's x is its middle, so half its length is taken off to reach the back divider, which
    // may be at most half a unit past the drop.
    EXPECT_LT(furthest - scenes::table::POCKET_HALF_LENGTH, scenes::table::FIRST_LOTTERY_BALL_DROP.x + 0.5f)
        << "the nearest pocket in play has not gone by the drop, step " << step;
  }
  board.pocket(FIRST_LOT::WIN10);
  world.RunFrames(1);
  EXPECT_TRUE(inPlay().empty()) << "after the catch";
}

TEST_F(FirstLottaryTest, TheBoardStartsTheTablesSharedValues) {
  Object& counter = world.scene->CreateObject("CoinsDigit");
  (void)counter;
  Board();
  world.RunFrames(1);
  // The shared values come in over two frames, so a reader on the first frame still finds -1 and
  // not the starting coins.
  EXPECT_EQ(StaticValue::coins, -1) << "one frame on";
  world.RunFrames(1);
  EXPECT_EQ(StaticValue::coins, 1000) << "a first start's coins";
  EXPECT_EQ(StaticValue::winCoins, 150);
}

}  // namespace
}  // namespace zorvex::game
