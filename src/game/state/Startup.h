#pragma once
// What the command line asks of the first moments of a session, kept here
// until the scenes that act on it open. Each value is taken once: the first
// title screen takes the scene to move on to and the table side, and later
// scenes of the process find nothing to do.

#include <array>
#include <optional>
#include <string>

namespace zorvex::game {

struct Startup {
  // The scene the first title screen moves on to by itself, through its fade,
  // once it has come fully into view; empty: the title waits for the player.
  static inline std::string sceneAfterTitle;
  // A table side to use over the saved one, put into StaticValue::side by the
  // first title screen once it has read the main file.
  static inline std::optional<float> side;
  // The hidden keys of the pusher table (and the bet game) answer only in a
  // session started to test or measure the game.
  static inline bool debugKeys = false;
  // Lotteries to queue, by kind (first, voxel, jackpot chance), once the first
  // pusher scene has opened, for measuring runs; taken by that scene.
  static inline std::array<int, 3> lotteryRequests{};
};

}  // namespace zorvex::game
