#pragma once
// Turns its object slowly about the screen's axis (local z), by game time,
// so the title's sun rays wheel at the same pace whatever the frame rate.

#include "engine/core/Component.h"

namespace zorvex::game {

class Rotates : public Component {
 public:
  explicit Rotates(float degreesPerSecond_ = 0.0f) : degreesPerSecond(degreesPerSecond_) {}

  float degreesPerSecond;

  void Update() override;
};

}  // namespace zorvex::game
