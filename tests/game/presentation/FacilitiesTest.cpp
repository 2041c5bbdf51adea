/*
 * Checks the helpers behind movement and screen layout: easing curves that map a progress value to
 * a point between two ends, the table of binomials for the Bezier degrees, and placement given as
 * fractions of the screen. The curve tests compare against worked values. The layout tests first
 * set a fixed screen size, because the results depend on the shared Screen.
 */
#include "game/presentation/Facilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/platform/Screen.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using Curve = float (*)(float, float, float);

struct ClampCase {
  const char* name;
  // The arguments are progress, start and end, in that order.
  Curve curve;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(const ClampCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class ClampedCurves : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampedCurves, HoldTheEndsOutsideTheRangeAndMeetThemAtZeroAndOne) {
  Curve curve = GetParam().curve;
  // Outside the range the end itself must come back, so the match is exact; at 0 and 1 a small
  // rounding error is allowed.
  EXPECT_EQ(curve(-0.1f, 3.0f, 7.0f), 3.0f);
  EXPECT_EQ(curve(1.1f, 3.0f, 7.0f), 7.0f);
  EXPECT_NEAR(curve(0.0f, 3.0f, 7.0f), 3.0f, 1e-6f);
  EXPECT_NEAR(curve(1.0f, 3.0f, 7.0f), 7.0f, 1e-6f);
  // Moving backwards works the same way.
  EXPECT_NEAR(curve(1.0f, 7.0f, 3.0f), 3.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Curves, ClampedCurves,
                         ::testing::Values(ClampCase{"movePos", &Facilities::movePos},
                                           ClampCase{"moveSin", &Facilities::moveSin},
                                           ClampCase{"moveCos", &Facilities::moveCos}));

TEST(Curves, ShapesBetweenTheEnds) {
  EXPECT_FLOAT_EQ(Facilities::movePos(0.25f, 0.0f, 8.0f), 2.0f);
  // Sine ease-out is ahead of linear; cosine ease-in-out is behind it early and at the middle at 0.5.
  EXPECT_NEAR(Facilities::moveSin(0.5f, 0.0f, 1.0f), std::sin(0.25f * PI), 1e-6f);
  // (1 - cos(pi / 4)) / 2 is about 0.146, behind the linear 0.25.
  EXPECT_NEAR(Facilities::moveCos(0.25f, 0.0f, 1.0f), (1.0f - std::cos(0.25f * PI)) * 0.5f, 1e-6f);
  EXPECT_NEAR(Facilities::moveCos(0.5f, 2.0f, 4.0f), 3.0f, 1e-6f);
}

TEST(Curves, MoveCos2GoesThereAndBackAndRepeats) {
  EXPECT_NEAR(Facilities::moveCos2(0.0f, 1.0f, 5.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(Facilities::moveCos2(0.5f, 1.0f, 5.0f), 5.0f, 1e-5f);
  EXPECT_NEAR(Facilities::moveCos2(1.0f, 1.0f, 5.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(Facilities::moveCos2(0.25f, 1.0f, 5.0f), 3.0f, 1e-5f);
  EXPECT_NEAR(Facilities::moveCos2(1.25f, 1.0f, 5.0f), 3.0f, 1e-5f) << "not clamped: the swing continues";
}

struct BezierCase {
  int degree;
  float vol;
  float startPos;
  float endPos;
  float expected;
};

// No two rows share both the degree and the progress.
void PrintTo(const BezierCase& c, std::ostream* out) {
  *out << "degree_" << testing::NumberName(c.degree) << "_at_" << testing::NumberName(c.vol);
}

class Bezier : public ::testing::TestWithParam<BezierCase> {};

TEST_P(Bezier, MatchesTheEaseOutFormula) {
  const BezierCase& c = GetParam();
  EXPECT_NEAR(Facilities::moveBezier(c.degree, c.vol, c.startPos, c.endPos), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Degrees, Bezier,
    ::testing::Values(BezierCase{3, 0.5f, 0.0f, 1.0f, 0.875f}, BezierCase{3, 1.2f, 0.0f, 1.0f, 1.008f},
                      BezierCase{3, 0.0f, 2.0f, 6.0f, 2.0f}, BezierCase{3, 1.0f, 2.0f, 6.0f, 6.0f},
                      BezierCase{3, 0.25f, 10.0f, -10.0f, 10.0f - 20.0f * (1.0f - 0.421875f)},
                      BezierCase{1, 0.3f, 0.0f, 10.0f, 3.0f}, BezierCase{0, 0.7f, 4.0f, 9.0f, 4.0f},
                      BezierCase{0, 0.0f, 4.0f, 9.0f, 4.0f}, BezierCase{11, 0.5f, 0.0f, 1.0f, 1.0f - 1.0f / 2048.0f},
                      // Outside the table: -1, whatever the other arguments.
                      BezierCase{12, 0.5f, 0.0f, 1.0f, -1.0f}, BezierCase{-1, 0.5f, 0.0f, 1.0f, -1.0f},
                      BezierCase{-2147483647 - 1, 0.5f, 3.0f, 4.0f, -1.0f}));

// Entry [n][k] is n over k, so row 11 is the one that fills all twelve columns.
TEST(Bezier, PascalRowsAreBinomialsWithZerosPastTheDiagonal) {
  const auto& table = Facilities::bezierPascal;
  EXPECT_EQ(table[0][0], 1);
  EXPECT_EQ(table[0][1], 0);
  EXPECT_EQ(table[3], (std::array<int, 12>{1, 3, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(table[10], (std::array<int, 12>{1, 10, 45, 120, 210, 252, 210, 120, 45, 10, 1, 0}));
  EXPECT_EQ(table[11], (std::array<int, 12>{1, 11, 55, 165, 330, 462, 462, 330, 165, 55, 11, 1}));
}

class ScreenPlacement : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(1000, 2000); }
  // The screen size is shared, so the default is put back to keep later tests from being laid out
  // on 1000 by 2000.
  void TearDown() override { Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT); }
};

TEST_F(ScreenPlacement, CentredRowOfSprites) {
  float xs[3];
  // Sprites are numbered from 1. With three of width 100 the second sits at the centre, 500, and
  // the others 100 to each side; with two, the first stands half a width off it, at 450.
  for (int i = 0; i < 3; ++i) xs[i] = Facilities::getSpriteCenterPos(100, 0.25f, 3, static_cast<float>(i + 1)).x;
  EXPECT_FLOAT_EQ(xs[0], 400.0f);
  EXPECT_FLOAT_EQ(xs[1], 500.0f);
  EXPECT_FLOAT_EQ(xs[2], 600.0f);
  EXPECT_FLOAT_EQ(Facilities::getSpriteCenterPos(100, 0.25f, 3, 1).y, 500.0f);
  // An even row straddles the centre.
  EXPECT_FLOAT_EQ(Facilities::getSpriteCenterPos(100, 0.25f, 2, 1).x, 450.0f);
}

TEST_F(ScreenPlacement, PositionsAndSizesAreFractionsOfTheScreen) {
  Vector3 pos = Facilities::getSpritePos(0.5f, 0.75f);
  EXPECT_EQ(pos, (Vector3{500.0f, 1500.0f, 0.0f}));

  Sprite banner;
  banner.pixelWidth = 512;
  banner.pixelHeight = 128;
  // The fraction is of the screen's width: 0.8 * 1000 = 800, and the height follows as 800 * 128 /
  // 512 = 200.
  Vector2 size = Facilities::getSpriteSizeY(banner, 0.8f);
  EXPECT_FLOAT_EQ(size.x, 800.0f);
  EXPECT_FLOAT_EQ(size.y, 200.0f) << "aspect ratio of the picture kept";
}

}  // namespace
}  // namespace zorvex::game
