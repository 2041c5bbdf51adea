/*
 * Rewrites the object's local scale every frame from its Button's held state, so a scale set
 * elsewhere does not last.
 */
#include "engine/ui/SinksWhileHeld.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace zorvex {

void SinksWhileHeld::Update() {
  const Button* button = GetObject().GetComponent<Button>();
  const float s = button && button->IsHeld() ? heldScale : 1.0f;
  GetTransform().SetLocalScale({s, s, 1.0f});
}

}  // namespace zorvex
