#include "engine/services/PlatformServices.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Object.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeAreaAnchor.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

// Taps a button through whole frames, as a headless run with a scripted
// pointer does: the press is latched and routed at the start of the frame,
// so the tap is heard before that frame's updates.
class TapCounter : public Component {
 public:
  int tapsSeenInUpdate = 0;
  int taps = 0;
  void Update() override { tapsSeenInUpdate = taps; }
};

TEST(PlatformServices, RoutesThePointerEachFrameAndDrawsEachFrame) {
  Pointer::Reset();
  Screen::SetSize(540, 960);
  testing::TestRuntime world;
  NullRenderer renderer;
  PlatformServices services(renderer);
  world.runtime.SetFrameServices(&services);

  Object& object = world.scene->CreateObject("Button");
  object.AddComponent<Image>(nullptr, Vector2{200, 200});
  TapCounter& counter = object.AddComponent<TapCounter>();
  object.AddComponent<Button>().AddListener([&counter] { ++counter.taps; });

  Pointer::Press({270, 480});
  world.RunFrames(1);
  EXPECT_TRUE(Pointer::WentDown());
  Pointer::Release({270, 480});
  world.RunFrames(1);
  EXPECT_EQ(counter.taps, 1);
  EXPECT_EQ(counter.tapsSeenInUpdate, 1);
  EXPECT_EQ(renderer.FramesAskedFor(), 2);
  world.runtime.SetFrameServices(nullptr);
  Pointer::Reset();
}

// The screen changing between two frames: the window resized or turned, or
// the browser reporting a notch. The press comes in the same frame's events.
struct ScreenChange {
  const char* name;
  int width, height;
  ScreenInsets insets;
};

void PrintTo(const ScreenChange& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class PressAfterTheScreenChanged : public ::testing::TestWithParam<ScreenChange> {
 protected:
  ~PressAfterTheScreenChanged() override {
    world.runtime.SetFrameServices(nullptr);
    Pointer::Reset();
    Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    Screen::SetSafeInsets({});
  }
  testing::TestRuntime world;
};

TEST_P(PressAfterTheScreenChanged, ReachesTheControlWhereTheNewScreenShowsIt) {
  Pointer::Reset();
  Screen::SetSize(540, 960);
  Screen::SetSafeInsets({});
  NullRenderer renderer;
  PlatformServices services(renderer);
  world.runtime.SetFrameServices(&services);

  // A menu button held to the safe area's top right corner, 100 canvas units in.
  Object& object = world.scene->CreateObject("MenuButton");
  object.AddComponent<Image>(nullptr, Vector2{120, 120});
  const SafeAreaAnchor::Placement corner{{1.0f, 1.0f}, {-100.0f, -100.0f}};
  object.AddComponent<SafeAreaAnchor>(corner, corner).Place();
  int taps = 0;
  object.AddComponent<Button>().AddListener([&taps] { ++taps; });
  world.RunFrames(1);

  const ScreenChange& c = GetParam();
  Screen::SetSize(c.width, c.height);
  Screen::SetSafeInsets(c.insets);
  // The button's centre on the new screen, in screen points (y up).
  const ScreenRect safe = Screen::SafeArea(c.width, c.height);
  const float scale = Canvas::Scale(c.width, c.height);
  const Vector2 centre{safe.Right() - 100.0f * scale, static_cast<float>(c.height) - safe.y - 100.0f * scale};
  Pointer::Press(centre);
  world.RunFrames(1);
  Pointer::Release(centre);
  world.RunFrames(1);
  EXPECT_EQ(taps, 1) << "a press at (" << centre.x << ", " << centre.y << ") missed the button";
}

INSTANTIATE_TEST_SUITE_P(Screens, PressAfterTheScreenChanged,
                         ::testing::Values(ScreenChange{"window turned to landscape", 960, 540, {}},
                                           ScreenChange{"window made wider", 900, 960, {}},
                                           ScreenChange{"notch reported at the top right", 540, 960, {0, 90, 60, 0}}));

}  // namespace
}  // namespace zorvex
