#pragma once
// The pusher plate's phase, a class-wide value of the plate that the table
// file stores and restores. `Pusher` derives from it, so it reads as
// `Pusher::angle`.

namespace zorvex::game {

class PusherPhase {
 public:
  // Half-turns of the plate's sine, in [0, 2).
  static inline float angle = 0.0f;
};

}  // namespace zorvex::game
