#pragma once
// A debug control of the bet game: grants one jackpot chance, as a JPC
// pocket does but without its sound and music, so that a chance can be
// tried without waiting for round 5. It answers its key ('j') only in a
// session started with --debug.

#include "engine/core/Component.h"

namespace zorvex::game {

class BetDebug : public Component {
 public:
  static constexpr char KEY = 'j';

  void Update() override;
  static void BetGameJPC();
};

}  // namespace zorvex::game
