#pragma once
// Shrinks its button a little while the pointer holds it, as a physical
// button gives under a finger, and brings it back on release.

#include "engine/core/Component.h"

namespace zorvex {

class SinksWhileHeld : public Component {
 public:
  float heldScale = 0.94f;  // of the button's size while held

  void Update() override;
};

}  // namespace zorvex
