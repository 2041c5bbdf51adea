#pragma once
// What the command line asks of the first moments of a session, kept here
// until the scenes that act on it open. Each value is taken once: the first
// title screen takes the scene to move on to, the first pusher scene takes
// the table side, and later scenes of the process find nothing to do.

#include <optional>
#include <string>

namespace zorvex::game {

struct Startup {
  // The scene the first title screen moves on to by itself, through its fade,
  // once it has come fully into view; empty: the title waits for the player.
  static inline std::string sceneAfterTitle;
  // A table side to use over the saved one. It is applied when the first
  // pusher scene starts, which is after the title has read the main file.
  static inline std::optional<float> side;
};

}  // namespace zorvex::game
