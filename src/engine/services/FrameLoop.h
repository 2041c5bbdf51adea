#pragma once
// Who drives the frames. On the desktop the game's own loop runs them one
// after another until the game ends; in a browser a blocking loop would
// freeze the page, so the frames are handed to the browser's frame callback
// (requestAnimationFrame), which calls one per display refresh while the
// page is visible and none while it is hidden.

#include <memory>

namespace zorvex {

// One running game, frame by frame.
class FrameTask {
 public:
  virtual ~FrameTask() = default;
  // Runs one frame; false when the game is over.
  virtual bool Frame() = 0;
  // Ends the game after its last frame; the process's exit code.
  virtual int Finish() = 0;
};

class FrameLoop {
 public:
  // Desktop: runs the task's frames until it is over and returns Finish's
  // code. Browser: hands the task to the page and returns 0 at once; the
  // page calls the frames from then on, and tells the player when the game
  // ends with a code other than 0.
  static int Run(std::unique_ptr<FrameTask> task);
};

}  // namespace zorvex
