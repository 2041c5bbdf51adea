// Framing a camera's views for the screen's shape: every point of the view
// inside the part of the screen that the strips leave clear, centred there,
// with as narrow a field as that allows; and the controls held to the safe
// area's corners.

#include "engine/ui/CameraFraming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <ostream>

#include "engine/core/Object.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeAreaAnchor.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

const Vector3 EYE{0.0f, 17.37f, 31.18f};
const Vector3 LOOKING_DOWN_THE_TABLE{34.765f, 180.0f, 0.0f};

// A table 13 wide from z 7 to 15 and a board high over its back.
CameraFraming::View TableView() {
  return {"table",
          EYE,
          LOOKING_DOWN_THE_TABLE,
          {{6.6f, 0.0f, 7.2f}, {-6.6f, 0.0f, 7.2f}, {6.6f, 0.0f, 15.0f}, {-6.6f, 0.0f, 15.0f}, {0.0f, 12.3f, 6.8f}},
          {0.0f, 190.0f, 0.0f, 720.0f},
          {440.0f, 50.0f, 440.0f, 720.0f},
          {},
          {}};
}

struct ScreenCase {
  const char* name;
  int width, height;
  ScreenInsets insets;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class CameraFramingOnScreens : public ::testing::TestWithParam<ScreenCase> {
 protected:
  CameraFramingOnScreens() {
    Screen::SetSize(GetParam().width, GetParam().height);
    Screen::SetSafeInsets(GetParam().insets);
    Object& eye = world.scene->CreateObject("Main Camera");
    eye.GetTransform().SetPosition(EYE);
    eye.GetTransform().SetEulerAngles(LOOKING_DOWN_THE_TABLE);
    camera = &eye.AddComponent<Camera>();
    framing = &eye.AddComponent<CameraFraming>();
    framing->fieldOfView = 20.0f;  // narrower than any of these screens allows
    framing->views = {TableView()};
  }
  ~CameraFramingOnScreens() override {
    Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    Screen::SetSafeInsets({});
  }

  testing::TestRuntime world;
  Camera* camera = nullptr;
  CameraFraming* framing = nullptr;
};

TEST_P(CameraFramingOnScreens, ShowsEveryPointInTheClearPartCentredAndAsCloseAsItFits) {
  framing->Frame();
  const ScreenCase& c = GetParam();
  const CameraFraming::View view = TableView();
  const CameraFraming::Strips& strips = c.width > c.height ? view.landscape : view.portrait;
  const float scale = Canvas::Scale(c.width, c.height);
  const ScreenRect safe = Screen::SafeArea(c.width, c.height);
  // The clear part, with y from the bottom as screen points have it.
  const float left = safe.x + strips.left * scale, right = safe.Right() - strips.right * scale;
  const float bottom = static_cast<float>(c.height) - safe.Bottom() + strips.bottom * scale;
  const float top = static_cast<float>(c.height) - safe.y - strips.top * scale;
  float lowest = 1e9f, highest = -1e9f, leftmost = 1e9f, rightmost = -1e9f;
  for (Vector3 point : view.points) {
    const Vector3 at = camera->WorldToScreenPoint(point, c.width, c.height);
    lowest = std::min(lowest, at.y);
    highest = std::max(highest, at.y);
    leftmost = std::min(leftmost, at.x);
    rightmost = std::max(rightmost, at.x);
  }
  const float slack = 0.5f;  // pixels
  EXPECT_GE(leftmost, left - slack);
  EXPECT_LE(rightmost, right + slack);
  EXPECT_GE(lowest, bottom - slack);
  EXPECT_LE(highest, top + slack);
  // Tight along one axis, centred along both.
  const bool fillsAcross = rightmost - leftmost >= right - left - 1.0f;
  const bool fillsUpDown = highest - lowest >= top - bottom - 1.0f;
  EXPECT_TRUE(fillsAcross || fillsUpDown) << "the field of view could be narrower";
  EXPECT_NEAR((leftmost + rightmost) * 0.5f, (left + right) * 0.5f, 1.0f);
  EXPECT_NEAR((lowest + highest) * 0.5f, (bottom + top) * 0.5f, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraFramingOnScreens,
    ::testing::Values(ScreenCase{"phone 540x960", 540, 960, {}}, ScreenCase{"tall phone with a notch", 1080, 2340, {0, 96, 0, 48}},
                      ScreenCase{"tablet", 1536, 2048, {}}, ScreenCase{"desktop", 1920, 1080, {}},
                      ScreenCase{"landscape phone with a notch", 2340, 1080, {96, 0, 96, 40}}));

TEST(CameraFraming, NeverGoesNarrowerThanItsLeastFieldOfView) {
  testing::TestRuntime world;
  Screen::SetSize(1920, 1080);
  Object& eye = world.scene->CreateObject("Main Camera");
  eye.GetTransform().SetPosition(EYE);
  Camera& camera = eye.AddComponent<Camera>();
  CameraFraming& framing = eye.AddComponent<CameraFraming>();
  framing.fieldOfView = 50.0f;
  // A speck far ahead would need almost no field at all.
  framing.views = {{"speck", EYE, {}, {EYE + Vector3{0.0f, 0.0f, 100.0f}}, {}, {}, {}, {}}};
  framing.Frame();
  EXPECT_FLOAT_EQ(camera.fieldOfView, 50.0f);
  Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
}

// Between two views, the framing is the nearer one's, blended toward the
// other's by how far the camera has come; the nearest view names the layout.
TEST(CameraFraming, BlendsBetweenTheTwoNearestViewsAsTheCameraGlides) {
  testing::TestRuntime world;
  Screen::SetSize(540, 960);
  Object& eye = world.scene->CreateObject("Main Camera");
  Camera& camera = eye.AddComponent<Camera>();
  CameraFraming& framing = eye.AddComponent<CameraFraming>();
  framing.fieldOfView = 10.0f;
  const Vector3 a{0.0f, 0.0f, 0.0f}, b{10.0f, 0.0f, 0.0f};
  // From its own place, each sees a square ahead; b's is twice as wide.
  framing.views = {{"a", a, {}, {a + Vector3{1, 1, 10}, a + Vector3{-1, -1, 10}}, {}, {}, {}, {}},
                   {"b", b, {}, {b + Vector3{2, 2, 10}, b + Vector3{-2, -2, 10}}, {}, {}, {}, {}}};
  const float atA = framing.FramingFor(framing.views[0], 540, 960).fieldOfView;
  const float atB = framing.FramingFor(framing.views[1], 540, 960).fieldOfView;
  ASSERT_LT(atA, atB);
  eye.GetTransform().SetPosition(a);
  framing.Frame();
  EXPECT_FLOAT_EQ(camera.fieldOfView, atA);
  EXPECT_EQ(framing.NearestView(), "a");
  eye.GetTransform().SetPosition({7.5f, 0.0f, 0.0f});
  framing.Frame();
  EXPECT_NEAR(camera.fieldOfView, atB + (atA - atB) * 0.25f, 1e-3f);
  EXPECT_EQ(framing.NearestView(), "b");
  Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
}

// What play puts in a view (a ball far to one side) is eased into the
// framing on the game's clock, chased while it moves, and eased out again.
TEST(CameraFraming, EasesIntoAndOutOfFollowingWhatPlayPutsInTheView) {
  testing::TestRuntime world;
  Screen::SetSize(1080, 2340);
  Object& eye = world.scene->CreateObject("Main Camera");
  eye.GetTransform().SetPosition(EYE);
  eye.GetTransform().SetEulerAngles(LOOKING_DOWN_THE_TABLE);
  Camera& camera = eye.AddComponent<Camera>();
  CameraFraming& framing = eye.AddComponent<CameraFraming>();
  framing.fieldOfView = 30.0f;
  framing.followSeconds = 0.5f;
  CameraFraming::Followed ball;
  CameraFraming::View view = TableView();
  view.followed = [&ball] { return ball; };
  framing.views = {view};
  const CameraFraming::Framing own = framing.FramingFor(view, 1080, 2340);
  world.RunFrames(3);
  EXPECT_FLOAT_EQ(camera.fieldOfView, own.fieldOfView);

  ball.points = {{-11.0f, 0.5f, 9.0f}};
  const CameraFraming::Framing following = framing.FramingFor(view, 1080, 2340, ball);
  ASSERT_GT(following.fieldOfView, own.fieldOfView + 1.0f);  // the ball lies outside the table's own framing
  world.RunFrames(2);
  const float early = camera.fieldOfView;
  EXPECT_GT(early, own.fieldOfView);
  EXPECT_LT(early - own.fieldOfView, (following.fieldOfView - own.fieldOfView) * 0.25f);  // no jump
  world.RunFrames(40);
  EXPECT_FLOAT_EQ(framing.Following(), 1.0f);
  EXPECT_NEAR(camera.fieldOfView, following.fieldOfView, 1e-3f);
  EXPECT_NEAR(camera.lensShift.x, following.lensShift.x, 1e-4f);

  ball.points.clear();
  world.RunFrames(2);
  EXPECT_GT(camera.fieldOfView, own.fieldOfView + 1.0f);  // still easing out
  world.RunFrames(40);
  EXPECT_FLOAT_EQ(framing.Following(), 0.0f);
  EXPECT_FLOAT_EQ(camera.fieldOfView, own.fieldOfView);
  EXPECT_FLOAT_EQ(camera.lensShift.x, own.lensShift.x);
  Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
}

// Points all over a ball's surface, for what it covers on the screen
// found without the framing's own geometry.
std::vector<Vector3> SurfaceOf(const CameraFraming::Ball& ball) {
  std::vector<Vector3> points;
  constexpr int ROUND = 72, DOWN = 36;
  for (int i = 0; i <= DOWN; ++i) {
    const float latitude = PI * (static_cast<float>(i) / DOWN - 0.5f);
    for (int j = 0; j < ROUND; ++j) {
      const float longitude = 2.0f * PI * static_cast<float>(j) / ROUND;
      points.push_back(ball.centre + Vector3{std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                                             std::cos(latitude) * std::sin(longitude)} *
                                         ball.radius);
    }
  }
  return points;
}

// A ball far off the sight line shows wider than the points about its
// centre: the framing keeps all of it in the clear part, and no more.
TEST(CameraFraming, ShowsAFollowedBallWholeFarOffTheSightLine) {
  testing::TestRuntime world;
  const int width = 1080, height = 2340;
  Screen::SetSize(width, height);
  Object& eye = world.scene->CreateObject("Main Camera");
  eye.GetTransform().SetPosition(EYE);
  eye.GetTransform().SetEulerAngles(LOOKING_DOWN_THE_TABLE);
  Camera& camera = eye.AddComponent<Camera>();
  CameraFraming& framing = eye.AddComponent<CameraFraming>();
  framing.fieldOfView = 20.0f;
  CameraFraming::View view = TableView();
  view.portrait = {};  // the clear part is the whole screen
  framing.views = {view};
  CameraFraming::Followed followed;
  followed.balls = {{{-14.0f, 10.0f, 8.0f}, 1.2f, {}}};
  const CameraFraming::Framing framed = framing.FramingFor(view, width, height, followed);
  camera.fieldOfView = framed.fieldOfView;
  camera.lensShift = framed.lensShift;
  float leftmost = 1e9f, rightmost = -1e9f, lowest = 1e9f, highest = -1e9f;
  for (Vector3 point : SurfaceOf(followed.balls[0])) {
    const Vector3 at = camera.WorldToScreenPoint(point, width, height);
    leftmost = std::min(leftmost, at.x);
    rightmost = std::max(rightmost, at.x);
    lowest = std::min(lowest, at.y);
    highest = std::max(highest, at.y);
  }
  const float slack = 0.5f;  // pixels
  EXPECT_GE(leftmost, -slack);
  EXPECT_LE(rightmost, width + slack);
  EXPECT_GE(lowest, -slack);
  EXPECT_LE(highest, height + slack);
  // The ball sets one edge of the framing, and fits it tight.
  const float nearestEdge = std::min({leftmost, width - rightmost, lowest, height - highest});
  EXPECT_LT(nearestEdge, 2.0f);
  Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
}

struct AnchorCase {
  const char* name;
  int width, height;
  ScreenInsets insets;
  Vector2 expected;  // canvas units
};

void PrintTo(const AnchorCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SafeAreaAnchorOnScreens : public ::testing::TestWithParam<AnchorCase> {
 protected:
  ~SafeAreaAnchorOnScreens() override {
    Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    Screen::SetSafeInsets({});
  }
};

// The menu button's placements: 80 units in from the top right corner and 90
// down in portrait; from the top left in landscape, to tell the two apart.
TEST_P(SafeAreaAnchorOnScreens, HoldsTheControlToItsCornerOfTheSafeArea) {
  const AnchorCase& c = GetParam();
  Screen::SetSize(c.width, c.height);
  Screen::SetSafeInsets(c.insets);
  testing::TestRuntime world;
  Object& button = world.scene->CreateObject("button");
  SafeAreaAnchor& anchor = button.AddComponent<SafeAreaAnchor>(SafeAreaAnchor::Placement{{1.0f, 1.0f}, {-80.0f, -90.0f}},
                                                               SafeAreaAnchor::Placement{{0.0f, 1.0f}, {80.0f, -90.0f}});
  anchor.Place();
  EXPECT_NEAR(button.GetTransform().LocalPosition().x, c.expected.x, 0.01f);
  EXPECT_NEAR(button.GetTransform().LocalPosition().y, c.expected.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaAnchorOnScreens,
    ::testing::Values(
        // The reference canvas, one unit a pixel at 1080 x 1920.
        AnchorCase{"reference portrait", 1080, 1920, {}, {540.0f - 80.0f, 960.0f - 90.0f}},
        // A taller screen shows more canvas above: the corner moves up with it.
        AnchorCase{"tall phone", 1080, 2340, {}, {460.0f, 1170.0f - 90.0f}},
        // A 96-pixel notch pushes the corner 96 units down (one unit a pixel).
        AnchorCase{"tall phone with a notch", 1080, 2340, {0, 96, 0, 48}, {460.0f, 1170.0f - 96.0f - 90.0f}},
        // 1920 x 1080 shows 3413 x 1920 units: the landscape placement, from the top left.
        AnchorCase{"desktop", 1920, 1080, {}, {-1706.667f + 80.0f, 960.0f - 90.0f}}));

}  // namespace
}  // namespace zorvex
