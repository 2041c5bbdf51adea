/*
 * Passes lottery balls that enter the pocket on to the tray with this pocket's prize, sparkles,
 * and places the label anew in each Update.
 */
#include "game/bonus/Lottary03Pocket.h"

#include "engine/core/Object.h"
#include "game/bonus/BonusPocket.h"
#include "game/state/Globals.h"

namespace zorvex::game {

void Lottary03Pocket::OnTriggerEnter(Object& other) {
  if (other.IsRemoved() || !other.CompareTag(Globals::TAG_LOTTARY_BALL)) return;
  if (Lottary03* lottery = tray.Get()) lottery->pocket(pocketType);
  BonusPocket::Sparkle(*this, effect);
}

void Lottary03Pocket::Update() { BonusPocket::PlaceLabel(*this, sprite); }

}  // namespace zorvex::game
