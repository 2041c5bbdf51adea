#pragma once
// The platform's part of every frame (see Runtime.h): first the window's
// events (when there is a window), then the pointer latched for the frame
// and routed to the scene's controls; later, the scene drawn by the renderer
// and shown in the window. Where the screen's size or safe area changed
// since the last frame's routing, the scene is placed for the new screen
// (ScreenPlaced.h) before the presses are routed, so a press lands on the
// control where the player sees it on the resized screen.
//
// Headless runs and tests use it without a window and with the null
// renderer: the pointer is then fed by the test or the autoplayer.

#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerRouter.h"

namespace zorvex {

class Window;

// Stands beside the frame's input: after the window's events and before
// they are latched for the frame, then after the latch. A replay puts its
// recorded input in place of the window's before the latch; a recording
// notes what was latched.
class InputHook {
 public:
  virtual ~InputHook() = default;
  virtual void BeforeLatch(Runtime& /*runtime*/) {}
  virtual void AfterLatch(Runtime& /*runtime*/) {}
};

class PlatformServices : public FrameServices {
 public:
  // The window may be none; both must outlive the services.
  PlatformServices(Renderer& renderer, Window* window = nullptr) : renderer_(renderer), window_(window) {}

  // None by default; the hook must outlive the services or be taken off first.
  void SetInputHook(InputHook* hook) { hook_ = hook; }

  void ProcessEvents(Runtime& runtime) override;
  void Render(Scene& scene) override;

  const PointerRouter& Router() const { return router_; }

 private:
  Renderer& renderer_;
  Window* window_;
  InputHook* hook_ = nullptr;
  PointerRouter router_;
  // The screen the scene was last routed for; none before the first frame.
  struct ScreenShape {
    int width = 0;
    int height = 0;
    ScreenInsets insets;
    bool operator==(const ScreenShape&) const = default;
  };
  ScreenShape routedFor_;
};

}  // namespace zorvex
