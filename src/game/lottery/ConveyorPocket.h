#pragma once
// A pocket on a board's conveyor (ConveyorBoard): the first lottery's
// pockets and the bet pockets. It keeps its own place on the board, moves
// the conveyor's speed along the board's x each physics step it rides, takes
// the rotation the board takes in that very step, and reaches the conveyor's
// end at its endX. Every pocket carries a sign showing its prize and a
// sparkle for a catch. What a pocket does with a ball, and when it stands
// still, is its own. The conveyor's course is scene data, given to each
// pocket by the board that makes it.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace zorvex {
struct Sprite;
}  // namespace zorvex

namespace zorvex::game {

// The course of a board's conveyor, in the board's local units.
// A pocket that no board made has none: it stands where it was put.
struct Conveyor {
  Vector3 start;                                          // where a new pocket stands
  float endX = std::numeric_limits<float>::infinity();    // a pocket leaves the board once its x reaches this
  float speed = 0.0f;                                     // board x per physics step that a pocket rides
};

class ConveyorPocket : public Component {
 public:
  static constexpr Vector3 EFFECT_OFFSET{0.0f, 1.0f, 2.0f};  // world, from the pocket

  // Setting: the course it rides, from the board that made it.
  Conveyor conveyor;
  // Settings, from the pocket template.
  ObjectRef winSpriteObj;            // the sign, a sprite renderer showing the prize's picture
  const Template* effect = nullptr;  // the sparkle of a catch, over the pocket

  void Start() override;
  void SetSprite(const Sprite* sprite);
  // Puts a new pocket at the course's start, given it; from then on, and
  // not only from its Start, it knows its place (the board asks which of
  // its pockets are in play in the frame it makes one).
  void StartOn(const Conveyor& course);

  float LocalX() const { return localPosition.x; }

 protected:
  // One step along the conveyor; true once the pocket has reached its end.
  bool Ride();
  // The sparkle of a catch over the pocket, if the template gives one.
  void Sparkle();

 private:
  Vector3 TargetPosition() const;

  // The pocket's place on the board, kept here rather than read back from
  // the Transform, which the physics rewrites from the world pose each step.
  Vector3 localPosition;
};

}  // namespace zorvex::game
