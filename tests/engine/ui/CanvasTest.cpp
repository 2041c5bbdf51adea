/*
 * Pins down the mapping between canvas units and window pixels, and the placing and hit-testing of
 * images built on it. Canvas points are measured from the window's centre and screen pixels from
 * its bottom left corner, with y upwards in both. One parameterized test checks scale, visible
 * size and the way back for several window shapes. The PlacedImage tests then put an image under a
 * moved and scaled parent and compare its corners and hits with pixels worked out by hand.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

struct WindowCase {
  int width;
  int height;
  // The smaller of width / 1080 and height / 1920, so that the whole reference area fits: 1000 x
  // 960 gives min(0.926, 0.5) = 0.5.
  float scale;         // pixels per canvas unit
  // The window size divided by the scale, never below 1080 x 1920; the spare room falls on one
  // axis, as in 1000 / 0.5 = 2000 across.
  Vector2 visible;     // canvas units on screen
};

// GoogleTest finds this function by the argument's type and uses it to show the case in its
// output.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class CanvasOnWindows : public ::testing::TestWithParam<WindowCase> {};

TEST_P(CanvasOnWindows, TheReferenceAreaFitsWholeAndCentred) {
  const WindowCase& w = GetParam();
  EXPECT_FLOAT_EQ(Canvas::Scale(w.width, w.height), w.scale);
  Vector2 visible = Canvas::VisibleSize(w.width, w.height);
  EXPECT_NEAR(visible.x, w.visible.x, 0.01f);
  EXPECT_NEAR(visible.y, w.visible.y, 0.01f);
  Vector2 centre = Canvas::ToScreen({0, 0}, w.width, w.height);
  EXPECT_FLOAT_EQ(centre.x, w.width / 2.0f);
  EXPECT_FLOAT_EQ(centre.y, w.height / 2.0f);
  // The reference corners stay on the screen.
  Vector2 topRight = Canvas::ToScreen({540, 960}, w.width, w.height);
  // At 540 x 960 the corner lands right on the window's edge, so the small allowance is for float
  // rounding.
  EXPECT_LE(topRight.x, w.width + 1e-3f);
  EXPECT_LE(topRight.y, w.height + 1e-3f);
  Vector2 back = Canvas::FromScreen(Canvas::ToScreen({-123, 456}, w.width, w.height), w.width, w.height);
  EXPECT_NEAR(back.x, -123.0f, 1e-3f);
  EXPECT_NEAR(back.y, 456.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasOnWindows,
                         ::testing::Values(WindowCase{540, 960, 0.5f, {1080, 1920}},      // the default window
                                           WindowCase{1080, 2400, 1.0f, {1080, 2400}},    // a tall phone
                                           WindowCase{1000, 960, 0.5f, {2000, 1920}},     // wider than portrait
                                           WindowCase{1080, 1080, 0.5625f, {1920, 1920}}  // square
                                           ));

// An image placed through a parent: the parent at (100, 100) scaled twice,
// the image at (50, -25) in it, 80 x 40 units. On the canvas its centre is
// at (200, 50) and it measures 160 x 80.
class PlacedImage : public ::testing::Test {
 protected:
  void SetUp() override {
    Object& panel = world.scene->CreateObject("Panel");
    panel.GetTransform().SetLocalPosition({100, 100, 0});
    panel.GetTransform().SetLocalScale({2, 2, 1});
    Object& object = world.scene->CreateObject("Badge", &panel);
    object.GetTransform().SetLocalPosition({50, -25, 0});
    image = &object.AddComponent<Image>(nullptr, Vector2{80, 40});
  }
  testing::TestRuntime world;
  Image* image = nullptr;
};

TEST_F(PlacedImage, CornersFollowTheParentAndTheWindowScale) {
  struct Case {
    int width, height;
    // Around the centre (200, 50), 160 x 80 units span x 120..280 and y 10..90 on the canvas; the
    // cases scale these and add the window's centre.
    Vector2 bottomLeft, topRight;
  };
  // 540 x 960: half scale, centre (270, 480). 1080 x 1080: scale 0.5625, centre (540, 540).
  const Case cases[] = {{540, 960, {270 + 0.5f * 120, 480 + 0.5f * 10}, {270 + 0.5f * 280, 480 + 0.5f * 90}},
                        {1080, 1080, {540 + 0.5625f * 120, 540 + 0.5625f * 10}, {540 + 0.5625f * 280, 540 + 0.5625f * 90}}};
  for (const Case& c : cases) {
    // Corners run anticlockwise from the bottom left: 1 is bottom right and 2 is top right.
    auto corners = image->ScreenCorners(c.width, c.height);
    EXPECT_NEAR(corners[0].x, c.bottomLeft.x, 1e-3f) << c.width;
    EXPECT_NEAR(corners[0].y, c.bottomLeft.y, 1e-3f) << c.width;
    EXPECT_NEAR(corners[2].x, c.topRight.x, 1e-3f) << c.width;
    EXPECT_NEAR(corners[2].y, c.topRight.y, 1e-3f) << c.width;
    EXPECT_NEAR(corners[1].x, c.topRight.x, 1e-3f);
    EXPECT_NEAR(corners[1].y, c.bottomLeft.y, 1e-3f);
  }
}

TEST_F(PlacedImage, ContainsExactlyItsRectangle) {
  // 540 x 960: the rectangle spans x 330..410 and y 485..525 in pixels.
  EXPECT_TRUE(image->ContainsScreenPoint({370, 505}, 540, 960));
  // One pixel inside the bottom left corner; the next two points lie one pixel left of the
  // rectangle and two above it.
  EXPECT_TRUE(image->ContainsScreenPoint({331, 486}, 540, 960));
  EXPECT_FALSE(image->ContainsScreenPoint({329, 505}, 540, 960));
  EXPECT_FALSE(image->ContainsScreenPoint({370, 527}, 540, 960));
  // The top right corner in the image's own units: (410 - 270) / 0.5 = 280 on the canvas, 80 from
  // the centre, and 40 once the parent's scale of 2 is divided out.
  Vector2 local = image->ScreenToLocal({410, 525}, 540, 960);
  EXPECT_NEAR(local.x, 40.0f, 1e-3f);
  EXPECT_NEAR(local.y, 20.0f, 1e-3f);
}

TEST_F(PlacedImage, ARotatedImageIsHitInItsOwnFrame) {
  // Turned a quarter about z, the 160 x 80 rectangle stands 80 wide and 160 tall.
  image->GetTransform().SetLocalEulerAngles({0, 0, 90});
  Vector2 centre = Canvas::ToScreen({200, 50}, 540, 960);
  // 70 canvas units up is within the turned half height of 80, while 70 sideways is beyond the
  // half width of 40. An unturned rectangle would answer the other way round both times.
  EXPECT_TRUE(image->ContainsScreenPoint(centre + Vector2{0, 70 * 0.5f}, 540, 960));
  EXPECT_FALSE(image->ContainsScreenPoint(centre + Vector2{70 * 0.5f, 0}, 540, 960));
}

TEST(ImageNativeSize, IsTheSpritesPixelSize) {
  testing::TestRuntime world;
  Sprite sprite;
  sprite.pixelWidth = 256;
  sprite.pixelHeight = 64;
  Image& image = world.scene->CreateObject("I").AddComponent<Image>();
  image.sprite = &sprite;
  image.SetNativeSize();
  EXPECT_EQ(image.size, (Vector2{256, 64}));
  // The native size counts pixels, while the bounds count 100 pixels to a unit: 256 pixels are
  // 2.56 units, and the extents are half of that.
  EXPECT_FLOAT_EQ(sprite.BoundsExtents().x * 2.0f, 2.56f);
}

}  // namespace
}  // namespace zorvex
