// Labels over world points: where a point shows on the canvas through a
// camera, and whether it is on the screen at all.

#include "engine/ui/WorldLabel.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Object.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

struct LabelCase {
  const char* name;
  Vector3 world;
  // What PlaceOver should return; false covers points past the edges as well as points behind the
  // camera.
  bool onScreen;
};

void PrintTo(const LabelCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class WorldLabel : public ::testing::TestWithParam<LabelCase> {
 protected:
  WorldLabel() {
    Screen::SetSize(540, 960);
    camera = &world.scene->CreateObject("Camera").AddComponent<Camera>();  // at the origin, looking along +z
    label = &world.scene->CreateObject("Label");
    // A depth that differs from the z of every case's point, so a label that took its depth from
    // the point would be noticed.
    label->GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
  }
  ~WorldLabel() override { Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT); }

  testing::TestRuntime world;
  Camera* camera = nullptr;
  Object* label = nullptr;
};

TEST_P(WorldLabel, StandsWhereItsPointShowsAndSaysWhetherThatIsOnTheScreen) {
  const LabelCase& c = GetParam();
  // The label is moved even when the answer is false, since the position checks below run for the
  // off-screen cases too.
  EXPECT_EQ(PlaceOver(label->GetTransform(), *camera, c.world), c.onScreen);
  // This ties PlaceOver to CanvasPointOf but says nothing of where that point should be; the
  // separate test at the end checks one known place.
  const Vector2 expected = CanvasPointOf(*camera, c.world);
  EXPECT_FLOAT_EQ(label->GetTransform().Position().x, expected.x);
  EXPECT_FLOAT_EQ(label->GetTransform().Position().y, expected.y);
  EXPECT_EQ(label->GetTransform().Position().z, 3.0f) << "its depth on the canvas is its own";
}

// At a distance of 10 a height of 5 is on the screen and 8 is not, so the top edge lies between
// them. The last point is on the camera's axis like the first, and just its being behind rules it
// out.
INSTANTIATE_TEST_SUITE_P(
    Points, WorldLabel,
    ::testing::Values(LabelCase{"straight ahead", {0.0f, 0.0f, 10.0f}, true},
                      LabelCase{"ahead and up", {0.0f, 5.0f, 10.0f}, true},
                      LabelCase{"off the screen's side", {20.0f, 0.0f, 10.0f}, false},
                      LabelCase{"over the screen's top", {0.0f, 8.0f, 10.0f}, false},
                      LabelCase{"behind the camera", {0.0f, 0.0f, -10.0f}, false}));

TEST(WorldLabelPoint, AheadOfTheCameraIsTheCanvasCentre) {
  Screen::SetSize(540, 960);
  testing::TestRuntime world;
  Camera& camera = world.scene->CreateObject("Camera").AddComponent<Camera>();
  // A point on the camera's axis shows at the centre whatever its distance or the field of view,
  // so (0, 0) needs no further numbers.
  const Vector2 at = CanvasPointOf(camera, {0.0f, 0.0f, 10.0f});
  EXPECT_NEAR(at.x, 0.0f, 1e-3f);
  EXPECT_NEAR(at.y, 0.0f, 1e-3f);
  Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
}

}  // namespace
}  // namespace zorvex
