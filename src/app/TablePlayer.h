#pragma once
// A simulated player's hand on the pusher table: before each frame it
// presses, moves or lets go of the play area. Headless runs pick one by
// --player (the steady Autoplayer or the HumanAutoplayer).

namespace zorvex::app {

class TablePlayer {
 public:
  virtual ~TablePlayer() = default;
  // Feeds this frame's presses, moves and releases to the pointer.
  virtual void BeforeFrame(double frameSeconds) = 0;
};

}  // namespace zorvex::app
