// The three result tables of the slot, row by row at their edges, the ball
// limits of each mode, the second draw that only the two-card rows make,
// and the card layouts the results stop on.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

#include "game/slot/Slot.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using Mode = Slot::SLOT_MODE;
using Result = Slot::SLOT;

// One call of Slot::ResultFor with the answer it must give. The array below holds the calls, and
// the parameterised test runs each as a separate case, so a new edge needs only a new row here.
struct Row {
  const char* name;
  Mode mode;
  // The first draw, which picks the band of the table. The draw runs from 0 to 999, and both ends
  // of that range appear among the rows.
  int32_t a;
  // Balls already on the table. This changes the outcome only in the ball bands: a first draw of
  // 800 in NORMAL gives BALL with four out but WIN5 with five.
  int32_t fieldBall;
  int32_t secondDraw;  // what the second draw gives, if the row makes one
  Result hit;
  // The position of the card the slot stops on, from 0 to 6, not an amount of coins.
  // NormalFirstFive expects 4 because the fifth card of the normal layout carries the WIN5 symbol.
  int32_t hitValue;
  bool drawsTwice;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name when a
// test fails. Without it the parameter would be shown as raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << testing::CaseName(row.name); }

// Each band is pinned at its first and last number, so moving a boundary by one breaks a row: in
// NORMAL, 400 is still a MISS and 401 is already WIN5. The ball limit is tested on both sides too,
// at four and five balls in NORMAL and FEVER, and at two and three in SUPER_FEVER. Several
// single-card rows carry a second draw of 1 to show that it has no influence on their card.
const Row ROWS[] = {
    // Normal.
    {"NormalFirstMiss", Mode::NORMAL, 0, 0, 0, Result::MISS, 2, false},
    {"NormalLastMiss", Mode::NORMAL, 400, 0, 0, Result::MISS, 2, false},
    {"NormalFirstFive", Mode::NORMAL, 401, 0, 0, Result::WIN5, 4, false},
    {"NormalLastFive", Mode::NORMAL, 750, 0, 0, Result::WIN5, 4, false},
    {"NormalFirstBallRight", Mode::NORMAL, 751, 0, 0, Result::BALL, 6, true},
    {"NormalFirstBallLeft", Mode::NORMAL, 751, 0, 1, Result::BALL, 0, true},
    {"NormalBallWithFourOnTable", Mode::NORMAL, 800, 4, 0, Result::BALL, 6, true},
    {"NormalBallWithFourOnTableLeft", Mode::NORMAL, 800, 4, 1, Result::BALL, 0, true},
    {"NormalBallWithFiveOnTablePaysFive", Mode::NORMAL, 800, 5, 0, Result::WIN5, 4, false},
    {"NormalLastBall", Mode::NORMAL, 990, 4, 1, Result::BALL, 0, true},
    {"NormalLastBallWithFiveOnTable", Mode::NORMAL, 990, 5, 1, Result::WIN5, 4, false},
    {"NormalFirstVoxelRight", Mode::NORMAL, 991, 0, 0, Result::VOXEL_CHALLENGE, 5, true},
    {"NormalFirstVoxelLeft", Mode::NORMAL, 991, 9, 1, Result::VOXEL_CHALLENGE, 1, true},
    {"NormalLastVoxel", Mode::NORMAL, 997, 0, 0, Result::VOXEL_CHALLENGE, 5, true},
    {"NormalFirstJackpotChance", Mode::NORMAL, 998, 0, 0, Result::JPC, 3, false},
    {"NormalLastJackpotChance", Mode::NORMAL, 999, 9, 1, Result::JPC, 3, false},
    // Fever.
    {"FeverFirstBall", Mode::FEVER, 0, 0, 1, Result::BALL, 6, false},
    {"FeverBallWithFourOnTable", Mode::FEVER, 100, 4, 1, Result::BALL, 6, false},
    {"FeverBallWithFiveOnTablePaysTen", Mode::FEVER, 100, 5, 0, Result::WIN10, 0, false},
    {"FeverFirstBallWithFiveOnTable", Mode::FEVER, 0, 5, 0, Result::WIN10, 0, false},
    {"FeverFirstTen", Mode::FEVER, 101, 0, 0, Result::WIN10, 0, false},
    {"FeverLastTen", Mode::FEVER, 300, 0, 0, Result::WIN10, 0, false},
    {"FeverFirstTwenty", Mode::FEVER, 301, 0, 0, Result::WIN20, 1, false},
    {"FeverLastTwenty", Mode::FEVER, 700, 0, 0, Result::WIN20, 1, false},
    {"FeverFirstMiss", Mode::FEVER, 701, 0, 0, Result::MISS, 2, false},
    {"FeverLastMiss", Mode::FEVER, 870, 0, 0, Result::MISS, 2, false},
    {"FeverFirstVoxel", Mode::FEVER, 871, 0, 1, Result::VOXEL_CHALLENGE, 5, false},
    {"FeverLastVoxel", Mode::FEVER, 950, 0, 1, Result::VOXEL_CHALLENGE, 5, false},
    {"FeverFirstJackpotChance", Mode::FEVER, 951, 0, 0, Result::JPC, 3, false},
    {"FeverLastJackpotChance", Mode::FEVER, 960, 0, 0, Result::JPC, 3, false},
    {"FeverFirstFinish", Mode::FEVER, 961, 0, 0, Result::FIN, 4, false},
    {"FeverFinish", Mode::FEVER, 980, 0, 0, Result::FIN, 4, false},
    {"FeverLastFinish", Mode::FEVER, 999, 0, 0, Result::FIN, 4, false},
    // Super fever.
    {"SuperFeverFirstBall", Mode::SUPER_FEVER, 0, 0, 1, Result::BALL, 6, false},
    {"SuperFeverLastBallWithTwoOnTable", Mode::SUPER_FEVER, 80, 2, 1, Result::BALL, 6, false},
    {"SuperFeverLastBallWithThreeOnTable", Mode::SUPER_FEVER, 80, 3, 0, Result::WIN10, 0, false},
    {"SuperFeverBallWithThreeOnTablePaysTen", Mode::SUPER_FEVER, 50, 3, 0, Result::WIN10, 0, false},
    {"SuperFeverFirstTen", Mode::SUPER_FEVER, 81, 0, 0, Result::WIN10, 0, false},
    {"SuperFeverLastTen", Mode::SUPER_FEVER, 300, 0, 0, Result::WIN10, 0, false},
    {"SuperFeverFirstThirty", Mode::SUPER_FEVER, 301, 0, 0, Result::WIN30, 1, false},
    {"SuperFeverLastThirty", Mode::SUPER_FEVER, 700, 0, 0, Result::WIN30, 1, false},
    {"SuperFeverFirstMiddleFive", Mode::SUPER_FEVER, 701, 0, 0, Result::WIN5, 2, false},
    {"SuperFeverLastMiddleFive", Mode::SUPER_FEVER, 890, 0, 0, Result::WIN5, 2, false},
    {"SuperFeverFirstVoxel", Mode::SUPER_FEVER, 891, 0, 1, Result::VOXEL_CHALLENGE, 5, false},
    {"SuperFeverLastVoxel", Mode::SUPER_FEVER, 950, 0, 1, Result::VOXEL_CHALLENGE, 5, false},
    {"SuperFeverFirstJackpotChance", Mode::SUPER_FEVER, 951, 0, 0, Result::JPC, 3, false},
    {"SuperFeverLastJackpotChance", Mode::SUPER_FEVER, 960, 0, 0, Result::JPC, 3, false},
    {"SuperFeverFirstFinishCardPaysFive", Mode::SUPER_FEVER, 961, 0, 0, Result::WIN5, 4, false},
    {"SuperFeverLastFinishCardPaysFive", Mode::SUPER_FEVER, 999, 0, 0, Result::WIN5, 4, false},
};

class SlotResultTable : public ::testing::TestWithParam<Row> {};

TEST_P(SlotResultTable, GivesTheRowsResultAndCard) {
  const Row& row = GetParam();
  // Counts calls of the callback. The result alone can't show a needless draw, because a row that
  // drew a number and ignored it would still stop on the right card.
  int draws = 0;
  const Slot::Hit hit = Slot::ResultFor(row.mode, row.a, row.fieldBall, [&] {
    ++draws;
    return row.secondDraw;
  });
  EXPECT_EQ(hit.hit, row.hit);
  EXPECT_EQ(hit.hitValue, row.hitValue);
  EXPECT_EQ(draws, row.drawsTwice ? 1 : 0) << "only the rows that choose between two cards draw again";
}

// No name generator is given, so GoogleTest numbers the cases by their position in the array.
// Inserting a row in the middle renumbers those after it, which matters to anyone who filters by
// number.
INSTANTIATE_TEST_SUITE_P(Edges, SlotResultTable, ::testing::ValuesIn(ROWS));

// Each mode's table over all thousand numbers: the rows' sizes.
struct Share {
  const char* name;
  Mode mode;
  int32_t fieldBall;
  // Must list just the results that can occur, with counts that add up to 1000. Map equality
  // compares keys as well, so an entry with a count of zero would make the test fail.
  std::map<Result, int> counts;
};

void PrintTo(const Share& share, std::ostream* out) { *out << testing::CaseName(share.name); }

// When the ball limit is reached, the ball band moves whole into a win: in NORMAL the 240 ball
// numbers join the 350 of WIN5 to make 590, and in FEVER 101 join 200 to make 301. The 229 of WIN5
// in SUPER_FEVER comes from two separate bands, 701 to 890 with 190 numbers and 961 to 999 with
// 39.
const Share SHARES[] = {
    {"NormalWithRoomForBalls",
     Mode::NORMAL,
     0,
     {{Result::MISS, 401}, {Result::WIN5, 350}, {Result::BALL, 240}, {Result::VOXEL_CHALLENGE, 7}, {Result::JPC, 2}}},
    {"NormalWithTheTableFullOfBalls",
     Mode::NORMAL,
     5,
     {{Result::MISS, 401}, {Result::WIN5, 590}, {Result::VOXEL_CHALLENGE, 7}, {Result::JPC, 2}}},
    {"FeverWithRoomForBalls",
     Mode::FEVER,
     4,
     {{Result::BALL, 101},
      {Result::WIN10, 200},
      {Result::WIN20, 400},
      {Result::MISS, 170},
      {Result::VOXEL_CHALLENGE, 80},
      {Result::JPC, 10},
      {Result::FIN, 39}}},
    {"FeverWithTheTableFullOfBalls",
     Mode::FEVER,
     5,
     {{Result::WIN10, 301},
      {Result::WIN20, 400},
      {Result::MISS, 170},
      {Result::VOXEL_CHALLENGE, 80},
      {Result::JPC, 10},
      {Result::FIN, 39}}},
    {"SuperFeverWithRoomForBalls",
     Mode::SUPER_FEVER,
     2,
     {{Result::BALL, 81},
      {Result::WIN10, 220},
      {Result::WIN30, 400},
      {Result::WIN5, 229},
      {Result::VOXEL_CHALLENGE, 60},
      {Result::JPC, 10}}},
    {"SuperFeverWithThreeBalls",
     Mode::SUPER_FEVER,
     3,
     {{Result::WIN10, 301}, {Result::WIN30, 400}, {Result::WIN5, 229}, {Result::VOXEL_CHALLENGE, 60}, {Result::JPC, 10}}},
};

class SlotResultShares : public ::testing::TestWithParam<Share> {};

TEST_P(SlotResultShares, CountEachResultAsTheTableDoes) {
  const Share& share = GetParam();
  std::map<Result, int> counts;
  // A constant second draw is enough here, since it chooses between two cards of the same result
  // and leaves the result itself alone. The map creates a key at zero on first use, so results
  // that never come up stay absent.
  for (int32_t a = 0; a < 1000; ++a) ++counts[Slot::ResultFor(share.mode, a, share.fieldBall, [] { return 0; }).hit];
  EXPECT_EQ(counts, share.counts);
}

INSTANTIATE_TEST_SUITE_P(Modes, SlotResultShares, ::testing::ValuesIn(SHARES));

// Numbers just below and just above the draw must be handled rather than fall into a neighbouring
// band. They give card 0, whereas a MISS drawn from inside the NORMAL and FEVER tables stops on
// card 2, so the two cases can be told apart.
TEST(SlotResultRange, ANumberOutsideTheDrawIsAMissAtTheFirstCard) {
  for (Mode mode : {Mode::NORMAL, Mode::FEVER, Mode::SUPER_FEVER}) {
    EXPECT_EQ(Slot::ResultFor(mode, -1, 0, [] { return 0; }), (Slot::Hit{Result::MISS, 0}));
    EXPECT_EQ(Slot::ResultFor(mode, 1000, 0, [] { return 0; }), (Slot::Hit{Result::MISS, 0}));
  }
}

// The symbol each result shows on its card.
int32_t SymbolOf(Result hit) {
  switch (hit) {
    case Result::MISS:
      return 0;
    case Result::BALL:
      return 1;
    case Result::VOXEL_CHALLENGE:
      return 2;
    case Result::JPC:
      return 3;
    case Result::WIN5:
      return 4;
    case Result::WIN10:
      return 5;
    case Result::WIN20:
      return 6;
    case Result::FIN:
      return 7;
    case Result::WIN30:
      return 8;
  }
  // Matches no entry in the expected layouts, so a result that the switch doesn't know fails the
  // card check instead of passing by chance.
  return -1;
}

struct LayoutCase {
  const char* name;
  Mode mode;
  // Symbol numbers as SymbolOf gives them, indexed by card position. Result::BALL is 1, so a 1 at
  // positions 0 and 6 means that either card can show a ball.
  Slot::Layout fronts;
  Slot::Layout backs;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

// A symbol that appears twice is what makes a second draw meaningful: the normal faces have balls
// at 0 and 6 and voxels at 1 and 5. The super fever faces have no 0, in keeping with a table that
// has no MISS band, and carry WIN5 at both 2 and 4.
const LayoutCase LAYOUTS[] = {
    {"Normal", Mode::NORMAL, {1, 2, 0, 3, 4, 2, 1}, {1, 2, 0, 3, 4, 2, 1}},
    {"Fever", Mode::FEVER, {5, 6, 0, 3, 7, 2, 1}, {5, 6, 0, 3, 7, 2, 1}},
    {"SuperFever", Mode::SUPER_FEVER, {5, 8, 4, 3, 4, 2, 1}, {5, 6, 0, 3, 7, 2, 1}},
};

class SlotLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SlotLayouts, ShowTheModesSymbolsCardByCard) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(Slot::LayoutOf(c.mode), c.fronts);
  EXPECT_EQ(Slot::BackLayoutOf(c.mode), c.backs) << "both fevers turn over to the fever faces";
}

