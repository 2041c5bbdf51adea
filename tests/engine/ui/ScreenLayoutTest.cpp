// The frame's layout: where the screen images and the world outlines that
// name themselves as parts stand, in pixels from the screen's top-left.

#include "engine/ui/ScreenLayout.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

// Puts images and world outlines into a small scene, has MeasureLayout turn them into named pixel
// rectangles, and compares these with figures worked out by hand. Screen images need only a canvas
// position and a size, while world outlines go through the fixture's camera. The safe-area cases
// use no scene and ask Screen directly. The insets are shared by the whole process, so both
// fixtures clear them in their destructors, which run even after a failed assertion.
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;  // the reference canvas, one pixel a unit

// The pointer leads into layout.parts, so the layout must outlive it. Null means no part has
// exactly this name.
const PlacedPart* Find(const FrameLayout& layout, const std::string& name) {
  for (const PlacedPart& part : layout.parts)
    if (part.name == name) return &part;
  return nullptr;
}

class ScreenLayout : public ::testing::Test {
 protected:
  ScreenLayout() {
    Object& eye = world.scene->CreateObject("Camera");  // at the origin, looking along +z
    camera = &eye.AddComponent<Camera>();
    // Half of 90 degrees has a tangent of 1, so at distance d the view is 2d high: 20 units at 10
    // ahead.
    camera->fieldOfView = 90.0f;
  }
  ~ScreenLayout() override { Screen::SetSafeInsets({}); }

  Object& Control(const char* name, Vector2 at, Vector2 size) {
    Object& object = world.scene->CreateObject(name);
    object.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    object.AddComponent<Image>(nullptr, size);
    object.AddComponent<LayoutPart>(name, LayoutPart::Kind::HUD);
    return object;
  }

  testing::TestRuntime world;
  Camera* camera = nullptr;
};

TEST_F(ScreenLayout, CountsAControlFromTheScreensTopLeftCorner) {
  // 100 units right of the centre and 800 up: near the top edge.
  Control("counter", {100.0f, 800.0f}, {200.0f, 100.0f});
  const FrameLayout layout = MeasureLayout(*world.scene, WIDTH, HEIGHT);
  const PlacedPart* counter = Find(layout, "counter");
  ASSERT_NE(counter, nullptr);
  // The centre lands at x 640, and half the width back from it gives 540. Canvas y grows upwards
  // but pixel y downwards, so the height is subtracted: 960 - 800 - 50 = 110.
  EXPECT_FLOAT_EQ(counter->rect.x, 540.0f + 100.0f - 100.0f);
  EXPECT_FLOAT_EQ(counter->rect.y, 960.0f - 800.0f - 50.0f);
  EXPECT_FLOAT_EQ(counter->rect.width, 200.0f);
  EXPECT_FLOAT_EQ(counter->rect.height, 100.0f);
  EXPECT_EQ(layout.width, WIDTH);
  EXPECT_EQ(layout.height, HEIGHT);
}

TEST_F(ScreenLayout, LeavesOutWhatIsNotOnTheScreen) {
  Control("shown", {0.0f, 0.0f}, {100.0f, 100.0f});
  Control("disabled image", {0.0f, 0.0f}, {100.0f, 100.0f}).GetComponent<Image>()->SetEnabled(false);
  Control("inactive", {0.0f, 0.0f}, {100.0f, 100.0f}).SetActive(false);
  // Its left edge falls at 540 + 3000 - 50 = 3490, far beyond the 1080 pixels of the screen.
  Control("parked past the edge", {3000.0f, 0.0f}, {100.0f, 100.0f});
  Object& behind = world.scene->CreateObject("behind the camera");
  behind.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
  behind.AddComponent<LayoutPart>("behind the camera", LayoutPart::Kind::FIELD,
                                  LayoutPart::BoxCorners({}, {1.0f, 1.0f, 1.0f}));
  const FrameLayout layout = MeasureLayout(*world.scene, WIDTH, HEIGHT);
  // Stops the test here on a wrong count, since parts[0] may not exist.
  ASSERT_EQ(layout.parts.size(), 1u);
  EXPECT_EQ(layout.parts[0].name, "shown");
}

