#pragma once
// One contact test between two shapes, outside any world: the coin fast path
// against the physics library's general convex test, on the same poses.
// For tests and tuning tools; the game never needs it.

#include "engine/core/Math.h"

namespace zorvex {

struct ProbeShape {
  enum class Kind { COIN, BOX };
  Kind kind = Kind::COIN;
  float radius = 0.45f;          // coin
  float height = 0.14f;          // coin thickness, along its local y
  Vector3 size{1, 1, 1};         // box, full extents
  Vector3 position{};
  Quaternion rotation{};

  static ProbeShape Coin(float radius, float height, Vector3 position, Vector3 eulerDegrees = {}) {
    ProbeShape s;
    s.kind = Kind::COIN;
    s.radius = radius;
    s.height = height;
    s.position = position;
    s.rotation = Quaternion::Euler(eulerDegrees);
    return s;
  }
  static ProbeShape Box(Vector3 size, Vector3 position, Vector3 eulerDegrees = {}) {
    ProbeShape s;
    s.kind = Kind::BOX;
    s.size = size;
    s.position = position;
    s.rotation = Quaternion::Euler(eulerDegrees);
    return s;
  }
};

enum class ContactPath { COIN_FAST_PATH, GENERAL };

struct ProbeResult {
  int points = 0;          // contact points found (within contact range)
  float deepest = 0.0f;    // signed distance of the deepest point; negative: overlap
  Vector3 normal{};        // at the deepest point, unit, from the second shape toward the first
  bool answeredByFastPath = false;  // COIN_FAST_PATH only: false when it handed the pair on
};

// Runs one contact test of a against b along the chosen path.
ProbeResult ProbeContact(const ProbeShape& a, const ProbeShape& b, ContactPath path);

}  // namespace zorvex
