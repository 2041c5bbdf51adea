#pragma once
// Saves the game every minute of play, so that a crash or a killed process
// loses at most a minute: on the table both files as one unit, in the bet
// game the main file. Game time, so a paused game (which has just saved)
// does not count, and headless runs save at the same moments every time.

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

namespace zorvex::game {

class AutoSave : public Component {
 public:
  static constexpr float INTERVAL_SECONDS = 60.0f;

  // Setting, from the scene: the scene holds the table, whose file goes too.
  bool withTable = false;

  void Start() override;

 private:
  Sequence SaveEveryMinute();
};

}  // namespace zorvex::game
