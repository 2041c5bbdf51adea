#include "engine/services/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/services/BrowserPage.h"
#endif

namespace zorvex {

#ifdef __EMSCRIPTEN__
namespace {

// The task the browser is running; the frame callback owns it.
std::unique_ptr<FrameTask>& RunningTask() {
  static std::unique_ptr<FrameTask> task;
  return task;
}

void BrowserFrame(void*) {
  std::unique_ptr<FrameTask>& task = RunningTask();
  if (!task || task->Frame()) return;
  emscripten_cancel_main_loop();
  const int code = task->Finish();
  task.reset();
  BrowserPage::GameEnded(code);
}

}  // namespace

int FrameLoop::Run(std::unique_ptr<FrameTask> task) {
  RunningTask() = std::move(task);
  // 0 frames a second: the browser's own pace (requestAnimationFrame). No
  // simulated endless loop: this returns, main returns, the page lives on.
  emscripten_set_main_loop_arg(BrowserFrame, nullptr, 0, false);
  return 0;
}
#else
int FrameLoop::Run(std::unique_ptr<FrameTask> task) {
  while (task->Frame()) {
  }
  return task->Finish();
}
#endif

}  // namespace zorvex
