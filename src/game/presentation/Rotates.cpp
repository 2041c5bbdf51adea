/*
 * Derives the angle afresh from total game time: at 10 degrees per second, 40 seconds gives 400,
 * wrapped to 40.
 */
#include "game/presentation/Rotates.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace zorvex::game {

void Rotates::Update() {
  const double degrees = std::fmod(GetScene().GetRuntime().Time() * degreesPerSecond, 360.0);
  GetTransform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(degrees)});
}

}  // namespace zorvex::game
