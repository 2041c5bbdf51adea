#include "engine/services/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include "engine/core/Runtime.h"
#include "engine/platform/BrowserStorage.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/PageInsets.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"

namespace zorvex {

struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  SDL_FingerID finger = 0;
  bool fingerDown = false;
  Runtime* runtime = nullptr;  // the browser's page events come between frames
};

Window::Window() : handles_(std::make_unique<Handles>()) {}

namespace {

// SDL's video drivers that run without a display and put nothing on a screen.
bool ShowsNothing(const char* driver) {
  if (!driver) return true;
  const std::string_view name = driver;
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

#ifdef __EMSCRIPTEN__
// The canvas is drawn at the screen's own pixel ratio, sharp on a 3x phone,
// unless that makes more pixels than this, which a phone's GPU pays for in
// every frame (4x multisampling on top): then the ratio drops until it fits.
constexpr double MOST_CANVAS_PIXELS = 1440.0 * 2560.0;

// Where SDL's browser backend puts its canvas.
constexpr const char* CANVAS = "#canvas";

// The page's safe-area insets in CSS pixels, as the page last read them
// (Module.zorvexPage.safeInsets(): at start, on resize and on rotation); none
// where the page has no such reading.
EM_JS(void, PageSafeInsets, (double* out), {
  const insets = Module.zorvexPage && Module.zorvexPage.safeInsets ? Module.zorvexPage.safeInsets() : null;
  for (let i = 0; i < 4; i++) HEAPF64[(out >> 3) + i] = insets ? Number(insets[i]) || 0 : 0;
});

// The strips of the canvas that the screen's notch and corners cover, in
// the drawing buffer's pixels.
ScreenInsets CanvasSafeInsets(double cssWidth, double cssHeight, int width, int height) {
  double css[4] = {0.0, 0.0, 0.0, 0.0};
  PageSafeInsets(css);
  return InsetsInPixels({css[0], css[1], css[2], css[3]}, width / cssWidth, height / cssHeight);
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* window) {
  static_cast<Window*>(window)->PageVisibilityChanged(event->hidden != 0);
  return EM_FALSE;
}
#endif

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
  if (settings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Touches drive the pointer themselves; mice do not pretend to be fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = settings.offscreen ? std::string("could not start the video system: ") + SDL_GetError()
                               : std::string(NO_DISPLAY) + " (SDL could start no video driver: " + SDL_GetError() + ")";
    return nullptr;
  }
  // Asked for on purpose, the offscreen driver is what draws headless
  // screenshots; picked by SDL for a window, it means nobody would see it.
  if (!settings.offscreen) {
    if (const char* driver = SDL_GetCurrentVideoDriver(); ShowsNothing(driver)) {
      error = std::string(NO_DISPLAY) + " (SDL's video driver is '" + (driver ? driver : "none") +
              "', which shows nothing)";
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return nullptr;
    }
  }
#ifdef __EMSCRIPTEN__
  // OpenGL ES 3.0 is WebGL2 in a browser.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  std::unique_ptr<Window> window(new Window());
#ifdef __EMSCRIPTEN__
  // A page pauses when it is hidden (another tab, the phone's home screen),
  // not when it loses the keyboard's focus while still in view. The canvas
  // follows the page's size, set here each frame rather than by SDL.
  window->lifecycle_ = WindowLifecycle(false);
  Uint32 flags = SDL_WINDOW_OPENGL;
#else
  window->lifecycle_ = WindowLifecycle(!settings.offscreen);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (settings.offscreen) flags |= SDL_WINDOW_HIDDEN;
  window->handles_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              settings.width, settings.height, flags);
  if (!window->handles_->window) {
    error = std::string("could not open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  window->handles_->context = SDL_GL_CreateContext(window->handles_->window);
  if (!window->handles_->context) {
    error = std::string("could not get an OpenGL 3.3 context: ") + SDL_GetError();
    return nullptr;  // the destructor closes the window
  }
  SDL_GL_MakeCurrent(window->handles_->window, window->handles_->context);
  // Wait for the display's refresh in a real window; offscreen frames go as fast as they can.
  SDL_GL_SetSwapInterval(settings.offscreen ? 0 : 1);
  window->RefreshDrawableSize();
#ifdef __EMSCRIPTEN__
  emscripten_set_visibilitychange_callback(window.get(), false, OnVisibilityChange);
#endif
  return window;
}

Window::~Window() {
#ifdef __EMSCRIPTEN__
  emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
#endif
  if (handles_->context) SDL_GL_DeleteContext(handles_->context);
  if (handles_->window) SDL_DestroyWindow(handles_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

#ifdef __EMSCRIPTEN__
void Window::RefreshDrawableSize() {
  double cssWidth = 0.0, cssHeight = 0.0;
  emscripten_get_element_css_size(CANVAS, &cssWidth, &cssHeight);
  cssWidth = std::max(cssWidth, 1.0);
  cssHeight = std::max(cssHeight, 1.0);
  double ratio = std::max(emscripten_get_device_pixel_ratio(), 1.0);
  ratio = std::min(ratio, std::sqrt(MOST_CANVAS_PIXELS / (cssWidth * cssHeight)));
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  // The page's insets follow rotation and the address bar as the size does.
  Screen::SetSafeInsets(CanvasSafeInsets(cssWidth, cssHeight, width, height));
  if (width == drawableWidth_ && height == drawableHeight_) return;
  emscripten_set_canvas_element_size(CANVAS, width, height);
  drawableWidth_ = width;
  drawableHeight_ = height;
  Screen::SetSize(width, height);
}

void Window::PageVisibilityChanged(bool hidden) {
  if (!handles_->runtime) return;
  Runtime& runtime = *handles_->runtime;
  lifecycle_.Handle(hidden ? WindowEvent::MINIMISED : WindowEvent::RESTORED, runtime);
  // A hidden page gets no frames, so the notice cannot wait for the next
  // one: the game hears it now, and saves before the page may be closed.
  for (bool paused : runtime.PendingPauseNotices()) runtime.DeliverApplicationPauseNow(paused);
  runtime.DiscardPauseNotices();
  if (hidden) BrowserStorage::PersistNow();
}
#else
void Window::RefreshDrawableSize() {
  SDL_GL_GetDrawableSize(handles_->window, &drawableWidth_, &drawableHeight_);
  Screen::SetSize(drawableWidth_, drawableHeight_);
}

void Window::PageVisibilityChanged(bool) {}
#endif

void Window::Present() { SDL_GL_SwapWindow(handles_->window); }

void Window::ToggleFullscreen() {
  // SDL's desktop flag contains the plain fullscreen bit, so either kind of fullscreen gives a
  // non-zero result and is switched off.
  const bool fullscreen = (SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(handles_->window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  RefreshDrawableSize();
}

void Window::PumpEvents(Runtime& runtime, int waitMilliseconds) {
  handles_->runtime = &runtime;
#ifdef __EMSCRIPTEN__
  // The page can change size (rotation, the address bar) without SDL noticing.
  RefreshDrawableSize();
  waitMilliseconds = 0;  // a browser's frame never waits
#endif
  SDL_Event event;
  if (waitMilliseconds > 0) {
    if (!SDL_WaitEventTimeout(&event, waitMilliseconds)) return;
    HandleEvent(&event, runtime);
  }
  while (SDL_PollEvent(&event)) HandleEvent(&event, runtime);
}

void Window::HandleEvent(const void* raw, Runtime& runtime) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
  // Mouse positions come in window points; the screen is in drawable pixels.
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(handles_->window, &windowWidth, &windowHeight);
  auto fromMouse = [&](int x, int y) {
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth > 0 ? windowWidth : 1);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight > 0 ? windowHeight : 1);
    return Vector2{static_cast<float>(x) * sx, static_cast<float>(drawableHeight_) - static_cast<float>(y) * sy};
  };
  auto fromFinger = [&](float x, float y) {
    return Vector2{x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
  };

  switch (event.type) {
    case SDL_QUIT:
      lifecycle_.Handle(WindowEvent::CLOSED, runtime);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          RefreshDrawableSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          lifecycle_.Handle(WindowEvent::MINIMISED, runtime);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          lifecycle_.Handle(WindowEvent::FOCUS_LOST, runtime);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          lifecycle_.Handle(WindowEvent::RESTORED, runtime);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          lifecycle_.Handle(WindowEvent::FOCUS_GAINED, runtime);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          lifecycle_.Handle(WindowEvent::CLOSED, runtime);
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_F11) ToggleFullscreen();
      // SDL names a printable key by its character, so the game's key names are those.
      if (event.key.keysym.sym > 0x20 && event.key.keysym.sym < 0x7f)
        Keyboard::Press(static_cast<char>(event.key.keysym.sym));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        Pointer::Press(fromMouse(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        Pointer::Release(fromMouse(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) Pointer::Move(fromMouse(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
      // One finger is the pointer; others are ignored until it lifts.
      if (!handles_->fingerDown) {
        handles_->fingerDown = true;
        handles_->finger = event.tfinger.fingerId;
        Pointer::Press(fromFinger(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (!handles_->fingerDown || event.tfinger.fingerId != handles_->finger) break;
      // A finger slid off the screen's edge lets go there, as a lifted one.
      if (event.tfinger.x < 0.0f || event.tfinger.x > 1.0f || event.tfinger.y < 0.0f || event.tfinger.y > 1.0f) {
        handles_->fingerDown = false;
        Pointer::Release(fromFinger(std::clamp(event.tfinger.x, 0.0f, 1.0f), std::clamp(event.tfinger.y, 0.0f, 1.0f)));
        break;
      }
      Pointer::Move(fromFinger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (handles_->fingerDown && event.tfinger.fingerId == handles_->finger) {
        handles_->fingerDown = false;
        Pointer::Release(fromFinger(event.tfinger.x, event.tfinger.y));
      }
      break;
    default:
      break;
  }
}

}  // namespace zorvex
