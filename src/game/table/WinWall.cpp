/*
 * Settles what falls into the sensor: a coin raises the balance, a ball leaves the field count and
 * asks the lottery queue for an icon.
 */
#include "game/table/WinWall.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/state/Globals.h"
#include "game/state/SE.h"
#include "game/state/StaticValue.h"
#include "game/state/TableStats.h"

namespace zorvex::game {

void WinWall::OnTriggerEnter(Object& other) {
  if (other.IsRemoved()) return;  // already taken by another sensor in this step
  if (other.CompareTag(Globals::TAG_COIN)) {
    StaticValue::coins += 1;
    SE::Play(SE::COIN_WON);
    ++TableStats::coinsCredited;
    GetScene().Remove(other);
  } else if (other.CompareTag(Globals::TAG_BALL)) {
    StaticValue::fieldBall -= 1;
    SE::Play(SE::BALL_WON);
    // Without a manager the ball is still counted and removed, but no lottery sequence starts.
    if (LotteryQueue* manager = lotManager.Get()) StartSequence(manager->AddChallengeIcon(LOTTARY::FIRSTLOT));
    ++TableStats::ballsCredited;
    GetScene().Remove(other);
  }
}

}  // namespace zorvex::game
