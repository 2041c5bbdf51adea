/*
 * Runs the platform's share of a frame in a fixed order: input is gathered, adjusted by the hook,
 * latched and then routed, so the scene's controls are given the frame's latched state; drawing
 * precedes presenting.
 */
#include "engine/services/PlatformServices.h"

#include "engine/platform/Keyboard.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/services/Window.h"

namespace zorvex {

void PlatformServices::ProcessEvents(Runtime& runtime) {
  if (window_) window_->PumpEvents(runtime);
  if (hook_) hook_->BeforeLatch(runtime);
  Pointer::LatchFrame();
  Keyboard::LatchFrame();
  if (hook_) hook_->AfterLatch(runtime);
  if (Scene* scene = runtime.CurrentScene()) router_.Route(*scene, Screen::Width(), Screen::Height());
}

void PlatformServices::Render(Scene& scene) {
  renderer_.Draw(scene, Screen::Width(), Screen::Height());
  if (window_) window_->Present();
}

}  // namespace zorvex
