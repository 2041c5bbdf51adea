#pragma once
// Starts the shared values for the scene it is in, once the scene starts:
// links the scene's counters and grants the first-start coins if no save was
// read in this process (StaticValue::StartInstance, or the bet game's
// StartBetGameInstance).

#include "engine/core/Component.h"

namespace zorvex::game {

class StaticValueStarter : public Component {
 public:
  // Setting, from the scene: the bet game's values instead of the table's.
  bool betGame = false;

  void Start() override;
};

}  // namespace zorvex::game
