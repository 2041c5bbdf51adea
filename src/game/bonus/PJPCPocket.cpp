/*
 * Reports each lottery ball that enters to the field, then sparkles and pulses the label, which
 * Update keeps over the pocket.
 */
#include "game/bonus/PJPCPocket.h"

#include "engine/core/Object.h"
#include "engine/sequence/Waits.h"
#include "game/bonus/BonusPocket.h"
#include "game/presentation/Facilities.h"
#include "game/state/Globals.h"

namespace zorvex::game {

void PJPCPocket::OnTriggerEnter(Object& other) {
  if (other.IsRemoved() || !other.CompareTag(Globals::TAG_LOTTARY_BALL)) return;
  if (LottaryField* chance = field.Get()) chance->pocket(other, pocketType);
  // The pulse and the sparkle follow any lottery ball, even one whose catch the field ignores.
  StartSequence(PushSize());
  BonusPocket::Sparkle(*this, effect);
}

void PJPCPocket::Update() { BonusPocket::PlaceLabel(*this, sprite); }

Sequence PJPCPocket::PushSize() {
  for (float i = 0.0f; i <= 1.0f; i += PULSE_STEP) {
    // Sets only the scale; the position belongs to Update.
    const float scale = Facilities::moveCos2(i, LABEL_REST_SCALE, 1.0f);
    if (Object* label = sprite.Get()) label->GetTransform().SetLocalScale({scale, scale, scale});
    co_await NextPhysicsStep();
  }
}

}  // namespace zorvex::game
