#pragma once
// Plays a replay's input back for --replay: before each frame's latch it
// puts the recorded events of that frame in place of whatever came in (a
// window's own pointer, keys and pause notices are set aside, so nothing
// but the recording steers the game), and it tells the run how long each
// frame lasts and when the recording ends.

#include <cstddef>
#include <cstdint>

#include "app/ReplayFile.h"
#include "engine/services/PlatformServices.h"

namespace zorvex::app {

class ReplayPlayer : public InputHook {
 public:
  explicit ReplayPlayer(const Replay& replay);

  void BeforeLatch(Runtime& runtime) override;

  // The length of the next frame (the frames are counted from 1).
  double SecondsOfFrame(uint64_t frame);
  uint64_t Frames() const { return replay_.frames; }
  // The screen size the recording started with.
  int FirstWidth() const { return width_; }
  int FirstHeight() const { return height_; }

 private:
  const Replay& replay_;
  size_t nextInput_ = 0;
  size_t nextSeconds_ = 0;
  double seconds_ = 1.0 / 60.0;
  int width_, height_;
};

}  // namespace zorvex::app
