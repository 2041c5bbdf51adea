#pragma once
// The slot-stock sensor: a trigger that sweeps left and right across the
// middle of the table; every coin that passes through it stocks a slot spin.

#include "engine/core/Component.h"

namespace zorvex::game {

class Checker : public Component {
 public:
  // Settings, from the scene: the sweep runs x from -sweepHalfWidth to
  // sweepHalfWidth (world units) on a sine whose phase moves sweepSpeed
  // half-turns a physics step.
  float sweepHalfWidth = 0.0f;
  float sweepSpeed = 0.0f;

  void FixedUpdate() override;
  void OnTriggerEnter(Object& other) override;

 private:
  float angle = 0.0f;  // sweep phase in half-turns, in [0, 2)
};

}  // namespace zorvex::game
