#pragma once
// Marks the ball of a bonus field (the voxel tray, the jackpot field). It
// has no settings and no behaviour: the pockets know a lottery ball by its
// tag, "LottaryBall"; the marker says which template a ball was made from,
// for the tools and tests that look at the fields.

#include "engine/core/Component.h"

namespace zorvex::game {

class LottaryBall : public Component {};

}  // namespace zorvex::game
