#pragma once
// A coin of the title's sky: it falls slowly, tumbling, and when it has
// dropped below the column it falls through it comes round again from the top.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zorvex::game {

class TumblingCoin : public Component {
 public:
  // Settings, from the scene: the column's top and bottom (local y), the fall
  // in units per second and the spin in degrees per second about each axis.
  float top = 0.0f;
  float bottom = 0.0f;
  float fallSpeed = 0.0f;
  Vector3 spin;

  void Update() override;

 private:
  Vector3 angles;
};

}  // namespace zorvex::game
