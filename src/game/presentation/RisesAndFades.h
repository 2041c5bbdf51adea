#pragma once
// A world sign that pops up where something happened and goes: it rises a
// little each physics step, stays whole for its first `hold` steps so it is
// read at full strength, then fades out over the rest of its life and
// removes itself when it has faded. Scenery only.

#include <cstdint>

#include "engine/core/Component.h"

namespace zorvex::game {

class RisesAndFades : public Component {
 public:
  RisesAndFades() = default;
  RisesAndFades(float rise_, int32_t steps_, int32_t hold_ = 0) : rise(rise_), steps(steps_), hold(hold_) {}

  float rise = 0.0f;   // world units over its life
  int32_t steps = 60;  // its life, physics steps
  int32_t hold = 0;    // the first steps of its life, at full strength

  void FixedUpdate() override;
  int32_t Age() const { return age; }
  // The sprite's alpha at this age: 1 while held, then down to 0 at the end.
  float Strength() const;

 private:
  int32_t age = 0;
};

}  // namespace zorvex::game
