#pragma once
// Records a run for --record: after each frame's input is latched it notes
// what the game will read in that frame (the pointer's and the keyboard's
// events, the pause notices, the frame's length and the screen's size when
// they change), so that a replay can feed the very same input to the very
// same frames.

#include "app/ReplayFile.h"
#include "engine/services/PlatformServices.h"

namespace zorvex::app {

class ReplayRecorder : public InputHook {
 public:
  // `header`: the build, the settings and the start files; the recorder adds the rest.
  explicit ReplayRecorder(Replay header) : replay_(std::move(header)) {}

  void AfterLatch(Runtime& runtime) override;

  // The whole replay, once the run is over and its state hashed.
  Replay Finish(const Runtime& runtime, std::string endHash, bool endPause);

 private:
  void Add(ReplayEvent event) { replay_.events.push_back(event); }

  Replay replay_;
  double lastSeconds_ = 0.0;
  int lastWidth_ = 0, lastHeight_ = 0;
};

}  // namespace zorvex::app
