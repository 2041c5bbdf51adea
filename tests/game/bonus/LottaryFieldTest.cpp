// The pixel jackpot chance: its display, the count-up, what each pocket
// does, the chains of NEXT, each ball decided by its own first pocket, the jackpot's payout into the shower, the reset
// after a chance, and the pockets' labels that pulse on a catch.

#include "game/bonus/LottaryField.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/bonus/JackpotAnim.h"
#include "game/presentation/DigitSystem.h"
#include "game/bonus/BonusFixture.h"
#include "game/bonus/PJPCPocket.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/WinInfo.h"
#include "game/state/SE.h"
#include "game/state/StaticValue.h"
#include "game/table/InsertCoin.h"
#include "scenes/JackpotCelebration.h"
#include "scenes/Pictures.h"
#include "scenes/TableLayout.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using POCKET = LottaryField::POCKET;

// A test brackets a wait by running a few steps short of it, checking that nothing has changed,
// then running a few past it. For example 175 - 2 steps after a catch the chance still runs, and 3
// steps later it has ended.
constexpr int AFTER_AWARD = 175;   // 3.5 s, in steps of 0.02 s
constexpr int NEXT_WAIT = 125;     // 2.5 s
constexpr int JACKPOT_WAIT = 300;  // 6 s
constexpr int RESET = 100;         // 2 s
// 1000 / 21 is 47.6, so 47 full steps reach 987 and the 48th adds just the last 13.
constexpr int COUNT_OF_1000 = 48;  // steps of 21

// Ten digit pictures, named after their digits.
const std::array<const Sprite*, 10>& Digits() {
  // Both arrays are static because the field and its renderers keep pointers to these sprites: as
  // locals they would dangle once the function returned. Later calls write the same values again.
  static std::array<Sprite, 10> sprites;
  static std::array<const Sprite*, 10> pointers{};
  for (size_t d = 0; d < 10; ++d) {
    sprites[d].name = std::to_string(d);
    pointers[d] = &sprites[d];
  }
  return pointers;
}

class LottaryFieldTest : public testing::BonusFixture {
 protected:
  // The order matters: the template is registered before it is loaded, and the field exists before
  // the digits are parented to it and the pockets refer to it. The buffers and coins are static
  // and outlive a test, so they are cleared last, after the first step, and each test starts from
  // nothing owed and nothing announced.
  LottaryFieldTest() {
    Resources::Register("Test/Celebration", [this](Scene& scene) -> Object& {
      ++celebrations;
      return scene.CreateObject("Celebration");
    });
    Object& fieldObject = world.scene->CreateObject("Field");
    field = &fieldObject.AddComponent<LottaryField>();
    field->ball = lotteryBall;
    field->ballDrop = scenes::table::JACKPOT_BALL_DROP;
    field->numSprite = Digits();
    field->jackpotCanvas = Resources::Load("Test/Celebration");
    // Place 0 is the units and place 3 the thousands, which is why Shown reads them from the top
    // down.
    for (size_t place = 0; place < 4; ++place) {
      Object& digit = world.scene->CreateObject("Digit", &fieldObject);
      digit.AddComponent<SpriteRenderer>();
      field->spriteObj[place] = digit;
    }
    // The order has to follow the values of POCKET, counted from 1, because PocketOf finds a
    // pocket at its value minus one.
    for (POCKET type : {POCKET::WIN100, POCKET::WIN200, POCKET::NEXT, POCKET::JP}) {
      Object& label = world.scene->CreateObject("Label");
      label.GetTransform().SetLocalScale({PJPCPocket::LABEL_REST_SCALE, PJPCPocket::LABEL_REST_SCALE, 1.0f});
      PJPCPocket& pocket = world.scene->CreateObject("Pocket").AddComponent<PJPCPocket>();
      pocket.pocketType = type;
      pocket.effect = sparkle;
      pocket.sprite = label;
      pocket.field = *field;
      pockets.push_back(&pocket);
    }
    world.RunSteps(1);
    StaticValue::winCoins = 0;
    WinInfo::winBuf.clear();
    ChanceInfo::chanceBuf.clear();
  }

