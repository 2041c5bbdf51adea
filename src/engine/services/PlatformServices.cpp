/*
 * Runs a frame's input in a fixed order, window events, hook, latch, hook, then routing, and later
 * draws the scene and presents it.
 */
#include "engine/services/PlatformServices.h"

#include "engine/platform/Keyboard.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/services/Window.h"
#include "engine/ui/ScreenPlaced.h"

namespace zorvex {

void PlatformServices::ProcessEvents(Runtime& runtime) {
  if (window_) window_->PumpEvents(runtime);
  if (hook_) hook_->BeforeLatch(runtime);
  Pointer::LatchFrame();
  Keyboard::LatchFrame();
  if (hook_) hook_->AfterLatch(runtime);
  Scene* scene = runtime.CurrentScene();
  // Leaving here keeps routedFor_ as it was, so a resize without a scene is still noticed once
  // there is one.
  if (!scene) return;
  const ScreenShape now{Screen::Width(), Screen::Height(), Screen::SafeInsets()};
  if (!(now == routedFor_)) PlaceForScreen(*scene);
  routedFor_ = now;
  router_.Route(*scene, now.width, now.height);
}

void PlatformServices::Render(Scene& scene) {
  renderer_.Draw(scene, Screen::Width(), Screen::Height());
  if (window_) window_->Present();
}

}  // namespace zorvex
