#pragma once
// The title screen: reads the main save file (once per process), puts the
// table side asked for on the command line (--side) over the saved one, the
// first time only, loads the table templates, pulses the tap prompt, and
// opens the pusher game or the bet game through the fade. The side has one
// owner, StaticValue::side: the menu writes it, the table's side pieces
// follow its change notice, the app only asks through Startup.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zorvex::game {

class Title : public Component {
 public:
  // Setting, from the scene: the pulsing tap prompt.
  ObjectRef pleaseTap;

  void Start() override;
  void FixedUpdate() override;

  // Bound to the title screen's two buttons.
  void LoadPusherGame();
  void LoadBetGame();

 private:
  static void TakeSideAskedFor();

  float angle = 0.0f;  // pulse phase in half-turns
};

}  // namespace zorvex::game
