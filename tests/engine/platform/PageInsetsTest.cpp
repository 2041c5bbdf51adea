/*
 * Checks the conversion of page insets, measured in CSS pixels, into whole canvas pixels. Each row
 * of the table carries the input, the two scale factors and the expected pixels, and one
 * parameterised test runs the conversion and compares the four sides one by one, so a failure
 * tells which side is off.
 */
#include "engine/platform/PageInsets.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "support/CaseNames.h"

namespace zorvex {
namespace {

struct InsetsCase {
  const char* name;
  PageInsets css;
  double scaleX;
  double scaleY;
  ScreenInsets pixels;
};

void PrintTo(const InsetsCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class PageInsetsOnTheCanvas : public ::testing::TestWithParam<InsetsCase> {};

// Rounding outwards means up to the next whole pixel: 44.5 at scale 1 becomes 45 and 0.2 becomes
// 1, while 44 at 2.5 is exactly 110 and must stay 110.
TEST_P(PageInsetsOnTheCanvas, BecomeWholeCanvasPixelsRoundedOutwards) {
  const InsetsCase& c = GetParam();
  const ScreenInsets got = InsetsInPixels(c.css, c.scaleX, c.scaleY);
  EXPECT_EQ(got.left, c.pixels.left);
  EXPECT_EQ(got.top, c.pixels.top);
  EXPECT_EQ(got.right, c.pixels.right);
  EXPECT_EQ(got.bottom, c.pixels.bottom);
}

// NaN compares false with every number, so a conversion that merely tested for values below zero
// would let it through to the rounding.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Insets, PageInsetsOnTheCanvas,
    ::testing::Values(
        InsetsCase{"none", {0, 0, 0, 0}, 2.0, 2.0, {0, 0, 0, 0}},
        InsetsCase{"one to one", {0, 47, 0, 34}, 1.0, 1.0, {0, 47, 0, 34}},
        InsetsCase{"a notch at two pixels per css pixel", {0, 47, 0, 34}, 2.0, 2.0, {0, 94, 0, 68}},
        InsetsCase{"each side keeps its own edge", {11, 22, 33, 44}, 3.0, 3.0, {33, 66, 99, 132}},
        InsetsCase{"a part pixel covers the whole pixel", {0, 44.5, 0, 0.2}, 1.0, 1.0, {0, 45, 0, 1}},
        InsetsCase{"an exact product is not pushed up", {0, 44, 0, 0}, 2.5, 2.5, {0, 110, 0, 0}},
        InsetsCase{"across and down scale apart", {10, 10, 10, 10}, 2.0, 1.5, {20, 15, 20, 15}},
        InsetsCase{"landscape notch on the left", {59, 0, 59, 21}, 2.0, 2.0, {118, 0, 118, 42}},
        InsetsCase{"negative or unknown counts as none", {-5, NOT_A_NUMBER, 0, 3}, 2.0, 2.0, {0, 0, 0, 6}}));

}  // namespace
}  // namespace zorvex
