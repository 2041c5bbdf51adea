#pragma once
// One pocket of the jackpot field: a trigger volume that tells the jackpot
// chance which ball rolled into it, sparkles and pulses its label on
// the catch, and keeps the label (a screen image) over the pocket on screen.
// The ball stays in the pocket; the chance removes it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/sequence/Sequence.h"
#include "game/bonus/LottaryField.h"

namespace zorvex::game {

class PJPCPocket : public Component {
 public:
  // The label's scale at rest, which the pulse swells from and returns to.
  static constexpr float LABEL_REST_SCALE = 0.5299052f;
  static constexpr float PULSE_STEP = 0.025f;  // 41 physics steps

  // Settings, from the scene.
  LottaryField::POCKET pocketType = LottaryField::POCKET::NONE;
  ObjectRef sprite;                  // the label, on the canvas
  const Template* effect = nullptr;  // spawned over the pocket on a catch
  Ref<LottaryField> field;           // the chance told of each catch

  void OnTriggerEnter(Object& other) override;
  void Update() override;
  // Swells the label to its full size and back to rest.
  Sequence PushSize();
};

}  // namespace zorvex::game
