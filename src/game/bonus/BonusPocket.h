#pragma once
// What the pockets of the two bonus fields (the voxel tray's and the jackpot
// field's) do alike: the sparkle over a pocket that caught the ball, and the
// label that floats over the pocket on screen.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace zorvex {
class Component;
}  // namespace zorvex

namespace zorvex::game {

struct BonusPocket {
  // From the pocket's origin, world units.
  static constexpr Vector3 EFFECT_OFFSET{0.0f, 1.0f, 0.0f};
  static constexpr Vector3 LABEL_OFFSET{0.0f, 1.0f, -1.0f};

  // Spawns `effect` (if any) over the pocket.
  static void Sparkle(Component& pocket, const Template* effect);
  // Keeps `label` where the pocket's label point shows through the scene's
  // main camera, and shows it only while that point is on the screen.
  static void PlaceLabel(Component& pocket, const ObjectRef& label);
};

}  // namespace zorvex::game
