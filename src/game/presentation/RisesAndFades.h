#pragma once
// A world sign that pops up where something happened and goes: it rises a
// little each physics step while its sprite fades out, and removes itself
// when it has faded. Scenery only.

#include <cstdint>

#include "engine/core/Component.h"

namespace zorvex::game {

class RisesAndFades : public Component {
 public:
  RisesAndFades() = default;
  RisesAndFades(float rise_, int32_t steps_) : rise(rise_), steps(steps_) {}

  float rise = 0.0f;   // world units over its life
  int32_t steps = 60;  // its life, physics steps

  void FixedUpdate() override;
  int32_t Age() const { return age; }

 private:
  int32_t age = 0;
};

}  // namespace zorvex::game
