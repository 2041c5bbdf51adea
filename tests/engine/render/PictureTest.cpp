/*
 * Checks the software painter by reading pixels back. Shapes are compared with their calculated
 * areas and with single pixels whose coverage can be worked out by hand, which depends on pixel
 * centres lying at half coordinates. Further tests cover blending, gradients, the polygon fill
 * rule, text placement and outlines, and the step from picture to sprite. The text tests need the
 * fonts to be installed.
 */
#include "engine/render/Picture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvex {
namespace {

// Adds up alpha, so a half covered edge pixel counts as half and the sum estimates the shape's
// area. That holds for opaque paint on a clear picture.
double CoveredPixels(const Picture& picture) {
  double sum = 0;
  for (size_t i = 3; i < picture.Pixels().size(); i += 4) sum += picture.Pixels()[i] / 255.0;
  return sum;
}

TEST(Picture, ACircleCoversItsAreaWithSoftEdges) {
  Picture picture(100, 100);
  // (50.5, 50.5) is the centre of pixel (50, 50). The area is about 2827 pixels, and one percent
  // of that is allowed for the soft edge.
  picture.FillCircle({50.5f, 50.5f}, 30, Color::White());
  EXPECT_NEAR(CoveredPixels(picture), PI * 30 * 30, PI * 30 * 30 * 0.01);
  EXPECT_FLOAT_EQ(picture.PixelAt(50, 50).a, 1.0f);
  EXPECT_FLOAT_EQ(picture.PixelAt(50, 15).a, 0.0f);
  // The edge runs through the centre of pixel (80, 50): half covered.
  EXPECT_NEAR(picture.PixelAt(80, 50).a, 0.5f, 1.0f / 255);
}

TEST(Picture, AnOutlineLeavesTheMiddleClear) {
  Picture picture(100, 100);
  // The stroke straddles the radius, from 28 to 32, so pixel (80, 50) lies wholly inside it. Its
  // area is about circumference times width, 754 pixels.
  picture.OutlineCircle({50, 50}, 30, 4, Color::White());
  EXPECT_FLOAT_EQ(picture.PixelAt(50, 50).a, 0.0f);
  EXPECT_FLOAT_EQ(picture.PixelAt(80, 50).a, 1.0f);
  EXPECT_NEAR(CoveredPixels(picture), 2 * PI * 30 * 4, 2 * PI * 30 * 4 * 0.03);
}

TEST(Picture, ShapesBlendOverWhatIsThere) {
  Picture picture(4, 4, Color(0, 0, 1, 1));
  picture.FillRect({0, 0, 4, 4}, Color(1, 0, 0, 0.5f));
  Color c = picture.PixelAt(1, 1);
  EXPECT_NEAR(c.r, 0.5f, 1.0f / 255);
  EXPECT_NEAR(c.b, 0.5f, 1.0f / 255);
  EXPECT_FLOAT_EQ(c.a, 1.0f);

  Picture clear(4, 4);
  clear.FillRect({0, 0, 4, 4}, Color(1, 0, 0, 0.5f));
  clear.FillRect({0, 0, 4, 4}, Color(1, 0, 0, 0.5f));
  // The second coat covers half of what the first left open: 0.5 + 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(clear.PixelAt(1, 1).a, 0.75f, 1.0f / 255);
  EXPECT_NEAR(clear.PixelAt(1, 1).r, 1.0f, 1.0f / 255);  // straight alpha keeps the colour
}

TEST(Picture, GradientsRunAcrossTheShape) {
  Picture picture(10, 100);
  picture.FillRect({0, 0, 10, 100}, Paint::Vertical(Color::Black(), Color::White()));
  EXPECT_LT(picture.PixelAt(5, 0).r, 0.02f);
  // The gradient is taken at the pixel's centre: 50.5 of 100 rows is 0.505.
  EXPECT_NEAR(picture.PixelAt(5, 50).r, 0.505f, 0.01f);
  EXPECT_GT(picture.PixelAt(5, 99).r, 0.98f);

  Picture radial(101, 101);
  radial.FillCircle({50.5f, 50.5f}, 50, Paint::Radial(Color::White(), Color::Black()));
  EXPECT_GT(radial.PixelAt(50, 50).r, 0.98f);
  // This pixel's centre is 47 from the middle of a radius of 50, so the paint is 94 percent of the
  // way to black.
  EXPECT_LT(radial.PixelAt(50, 3).r, 0.1f);
}

TEST(Picture, PolygonsFillByTheNonZeroRule) {
  // A star drawn as one self-crossing outline: its pentagon centre is inside.
  Picture picture(100, 100);
  std::vector<Vector2> star;
  for (int i = 0; i < 5; ++i) {
    // Taking every second corner, 0, 2, 4, 1, 3, makes the outline cross itself and wind twice
    // around the middle. An even-odd fill would leave a hole there.
    float angle = 2 * PI * static_cast<float>(i * 2 % 5) / 5.0f;
    star.push_back({50 + 45 * std::sin(angle), 50 - 45 * std::cos(angle)});
  }
  picture.FillPolygon(star, Color::White());
  EXPECT_FLOAT_EQ(picture.PixelAt(50, 50).a, 1.0f);
  EXPECT_FLOAT_EQ(picture.PixelAt(50, 8).a, 1.0f);   // the top point
  EXPECT_FLOAT_EQ(picture.PixelAt(5, 95).a, 0.0f);   // outside, bottom-left corner
}

TEST(Picture, TextIsSetInTheFontCentredOnItsInk) {
  TextStyle style;
  style.size = 40;
  Vector2 one = Picture::MeasureText("1", style);
  Vector2 eights = Picture::MeasureText("888", style);
  ASSERT_GT(one.x, 0) << "the DejaVu fonts are needed (scripts/setup installs them)";
  EXPECT_GT(eights.x, 2.5f * one.x);
  EXPECT_NEAR(eights.y, one.y, 2.0f);

  Picture picture(200, 100);
  ASSERT_TRUE(picture.DrawText("888", style, {120, 40}));
  // The ink's bounding box is centred where asked.
  int left = 200, right = -1, top = 100, bottom = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (picture.PixelAt(x, y).a > 0.0f) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  // The +1 counts the last pixel's full width: ink on pixels 0 to 9 spans 0 to 10, with its middle
  // at 5.
  EXPECT_NEAR((left + right + 1) / 2.0f, 120.0f, 1.0f);
  EXPECT_NEAR((top + bottom + 1) / 2.0f, 40.0f, 1.0f);
  EXPECT_NEAR(right - left + 1, eights.x, 1.0f);
}

TEST(Picture, AnOutlinedTextIsWiderAndTheSameEveryTime) {
  TextStyle style;
  style.size = 48;
  style.outline = 4;
  style.outlineColor = Color::Black();
  style.paint = Paint::Vertical(Color::White(), Color::Hex(0xFFCC00));
  Picture a(160, 80), b(160, 80), plain(160, 80);
  a.DrawText("77", style, {80, 40});
  b.DrawText("77", style, {80, 40});
  TextStyle noOutline = style;
  noOutline.outline = 0;
  plain.DrawText("77", noOutline, {80, 40});
  // Byte for byte equality, so drawing the same text must not depend on anything left by an
  // earlier draw.
  EXPECT_EQ(a.Pixels(), b.Pixels());
  EXPECT_GT(CoveredPixels(a), CoveredPixels(plain) * 1.3);
}

TEST(Picture, BecomesASpriteOfItsSize) {
  Picture picture(256, 64, Color::White());
  Sprite sprite = picture.ToSprite("banner");
  EXPECT_EQ(sprite.name, "banner");
  EXPECT_EQ(sprite.pixelWidth, 256);
  EXPECT_EQ(sprite.pixelHeight, 64);
  ASSERT_TRUE(sprite.texture);
  EXPECT_EQ(sprite.texture->Pixels(), picture.Pixels());
  // At 100 pixels to a unit, 256 pixels are 2.56 units, and the extent is half of that.
  EXPECT_FLOAT_EQ(sprite.BoundsExtents().x, 1.28f);
}

}  // namespace
}  // namespace zorvex
