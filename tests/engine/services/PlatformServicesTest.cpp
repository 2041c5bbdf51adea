#include "engine/services/PlatformServices.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

}  // namespace
}  // namespace zorvex
