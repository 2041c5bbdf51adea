#pragma once
// The title screen: reads the main save file (once per process) and loads the
// table templates, pulses the tap prompt, and opens the pusher game or the
// bet game through the fade.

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
  float angle = 0.0f;  // pulse phase in half-turns
};

}  // namespace zorvex::game
