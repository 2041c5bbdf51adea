#pragma once
// Checks of how well a physics setting holds coins, shared by the physics
// and table benchmarks: thin coins thrown hard at surfaces, and a tower of
// coins left standing.

#include "engine/physics/PhysicsWorld.h"

namespace zorvex::bench {

inline constexpr float QUALITY_COIN_RADIUS = 0.45f;
inline constexpr float QUALITY_COIN_THICKNESS = 0.14f;
inline constexpr float QUALITY_COIN_FRICTION = 0.6f;
inline constexpr int THROWN_COINS = 40;

// Forty coins thrown at 25 units per second: down at the floor, down onto
// coins lying on it, and sideways at a thin wall. Counts those whose centre
// gets to the far side: under the floor's surface, under the middle of the
// coin they were thrown at, or past the wall's near face.
int ThrownThrough(const PhysicsSettings& settings);

// Eight coins stacked straight up, left alone for five seconds. It stands if
// every coin is still at its height and on the one below it; topLean is how
// far the top coin ends up from the tower's axis.
bool TowerStands(const PhysicsSettings& settings, float* topLean);

}  // namespace zorvex::bench
