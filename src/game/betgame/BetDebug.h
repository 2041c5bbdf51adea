#pragma once
// A debug control of the bet game: grants one jackpot chance, as a JPC
// pocket does but without its sound and music, so that a chance can be
// tried without waiting for round 5. It answers its key ('3', the key that
// queues a jackpot chance on the table) only in a session started with
// --debug. A measuring run may ask for chances owed from the first visit's
// start instead (--bet-chances), as no key is pressed headless.

#include <cstdint>

#include "engine/core/Component.h"

namespace zorvex::game {

class BetDebug : public Component {
 public:
  static constexpr char KEY = '3';
  static constexpr int32_t MAX_CHANCES_AT_START = 10;

  // Chances to grant as the next bet game starts; taken by that visit.
  static inline int32_t chancesAtStart = 0;

  void Start() override;
  void Update() override;
  static void BetGameJPC();
};

}  // namespace zorvex::game
