#pragma once
// A short-lived effect object that removes itself three seconds after it starts.

#include "engine/core/Component.h"

namespace zorvex::game {

class ParticleDestroy : public Component {
 public:
  static constexpr float LIFETIME_SECONDS = 3.0f;

  void Start() override;
};

}  // namespace zorvex::game
