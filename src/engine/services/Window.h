#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context.
//
// It turns the window's events into the platform's: mouse and touch into
// the Pointer (in drawable pixels, y from the bottom), a minimised or
// unfocused window into the application-paused notice and its return into
// the resumed one, closing into a paused notice followed by a quit request,
// and size changes into Screen::SetSize. F11 switches fullscreen.
//
// In a browser (emscripten) the window is the page's canvas, with a WebGL2
// context (OpenGL ES 3.0); the canvas follows the page's size at the
// screen's pixel ratio (capped, see Window.cpp), the page being hidden is
// the paused notice and its return the resumed one. A finger sliding off
// the screen's edge lets go there, on every platform.

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/WindowLifecycle.h"

namespace zorvex {

class Runtime;

struct WindowSettings {
  int width = 540;
  int height = 960;
  std::string title = "Untitled";  // the application names its window
  bool fullscreen = false;
  // Draw without a display through SDL's offscreen driver (screenshots of
  // headless runs); the window is then never shown.
  bool offscreen = false;
};

class Window {
 public:
  // The window, or none with the reason in error.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
  // How the reason starts when a window (not an offscreen one) has nowhere to
  // be seen: SDL could start no video driver, or only one that shows nothing
  // (without X11 or Wayland it falls back to its offscreen driver, and a run
  // would go on in a window nobody can see or close). The caller can tell the
  // player to run without a window.
  static constexpr std::string_view NO_DISPLAY = "there is no display to show a window on";
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Reads every waiting event (waiting up to waitMilliseconds for the first).
  void PumpEvents(Runtime& runtime, int waitMilliseconds = 0);
  // Shows the frame just drawn.
  void Present();
  void ToggleFullscreen();

  bool IsPaused() const { return lifecycle_.IsPaused(); }
  // In a browser: the page was hidden or shown again. The game hears the
  // pause or resume at once, between frames. Nothing on the desktop.
  void PageVisibilityChanged(bool hidden);
  int DrawableWidth() const { return drawableWidth_; }
  int DrawableHeight() const { return drawableHeight_; }

 private:
  struct Handles;
  Window();
  void HandleEvent(const void* event, Runtime& runtime);
  void RefreshDrawableSize();

  std::unique_ptr<Handles> handles_;
  WindowLifecycle lifecycle_;
  int drawableWidth_ = 0;
  int drawableHeight_ = 0;
};

}  // namespace zorvex