TEST_F(ScreenLayout, BoxesAWorldOutlineAsTheCameraSeesIt) {
  // A square 2 wide, 10 ahead, with a 90-degree view: a fifth of the screen's height.
  Object& field = world.scene->CreateObject("field");
  field.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
  // No depth, so all corners are 10 from the camera's plane and share one scale.
  field.AddComponent<LayoutPart>("field", LayoutPart::Kind::FIELD, LayoutPart::BoxCorners({}, {2.0f, 2.0f, 0.0f}));
  const FrameLayout layout = MeasureLayout(*world.scene, WIDTH, HEIGHT);
  const PlacedPart* seen = Find(layout, "field");
  ASSERT_NE(seen, nullptr);
  // 2 of the 20 units in view make a tenth of 1920, which is 192 pixels.
  EXPECT_NEAR(seen->rect.height, HEIGHT * 0.1f, 0.01f);
  EXPECT_NEAR(seen->rect.width, HEIGHT * 0.1f, 0.01f);  // square pixels
  EXPECT_NEAR(seen->rect.x + seen->rect.width * 0.5f, WIDTH * 0.5f, 0.01f);
  EXPECT_NEAR(seen->rect.y + seen->rect.height * 0.5f, HEIGHT * 0.5f, 0.01f);
}

TEST_F(ScreenLayout, NumbersPartsThatShareANameInTheirOrder) {
  Control("pocket", {-200.0f, 0.0f}, {100.0f, 100.0f});
  Control("pocket", {200.0f, 0.0f}, {100.0f, 100.0f});
  Control("counter", {0.0f, 500.0f}, {100.0f, 100.0f});
  const FrameLayout layout = MeasureLayout(*world.scene, WIDTH, HEIGHT);
  ASSERT_EQ(layout.parts.size(), 3u);
  EXPECT_EQ(layout.parts[0].name, "pocket 1");
  // Ties the numbers to the pockets: the first one made starts at x 290, the second at 690.
  EXPECT_LT(layout.parts[0].rect.x, layout.parts[1].rect.x);
  EXPECT_EQ(layout.parts[1].name, "pocket 2");
  EXPECT_EQ(layout.parts[2].name, "counter");
}

struct SafeCase {
  const char* name;
  // Given as left, top, right, bottom: {0, 88, 0, 34} moves the top down to 88 and leaves 2000 -
  // 88 - 34 = 1878 of height.
  ScreenInsets insets;
  ScreenRect expected;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside SafeCase.
void PrintTo(const SafeCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SafeArea : public ::testing::TestWithParam<SafeCase> {
 protected:
  ~SafeArea() override { Screen::SetSafeInsets({}); }
};

// The last case leaves 1000 - 800 - 800 = -600 of width, which must come out as 0 while x stays at
// 800.
TEST_P(SafeArea, IsTheScreenLessItsInsetsAndNeverLessThanEmpty) {
  Screen::SetSafeInsets(GetParam().insets);
  const ScreenRect safe = Screen::SafeArea(1000, 2000);
  EXPECT_EQ(safe.x, GetParam().expected.x);
  EXPECT_EQ(safe.y, GetParam().expected.y);
  EXPECT_EQ(safe.width, GetParam().expected.width);
  EXPECT_EQ(safe.height, GetParam().expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Insets, SafeArea,
    ::testing::Values(SafeCase{"a desktop window", {}, {0, 0, 1000, 2000}},
                      SafeCase{"a notch and a home bar", {0, 88, 0, 34}, {0, 88, 1000, 1878}},
                      SafeCase{"landscape with the notch left", {120, 0, 40, 20}, {120, 0, 840, 1980}},
                      SafeCase{"insets wider than the screen", {800, 0, 800, 0}, {800, 0, 0, 2000}}));

}  // namespace
}  // namespace zorvex
