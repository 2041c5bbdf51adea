/*
 * Checks that a child standing at the canvas edge is moved out to the window's edge when more than
 * the reference width is visible, without being stretched.
 */
#include "engine/ui/SpreadToScreenEdges.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

struct ScreenCase {
  const char* name;
  int width, height;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class SpreadToScreenEdgesTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  // Place and VisibleSize are given no size here, so the case's size is set on Screen and the
  // default put back for later tests.
  SpreadToScreenEdgesTest() { Screen::SetSize(GetParam().width, GetParam().height); }
  ~SpreadToScreenEdgesTest() override { Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT); }
  testing::TestRuntime world;
  // Bound to the world's scene, so it has to be declared after the world.
  Scene& scene = *world.scene;
};

TEST_P(SpreadToScreenEdgesTest, PutsWhatStandsAtTheCanvasEdgeAtTheScreensEdgeAndKeepsItsSize) {
  Object& bar = scene.CreateObject("Bar");
  Object& banner = scene.CreateObject("Banner", &bar);
  banner.GetTransform().SetLocalPosition({Canvas::REFERENCE_WIDTH * 0.5f, 0.0f, 0.0f});
  bar.AddComponent<SpreadToScreenEdges>().Place();

  const float visibleHalf = Canvas::VisibleSize().x * 0.5f;
  // At 1920 x 1080 the scale is 0.5625 and half the view is about 1707 units, so the child moves
  // there from 540. At 480 x 1000 just 1080 units show and it stays at 540.
  const float expectedX = visibleHalf > Canvas::REFERENCE_WIDTH * 0.5f ? visibleHalf : Canvas::REFERENCE_WIDTH * 0.5f;
  EXPECT_NEAR(banner.GetTransform().Position().x, expectedX, 0.01f);
  // Widening the bar by scaling it would also widen its child, so the scale gathered through the
  // parents must come out as 1.
  EXPECT_NEAR(banner.GetTransform().LossyScale().x, 1.0f, 1e-5f) << "the picture keeps its size";
}

INSTANTIATE_TEST_SUITE_P(Screens, SpreadToScreenEdgesTest,
                         ::testing::Values(ScreenCase{"portrait as designed", 540, 960},
                                           ScreenCase{"narrower than designed", 480, 1000},
                                           ScreenCase{"wide window", 1920, 1080},
                                           ScreenCase{"square", 800, 800}));

}  // namespace
}  // namespace zorvex
