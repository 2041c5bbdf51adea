/*
 * Turns window events into pause, resume and quit calls on the runtime; SetPaused drops a repeat
 * of the current state, so the runtime hears only changes.
 */
#include "engine/platform/WindowLifecycle.h"

#include "engine/core/Runtime.h"

namespace zorvex {

void WindowLifecycle::SetPaused(bool paused, Runtime& runtime) {
  if (paused == paused_) return;
  paused_ = paused;
  runtime.NotifyApplicationPause(paused);
}

void WindowLifecycle::Handle(WindowEvent event, Runtime& runtime) {
  switch (event) {
    case WindowEvent::FOCUS_LOST:
      // With pauseOnFocusLoss_ off, a lost focus changes nothing.
      if (!pauseOnFocusLoss_) break;
      [[fallthrough]];
    case WindowEvent::MINIMISED:
      SetPaused(true, runtime);
      break;
    case WindowEvent::RESTORED:
    case WindowEvent::FOCUS_GAINED:
      SetPaused(false, runtime);
      break;
    case WindowEvent::CLOSED:
      SetPaused(true, runtime);
      runtime.RequestQuit();
      break;
  }
}

}  // namespace zorvex
