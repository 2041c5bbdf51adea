// The bet game's win banner: the win and the multiplier it stands for at
// the bet of the moment, one win at a time, behind any waiting chance.

#include "game/lottery/WinInfo2.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "game/lottery/BannerFixture.h"
#include "game/state/StaticValue.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using testing::FIRST_LOOK;
using testing::SECOND;

class WinInfo2Test : public testing::BannerFixture {
 protected:
  WinInfo2Test() { StaticValue::coins = 100'000; }

  // Compares for exact equality, so it holds just while the banner stands on its starting edge.
  // Ask on the step the banner begins; once it drifts on, this is false again.
  bool Begins() const { return testing::X(win) == WinInfo2::EDGE; }
  const DigitSystem& Digits() const { return *win.digitSystem.Get(); }
  const DigitSystem& Bai() const { return *win.baiDigit.Get(); }

  WinInfo2& win = testing::AddBetWinBanner(*world.scene);
};

struct MultiplierCase {
  const char* name;
  int32_t bet;
  int32_t win;
  std::string shownWin;
  std::string shownMultiplier;
};

void PrintTo(const MultiplierCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class Multipliers : public WinInfo2Test, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(Multipliers, TheBannerShowsTheWinAndTheWinOverTheBet) {
  const MultiplierCase& c = GetParam();
  StaticValue::betCoins = c.bet;
  // Makes sure the bet was stored unchanged. Were it altered on assignment, the banner would
  // divide by another number and the expected multiplier would not apply.
  ASSERT_EQ(StaticValue::betCoins, c.bet);
  WinInfo2::winBuf.push_back(c.win);
  world.RunSteps(FIRST_LOOK);
  ASSERT_TRUE(Begins());
  // The displays draw their new values one step after the banner begins, so the digits are read a
  // step later than the position.
  world.RunSteps(1);
  EXPECT_EQ(testing::Shown(Digits()), c.shownWin);
  EXPECT_EQ(testing::Shown(Bai()), c.shownMultiplier);
}

// The division drops the remainder: 100 / 30 shows 3, 29 / 30 shows 0, and 189981 / 9999 is
// exactly 19.
INSTANTIATE_TEST_SUITE_P(
    Wins, Multipliers,
    ::testing::Values(MultiplierCase{"FiveTimesThirty", 30, 150, "150", "5"},
                      MultiplierCase{"TheRemainderIsDropped", 30, 100, "100", "3"},
                      MultiplierCase{"LessThanTheBet", 30, 29, "29", "0"},
                      MultiplierCase{"NineteenTimesTheTopBet", 9999, 189'981, "189981", "19"},
                      MultiplierCase{"AJackpotOfAThousandTimes", 10, 10'000, "10000", "1000"},
                      // No stake: a multiplier of 0, never a division by zero.
                      MultiplierCase{"ABetOfZero", 0, 100, "100", "0"}));

TEST(WinInfo2Multiplier, ABetOfZeroOrLessStandsForNoStake) {
  EXPECT_EQ(WinInfo2::Multiplier(150, 30), 5);
  EXPECT_EQ(WinInfo2::Multiplier(100, 0), 0);
  EXPECT_EQ(WinInfo2::Multiplier(0, 0), 0);
  // The true quotient, 2147483648, does not fit in int32_t, so a bet below zero has to be caught
  // before the division.
  EXPECT_EQ(WinInfo2::Multiplier(std::numeric_limits<int32_t>::min(), -1), 0) << "and never overflows";
}

// The bet changes one step before the banner's first look. Of the two steps after that, the first
// begins the banner and the second draws it: 150 / 50 = 3, where the bet at queueing time would
// give 5.
TEST_F(WinInfo2Test, TheMultiplierIsTakenAtTheBetOfTheMomentTheBannerBegins) {
  StaticValue::betCoins = 30;
  WinInfo2::winBuf.push_back(150);
  world.RunSteps(FIRST_LOOK - 1);
  StaticValue::betCoins = 50;
  world.RunSteps(2);
  EXPECT_EQ(testing::Shown(Bai()), "3");
}

TEST_F(WinInfo2Test, HoldsBackWhileChancesWait) {
  StaticValue::betCoins = 10;
  WinInfo2::winBuf.push_back(30);
  ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::FINISH);
  world.RunSteps(5 * SECOND);
  EXPECT_EQ(testing::X(win), testing::PARKED_X) << "no chance banner here empties the chance queue";
  EXPECT_EQ(WinInfo2::winBuf.size(), 1u);
  ChanceInfo::chanceBuf.clear();
  // The banner looks at its queue once a second, so it begins within SECOND steps of the chance
  // going; 2 * SECOND just bounds the search.
  EXPECT_LE(StepsUntil([&] { return Begins(); }, 2 * SECOND), SECOND);
}

TEST_F(WinInfo2Test, ThePusherGamesWinsAreNotItsOwn) {
  WinInfo::winBuf.push_back(50);
  world.RunSteps(FIRST_LOOK + 3 * SECOND);
  EXPECT_EQ(testing::X(win), testing::PARKED_X);
  EXPECT_EQ(WinInfo::winBuf.size(), 1u);
}

}  // namespace
}  // namespace zorvex::game
