/*
 * Starts a small scene under a forced platform and checks which objects are left after one physics
 * step. The WebGL component on the title lists two of them for deletion, and the logo serves as
 * the unlisted control.
 */
#include "game/presentation/WebGL.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "support/GameFixture.h"
#include "support/ScopedScene.h"

namespace zorvex::game {
namespace {

// A scene with two listed objects and one that is not listed.
class WebGLTest : public testing::GameFixture {
 protected:
  // The platform override must be in place before this call, as the step run here is where the
  // listed objects go.
  Scene& Open() {
    world.runtime.StartScene("WebGLTest.Scene");
    world.RunSteps(1);
    return *world.runtime.CurrentScene();
  }

  // The name must match the one given to StartScene, which builds the scene through this function.
  testing::ScopedScene scene{"WebGLTest.Scene", [](Scene& s) {
                               Object& banner = s.CreateObject("StoreBanner");
                               Object& quit = s.CreateObject("QuitButton");
                               s.CreateObject("Logo");
                               s.CreateObject("Title").AddComponent<WebGL>().deleteObj = {banner, quit};
                             }};
};

TEST_F(WebGLTest, InABrowserTheListedObjectsGoAndTheOthersStay) {
  Platform::ScopedOverride browser(Platform::Kind::BROWSER);
  Scene& opened = Open();
  EXPECT_EQ(opened.Find("StoreBanner"), nullptr);
  EXPECT_EQ(opened.Find("QuitButton"), nullptr);
  EXPECT_NE(opened.Find("Logo"), nullptr);
}

TEST_F(WebGLTest, OnTheDesktopEveryObjectStays) {
  Platform::ScopedOverride desktop(Platform::Kind::DESKTOP);
  Scene& opened = Open();
  EXPECT_NE(opened.Find("StoreBanner"), nullptr);
  EXPECT_NE(opened.Find("QuitButton"), nullptr);
}

TEST_F(WebGLTest, AListedObjectAlreadyGoneIsPassedOver) {
  Platform::ScopedOverride browser(Platform::Kind::BROWSER);
  // Open is not used here because its step would delete the button before the test could.
  world.runtime.StartScene("WebGLTest.Scene");
  Scene& opened = *world.runtime.CurrentScene();
  opened.Remove(*opened.Find("QuitButton"));
  // Completes the removal, so the component meets a list entry whose object is already gone; the
  // banner must still be deleted.
  opened.FlushRemovals();
  world.RunSteps(1);
  EXPECT_EQ(opened.Find("StoreBanner"), nullptr);
  EXPECT_NE(opened.Find("Logo"), nullptr);
}

}  // namespace
}  // namespace zorvex::game