// Ties the result tables to the card faces, so that changing one without the other fails. Each
// mode goes through 7 ball counts, 2 second draws and 1000 first draws, which is 14000
// combinations.
TEST_P(SlotLayouts, EveryResultStopsOnACardShowingIt) {
  const LayoutCase& c = GetParam();
  // Runs past both ball limits, three in SUPER_FEVER and five in the other modes, so the bands are
  // checked as balls and as the wins that replace them.
  for (int32_t fieldBall = 0; fieldBall <= 6; ++fieldBall) {
    for (int32_t second : {0, 1}) {
      for (int32_t a = 0; a < 1000; ++a) {
        const Slot::Hit hit = Slot::ResultFor(c.mode, a, fieldBall, [&] { return second; });
        // The two range checks must come before the lookup, because hitValue indexes the layout.
        // They are fatal assertions, so a bad position ends the test before it is used.
        ASSERT_GE(hit.hitValue, 0);
        ASSERT_LT(hit.hitValue, Slot::CARD_COUNT);
        ASSERT_EQ(c.fronts[static_cast<size_t>(hit.hitValue)], SymbolOf(hit.hit))
            << "a = " << a << ", " << fieldBall << " balls, second draw " << second;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SlotLayouts, ::testing::ValuesIn(LAYOUTS));

}  // namespace
}  // namespace zorvex::game
