/*
 * Checks the pictures by reading the alpha bytes of their textures directly, with no scene or
 * renderer. One parameterised suite puts both digit styles through the same checks, measuring each
 * digit with InkOf; the plain tests compare the digit tables with the digit functions and probe
 * single pixels of the coin and the button. The pixel reads count on four bytes a pixel with alpha
 * last.
 */
#include "scenes/Pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "support/CaseNames.h"

namespace zorvex::scenes {
namespace {

// Where a sprite's ink (alpha) lies: its amount and its centre, in picture pixels.
struct Ink {
  double amount = 0;
  double x = 0;
  double y = 0;
};

// Takes the mean pixel position weighted by alpha. The half added to x and y measures from pixel
// middles, so an evenly filled cell 4 wide gives (0.5 + 1.5 + 2.5 + 3.5) / 4 = 2, its true centre.
// A blank sprite keeps amount 0 and centre (0, 0), as the division is skipped. The sprite must
// start at the texture's first pixel.
Ink InkOf(const Sprite& sprite) {
  Ink ink;
  const auto& px = sprite.texture->Pixels();
  for (int y = 0; y < sprite.pixelHeight; ++y)
    for (int x = 0; x < sprite.pixelWidth; ++x) {
      // Rows are a texture width apart, which need not be the sprite's width.
      const double a = px[(static_cast<size_t>(y) * static_cast<size_t>(sprite.texture->Width()) + static_cast<size_t>(x)) * 4 + 3];
      ink.amount += a;
      ink.x += a * (x + 0.5);
      ink.y += a * (y + 0.5);
    }
  if (ink.amount > 0) {
    ink.x /= ink.amount;
    ink.y /= ink.amount;
  }
  return ink;
}

struct DigitStyle {
  std::string name;
  // Hands back a reference, so the function must return a sprite that outlives the call.
  std::function<const Sprite&(int)> digit;
  int width;
  int height;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it the struct would
// show as raw bytes.
void PrintTo(const DigitStyle& style, std::ostream* out) { *out << testing::CaseName(style.name); }

class DigitSets : public ::testing::TestWithParam<DigitStyle> {};

TEST_P(DigitSets, TenDistinctDigitsInCellsOfOneSizeWithTheirInkCentred) {
  const DigitStyle& style = GetParam();
  for (int d = 0; d < 10; ++d) {
    const Sprite& sprite = style.digit(d);
    SCOPED_TRACE(sprite.name);
    // Stops here without a texture, because InkOf dereferences it.
    ASSERT_TRUE(sprite.texture);
    EXPECT_EQ(sprite.pixelWidth, style.width);
    EXPECT_EQ(sprite.pixelHeight, style.height);
    Ink ink = InkOf(sprite);
    EXPECT_GT(ink.amount, 255.0 * 40);  // at least forty pixels' worth
    // The centre may stray by 15% of the cell: in one 40 wide, from 14 to 26.
    EXPECT_NEAR(ink.x, style.width / 2.0, style.width * 0.15);
    EXPECT_NEAR(ink.y, style.height / 2.0, style.height * 0.15);
    // Looks only at lower digits, so each of the 45 pairs is compared once.
    for (int other = 0; other < d; ++other) EXPECT_NE(sprite.texture->Pixels(), style.digit(other).texture->Pixels());
  }
  // A 1 carries less ink than an 8.
  EXPECT_LT(InkOf(style.digit(1)).amount, InkOf(style.digit(8)).amount);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, DigitSets,
    ::testing::Values(DigitStyle{"Counter", Pictures::CounterDigit, Pictures::COUNTER_DIGIT_WIDTH, Pictures::COUNTER_DIGIT_HEIGHT},
                      DigitStyle{"Banner", Pictures::BannerDigit, Pictures::BANNER_DIGIT_WIDTH, Pictures::BANNER_DIGIT_HEIGHT}));

TEST(Pictures, TheDigitTablesPointAtTheDigits) {
  for (int d = 0; d < 10; ++d) {
    // Compares addresses, not pixels: the table must hold the very sprite the function returns.
    EXPECT_EQ(Pictures::CounterDigits()[static_cast<size_t>(d)], &Pictures::CounterDigit(d));
    EXPECT_EQ(Pictures::BannerDigits()[static_cast<size_t>(d)], &Pictures::BannerDigit(d));
  }
}

TEST(Pictures, TheCoinFaceIsAnOpaqueDiscOnAClearSquare) {
  const Sprite& coin = Pictures::CoinFace();
  ASSERT_TRUE(coin.texture);
  const int size = Pictures::COIN_FACE_SIZE;
  auto alphaAt = [&](int x, int y) { return coin.texture->Pixels()[(static_cast<size_t>(y) * size + static_cast<size_t>(x)) * 4 + 3]; };
  EXPECT_EQ(alphaAt(size / 2, size / 2), 255);
  EXPECT_EQ(alphaAt(size / 2, 3), 255);  // just inside the rim
  // A corner lies about 0.7 of the size from the centre, well beyond the disc's radius of half the
  // size.
  EXPECT_EQ(alphaAt(1, 1), 0);           // the corner, outside the disc
  EXPECT_EQ(coin.BoundsExtents().x, size / 200.0f);
}

TEST(Pictures, TheButtonIsARoundedFaceWithClearCorners) {
  const Sprite& button = Pictures::Button();
  ASSERT_TRUE(button.texture);
  const auto& px = button.texture->Pixels();
  const int w = button.texture->Width();
  auto alphaAt = [&](int x, int y) { return px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3]; };
  EXPECT_EQ(alphaAt(w / 2, button.pixelHeight / 2), 255);
  EXPECT_EQ(alphaAt(1, 1), 0);
  // Mirrors the probe at x = 1, as the last column is w - 1.
  EXPECT_EQ(alphaAt(w - 2, 1), 0);
}

}  // namespace
}  // namespace zorvex::scenes
