/*
 * Sweeps the sensor along x by code and adds one to the slot stock for each coin that enters.
 */
#include "game/table/Checker.h"

#include <cmath>

#include "engine/core/Object.h"
#include "game/state/Globals.h"
#include "game/state/SE.h"
#include "game/state/SlotShared.h"
#include "game/state/StaticValue.h"
#include "game/table/MoveByCode.h"

namespace zorvex::game {

void Checker::FixedUpdate() {
  angle += sweepSpeed;
  // Two half-turns are one full sine period, so x does not jump: 2.1 and 0.1 give the same
  // position.
  if (angle >= 2.0f) angle -= 2.0f;
  Vector3 position = GetTransform().Position();
  position.x = sweepHalfWidth * std::sin(angle * PI);
  MoveByCode(GetObject(), position);
}

void Checker::OnTriggerEnter(Object& other) {
  if (!other.CompareTag(Globals::TAG_COIN)) return;
  StaticValue::slotStock += 1;
  SlotShared::canUpdateStock = true;  // the slot redraws its stock lamps
  SE::Play(SE::STOCK);
}

}  // namespace zorvex::game
