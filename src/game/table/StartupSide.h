#pragma once
// Gives the first pusher scene of the process the table side asked for on
// the command line (--side), over the one the title read from the main file;
// later pusher scenes keep the player's own setting. Either order of start
// with the side pieces works: if they started first they are moved now,
// otherwise they read the new setting when they start.

#include "engine/core/Component.h"

namespace zorvex::game {

class StartupSide : public Component {
 public:
  void Start() override;
};

}  // namespace zorvex::game
