#pragma once
// A pocket on a board's conveyor (ConveyorBoard): the first lottery's
// pockets and the bet pockets. It keeps its own place on the board, moves
// SPEED along the board's x each physics step it rides, takes the rotation
// the board takes in that very step, and reaches the conveyor's end at END_X.
// What a pocket does with a ball, and when it stands still, is its own.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace zorvex::game {

class ConveyorPocket : public Component {
 public:
  static constexpr float SPEED = 0.045f;  // board x per riding physics step
  static constexpr float END_X = 14.5f;   // the pocket leaves the board here
  static constexpr Vector3 EFFECT_OFFSET{0.0f, 1.0f, 2.0f};  // world, from the pocket

  void Start() override;

  float LocalX() const { return localPosition.x; }

 protected:
  // One step along the conveyor; true once the pocket has reached its end.
  bool Ride();
  // The sparkle of a catch over the pocket, if the template gives one.
  void Sparkle(const Template* effect);

 private:
  Vector3 TargetPosition() const;

  // The pocket's place on the board, kept here rather than read back from
  // the Transform, which the physics rewrites from the world pose each step.
  Vector3 localPosition;
};

}  // namespace zorvex::game
