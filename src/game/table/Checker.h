#pragma once
// The slot-stock sensor: a trigger that sweeps left and right across the
// middle of the table; every coin that passes through it stocks a slot spin.

#include "engine/core/Component.h"

namespace zorvex::game {

class Checker : public Component {
 public:
  static constexpr float SWEEP_HALF_WIDTH = 3.7f;
  static constexpr float SWEEP_SPEED = 0.0025f;  // half-turns per physics step: 800 steps a sweep

  void FixedUpdate() override;
  void OnTriggerEnter(Object& other) override;

 private:
  float angle = 0.0f;  // sweep phase in half-turns, in [0, 2)
};

}  // namespace zorvex::game
