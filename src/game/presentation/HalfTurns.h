#pragma once
// The game's rocking and swaying parts keep their phase in half-turns: a
// phase v stands for sin(v * pi), one full swing from 0 to 2. Each physics
// step reads where the phase stands, then advances it, taking 2 off once it
// reaches 2, so the phase stays in 0 to 2 and a swing of speed s takes
// 2 / s steps.

#include <cmath>

#include "engine/core/Math.h"

namespace zorvex::game {

// sin(phase * pi) of the phase as it stood; `phase` moves on by `speed`.
inline float SwingStep(float& phase, float speed) {
  const float now = std::sin(phase * PI);
  phase += speed;
  if (phase >= 2.0f) phase -= 2.0f;
  return now;
}

}  // namespace zorvex::game