  // The display, thousands first.
  std::string Shown() const {
    std::string digits;
    // The test comes before the decrement, so the body sees 3, 2, 1, 0. A condition of `place >=
    // 0` would never fail for an unsigned index.
    for (size_t place = 4; place-- > 0;) {
      const Sprite* sprite = field->spriteObj[place]->GetComponent<SpriteRenderer>()->sprite;
      // A place with no picture reads as "?", so a comparison fails with a readable text instead
      // of following a null pointer.
      digits += sprite ? sprite->name : "?";
    }
    return digits;
  }
  PJPCPocket& PocketOf(POCKET type) { return *pockets[static_cast<size_t>(type) - 1]; }
  // The current ball enters the pocket; the chance sees it in the next step.
  void Catch(POCKET type) {
    // Needs a ball already dropped, so Begin comes first. After a NEXT the last ball is still the
    // old one until the wait for the next drop is over.
    PocketOf(type).OnTriggerEnter(LastBall());
    world.RunSteps(1);
  }
  void Begin() {
    Run(field->StartJPC());
    world.RunSteps(testing::SECOND);
  }

  LottaryField* field = nullptr;
  std::vector<PJPCPocket*> pockets;
  int celebrations = 0;
};

struct DisplayCase {
  const char* name;
  int32_t value;
  const char* shown;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the case type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class JackpotDisplay : public LottaryFieldTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(JackpotDisplay, ShowsTheLastFourDigitsWithLeadingZeros) {
  field->SetNum(GetParam().value);
  EXPECT_EQ(Shown(), GetParam().shown);
}

// 7 must be padded on the left, 0 must draw four noughts rather than blanks, and 12345 loses its
// leading 1 because there are just four places.
INSTANTIATE_TEST_SUITE_P(Values, JackpotDisplay,
                         ::testing::Values(DisplayCase{"the start", 2000, "2000"}, DisplayCase{"one digit", 7, "0007"},
                                           DisplayCase{"every place", 1234, "1234"},
                                           DisplayCase{"the cap", 9999, "9999"}, DisplayCase{"nothing", 0, "0000"},
                                           DisplayCase{"five digits", 12345, "2345"}));

TEST_F(LottaryFieldTest, ANegativeValueLeavesTheDisplayAsItWas) {
  // Gives the display a known content first, so that an ignored -7 can be told from a cleared or
  // half-drawn row.
  field->SetNum(2000);
  field->SetNum(-7);
  EXPECT_EQ(Shown(), "2000");
}

TEST_F(LottaryFieldTest, CountsUpInStepsOf21AndSettlesOnTheTarget) {
  Run(field->CountUpAnimation(3000));
  EXPECT_EQ(field->Jackpot(), 2021) << "the first step at once";
  std::vector<int32_t> seen{field->Jackpot()};
  // Records one value a step. With the 2021 already in the list, 47 more steps make 48 entries;
  // the last but one is 2000 + 21 * 47 = 2987, and the last is cut to 3000 instead of running on
  // to 3008.
  while (!ended) {
    world.RunSteps(1);
    seen.push_back(field->Jackpot());
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(COUNT_OF_1000)) << "1000 in 48 steps";
  EXPECT_EQ(seen[seen.size() - 2], 2000 + 21 * 47);
  EXPECT_EQ(seen.back(), 3000);
  EXPECT_EQ(Shown(), "3000");
}

TEST_F(LottaryFieldTest, CountsUpNoFurtherThan9999) {
  winner->StartSequence(field->CountUpAnimation(9000));
  // 7000 / 21 needs 334 steps, and 7 * 48 = 336 leaves two to spare.
  world.RunSteps(7 * COUNT_OF_1000);
  ASSERT_EQ(field->Jackpot(), 9000);
  // The target lies past the cap, so the count has to end at 9999 although it never reaches 10000.
  // From 9000 that is 999, again 48 steps, and the 5 extra would show it creeping on.
  Run(field->CountUpAnimation(10000));
  world.RunSteps(COUNT_OF_1000 + 5);
  EXPECT_TRUE(ended);
  EXPECT_EQ(field->Jackpot(), 9999);
  EXPECT_EQ(Shown(), "9999");
}

TEST_F(LottaryFieldTest, NextNextJackpotPaysFourThousandIntoTheShower) {
  // The count of sounds runs on, so the test looks at the difference.
  const size_t jackpotSoundsBefore = Played(SE::JACKPOT_POCKET);
  Begin();
  EXPECT_EQ(Shown(), "2000");
  Catch(POCKET::NEXT);
  ASSERT_EQ(ChanceInfo::chanceBuf.size(), 1u);
  EXPECT_EQ(ChanceInfo::chanceBuf.back(), ChanceInfo::CHANCE_SPRITE_ID::PJPC_NEXT);
  world.RunSteps(COUNT_OF_1000);
  EXPECT_EQ(Shown(), "3000");
  EXPECT_EQ(balls.size(), 1u) << "the next ball comes after 2.5 s";
  // With the 48 steps above, this makes 126 after the catch, one past the 2.5 s wait.
  world.RunSteps(NEXT_WAIT - COUNT_OF_1000 + 1);
  ASSERT_EQ(balls.size(), 2u);

  Catch(POCKET::NEXT);
  // The count-up runs during the same wait, so these 126 steps cover both its 48 steps and the
  // next drop.
  world.RunSteps(NEXT_WAIT + 1);
  EXPECT_EQ(Shown(), "4000");
  ASSERT_EQ(balls.size(), 3u);

  Catch(POCKET::JP);
  EXPECT_EQ(Played(SE::JACKPOT_POCKET) - jackpotSoundsBefore, 1u);
  EXPECT_EQ(celebrations, 1);
  // The celebration appears with the catch, but the coins are owed only 6 s later. Nothing may
  // reach the payout before that.
  world.RunSteps(JACKPOT_WAIT - 2);
  EXPECT_EQ(StaticValue::winCoins, 0) << "paid once the celebration is well under way";
  world.RunSteps(3);
  EXPECT_EQ(StaticValue::winCoins, 4000);
  EXPECT_TRUE(InsertCoin::isJackpot);
  EXPECT_TRUE(WinInfo::winBuf.empty()) << "the celebration announces a jackpot, not a win banner";
  EXPECT_FALSE(ended);
  // The 3.5 s run from the payout, not from the catch: the chance was still going 301 steps after
  // the catch.
  world.RunSteps(AFTER_AWARD + 2);
  EXPECT_TRUE(ended);
  EXPECT_EQ(StaticValue::winCoins, 4000);
}

// The celebration's logo carries the jackpot that this chance pays, grown
// by its NEXT pockets, in the banners' digits.
TEST_F(LottaryFieldTest, TheCelebrationShowsTheJackpotItPays) {
  scenes::RegisterJackpotCelebration();
  field->jackpotCanvas = Resources::Load(scenes::JACKPOT_CANVAS_TEMPLATE);
  Begin();
  Catch(POCKET::NEXT);
  world.RunSteps(NEXT_WAIT + 1);
  Catch(POCKET::JP);
  Object* celebration = world.scene->Find("JackpotCanvas");
  ASSERT_NE(celebration, nullptr);
  EXPECT_EQ(celebration->GetComponent<JackpotAnim>()->Amount(), 3000);
  Object* amount = world.scene->Find(scenes::JACKPOT_AMOUNT);
  ASSERT_NE(amount, nullptr);
  world.RunSteps(1);  // the digits are drawn on the next physics step
  const auto& row = amount->GetComponent<DigitSystem>()->SpriteList();
  ASSERT_EQ(row.size(), 4u);
  // The row is built from the units up, so 3000 is read as 0, 0, 0, 3.
  const std::array<int, 4> unitsFirst{0, 0, 0, 3};
  for (size_t i = 0; i < row.size(); ++i)
    EXPECT_EQ(row[i]->GetComponent<Image>()->sprite, scenes::Pictures::BannerDigits()[static_cast<size_t>(unitsFirst[i])])
        << "digit " << i;
  world.RunSteps(JACKPOT_WAIT);
  EXPECT_EQ(StaticValue::winCoins, 3000) << "what it showed is what it paid";
}

// Balls roll on after their first pocket, and an earlier ball may still roll
// across the field while the next one is out: only the current ball's first
// pocket counts.
class BallsThatRollOn;

// The class is only declared above, which is enough for `play` to take a reference to it. The
// lambdas that call its members come after its definition.
struct RollOnCase {
  const char* name;
  std::function<void(BallsThatRollOn&)> play;  // from the first ball's drop
  size_t balls;                                 // dropped in the whole chance
  int32_t paid;                                 // into the payout queue
  int celebrations;
};

void PrintTo(const RollOnCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

// The helpers are public because the cases' lambdas stand outside the class and cannot reach
// protected members such as PocketOf.
class BallsThatRollOn : public LottaryFieldTest, public ::testing::WithParamInterface<RollOnCase> {
 public:
  // `ball` (one already dropped, by its number from 0) enters the pocket.
  void Enters(size_t ball, POCKET type) {
    // `at` throws for a ball that has not been dropped yet. An earlier ball must still be in the
    // scene, so a case has to use it within the five seconds before its removal.
    PocketOf(type).OnTriggerEnter(*balls.at(ball).Get());
    world.RunSteps(1);
  }
  // The same, with no step after it.
  void Touches(size_t ball, POCKET type) { PocketOf(type).OnTriggerEnter(*balls.at(ball).Get()); }
  void Steps(int count) { world.RunSteps(count); }
};

TEST_P(BallsThatRollOn, CountOnlyTheCurrentBallsFirstPocket) {
  const RollOnCase& c = GetParam();
  Begin();
  c.play(*this);
  // Long enough for the slowest ending, a jackpot's 300 steps to its payout and 175 more to the
  // end. It also leaves time for a ball or payout that should not come to show up in the counts
  // below.
  world.RunSteps(JACKPOT_WAIT + AFTER_AWARD + 2);
  EXPECT_TRUE(ended);
  EXPECT_EQ(balls.size(), c.balls);
  EXPECT_EQ(StaticValue::winCoins, c.paid);
  EXPECT_EQ(celebrations, c.celebrations);
}

INSTANTIATE_TEST_SUITE_P(
    Pockets, BallsThatRollOn,
    ::testing::Values(
        RollOnCase{"jackpot ball rolls on into next before the payout",
                   [](BallsThatRollOn& t) {
                     // 100 steps into the 300 before the payout, the ball touches NEXT. Were that
                     // counted, the jackpot would grow past 2000 or a second ball would drop.
                     t.Enters(0, POCKET::JP);
                     t.Steps(100);
                     t.Enters(0, POCKET::NEXT);
                   },
                   1, 2000, 1},
        RollOnCase{"next ball rolls on into a coin pocket before the next drop",
                   [](BallsThatRollOn& t) {
                     // The coin pocket is touched 50 steps into the 125-step wait. Counting it
                     // would pay 100 on top of the second ball's 200, or end the chance before
                     // that ball.
                     t.Enters(0, POCKET::NEXT);
                     t.Steps(50);
                     t.Enters(0, POCKET::WIN100);
                     t.Steps(NEXT_WAIT);
                     t.Enters(1, POCKET::WIN200);
                   },
                   2, 200, 0},
        RollOnCase{"earlier next ball rolls into the jackpot while the next ball is out",
                   [](BallsThatRollOn& t) {
                     t.Enters(0, POCKET::NEXT);
                     // One step past the wait, so ball 1 is out and is the current one when ball 0
                     // reaches the jackpot.
                     t.Steps(NEXT_WAIT + 1);
                     t.Enters(0, POCKET::JP);
                     t.Steps(30);
                     t.Enters(1, POCKET::WIN200);
                   },
                   2, 200, 0},
        RollOnCase{"earlier next ball rolls into next again while the next ball is out",
                   [](BallsThatRollOn& t) {
                     t.Enters(0, POCKET::NEXT);
                     t.Steps(NEXT_WAIT + 1);
                     t.Enters(0, POCKET::NEXT);
                     // Time enough for a third ball to drop if the second NEXT of ball 0 had
                     // counted.
                     t.Steps(NEXT_WAIT + 1);
                     t.Enters(1, POCKET::WIN100);
                   },
                   2, 100, 0},
        RollOnCase{"the same ball in two pockets in one step counts the first",
                   [](BallsThatRollOn& t) {
                     // Both entries come before the chance next looks, so the pocket touched first
                     // has to be kept: 100 coins and no celebration. The voxel lottery does the
                     // opposite and takes the last.
                     t.Touches(0, POCKET::WIN100);
                     t.Enters(0, POCKET::JP);
                   },
                   1, 100, 0}));

TEST_F(LottaryFieldTest, ACoinPocketEndsTheChanceAndTheDisplayReturnsTo2000TwoSecondsLater) {
  Begin();
  Catch(POCKET::NEXT);
  world.RunSteps(NEXT_WAIT + 1);
  EXPECT_EQ(Shown(), "3000");
  Catch(POCKET::WIN200);
  EXPECT_EQ(StaticValue::winCoins, 200);
  EXPECT_EQ(std::vector<int32_t>(WinInfo::winBuf.begin(), WinInfo::winBuf.end()), std::vector<int32_t>{200});
  world.RunSteps(AFTER_AWARD - 2);
  EXPECT_FALSE(ended);
  world.RunSteps(3);
  EXPECT_TRUE(ended);
  EXPECT_EQ(balls.size(), 2u) << "no new ball after a coin pocket";
  // The reset's two seconds start when the chance ends, so the grown jackpot stays on show until
  // then.
  world.RunSteps(RESET - 3);
  EXPECT_EQ(Shown(), "3000");
  world.RunSteps(4);
  EXPECT_EQ(Shown(), "2000");
  EXPECT_EQ(field->Jackpot(), 2000);
}

TEST_F(LottaryFieldTest, EveryChanceStartsAt2000WhateverTheLastOneGrewTo) {
  // Grows the jackpot outside a chance, so no reset follows it and the 2000 below can come only
  // from the new chance's own start. 6000 / 21 takes 286 of these 288 steps.
  winner->StartSequence(field->CountUpAnimation(8000));
  world.RunSteps(6 * COUNT_OF_1000);
  ASSERT_EQ(field->Jackpot(), 8000);
  Begin();
  EXPECT_EQ(field->Jackpot(), 2000);
  EXPECT_EQ(Shown(), "2000");
}

TEST_F(LottaryFieldTest, RemovesEachBallFiveSecondsAfterItsAward) {
  Begin();
  // The reference turns false once the object is removed, so it can be tested safely afterwards.
  const ObjectRef first = LastBall();
  Catch(POCKET::WIN100);
  // By now the chance itself has ended, after 175 steps, so the removal must not depend on it
  // still running.
  world.RunSteps(250 - 2);
  EXPECT_TRUE(first);
  world.RunSteps(3);
  EXPECT_FALSE(first);
}

TEST_F(LottaryFieldTest, APocketIgnoresWhatIsNotALotteryBall) {
  Begin();
  Object& coin = world.scene->CreateObject("Coin");
  coin.SetTag(Globals::TAG_COIN);
  // The jackpot pocket is used because a wrongly accepted coin would show at once as a
  // celebration.
  PocketOf(POCKET::JP).OnTriggerEnter(coin);
  world.RunSteps(AFTER_AWARD);
  EXPECT_EQ(field->HitPocket(), POCKET::NONE);
  EXPECT_EQ(celebrations, 0);
  EXPECT_EQ(sparkles, 0);
}

TEST_F(LottaryFieldTest, AHitPocketsLabelSwellsAndComesBackToRestIn41Steps) {
  Begin();
  Object& label = *PocketOf(POCKET::WIN100).sprite.Get();
  PocketOf(POCKET::WIN100).OnTriggerEnter(LastBall());
  float largest = 0.0f;
  // Each turn reads the scale before it steps, so it sees the label after passes 1 to 39, and 40
  // passes are done when the loop ends.
  for (int step = 0; step < 39; ++step) {  // the first pass came with the catch
    const float scale = label.GetTransform().LocalScale().x;
    largest = std::max(largest, scale);
    EXPECT_EQ(label.GetTransform().LocalScale().y, scale) << "the same on every axis";
    world.RunSteps(1);
  }
  EXPECT_NEAR(largest, 1.0f, 0.01f);
  EXPECT_GT(label.GetTransform().LocalScale().x, PJPCPocket::LABEL_REST_SCALE + 0.001f) << "40 passes: on its way back";
  world.RunSteps(1);
  EXPECT_NEAR(label.GetTransform().LocalScale().x, PJPCPocket::LABEL_REST_SCALE, 1e-4f) << "the 41st pass";
  // Further steps would show a pulse that starts again or overshoots its rest scale.
  world.RunSteps(5);
  EXPECT_NEAR(label.GetTransform().LocalScale().x, PJPCPocket::LABEL_REST_SCALE, 1e-4f) << "and there it stays";
}

}  // namespace
}  // namespace zorvex::game
