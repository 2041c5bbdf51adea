#pragma once
// What the window's comings and goings mean for the game. A window that is
// minimised or loses the focus pauses the application (the scene's
// components hear OnApplicationPause(true), once, however many such events
// come); its return resumes it; closing it pauses it (so the game saves)
// and then asks the runtime to quit, so the process ends cleanly.

namespace zorvex {

class Runtime;

enum class WindowEvent { MINIMISED, FOCUS_LOST, RESTORED, FOCUS_GAINED, CLOSED };

class WindowLifecycle {
 public:
  // pauseOnFocusLoss: off for an offscreen window, which never has the focus.
  explicit WindowLifecycle(bool pauseOnFocusLoss = true) : pauseOnFocusLoss_(pauseOnFocusLoss) {}

  void Handle(WindowEvent event, Runtime& runtime);
  bool IsPaused() const { return paused_; }

 private:
  void SetPaused(bool paused, Runtime& runtime);

  bool pauseOnFocusLoss_;
  bool paused_ = false;
};

}  // namespace zorvex
