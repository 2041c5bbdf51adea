/*
 * A pocket's prize type sets both its tint and what a caught ball triggers. OnTriggerEnter
 * schedules the ball's removal, then pays or announces the prize and tells the board. Balls
 * waiting for removal are held in caughtBalls, shared by DestroyBall, which clears them one by
 * one, and Leave, which takes the rest when the ride ends.
 */
#include "game/lottery/LottaryPocket.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sequence/Waits.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/WinInfo.h"
#include "game/state/Globals.h"
#include "game/state/PlayStats.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

using FIRST_LOT = FirstLottary::FIRST_LOT;

bool LottaryPocket::ColorOf(FIRST_LOT prize, Color& color) {
  switch (prize) {
    case FIRST_LOT::WIN5: color = {0.0f, 0.0f, 1.0f, 1.0f}; return true;
    case FIRST_LOT::WIN10: color = {0.0f, 0.9f, 0.0f, 1.0f}; return true;
    case FIRST_LOT::WIN50: color = {1.0f, 0.7f, 0.0f, 1.0f}; return true;
    case FIRST_LOT::NEXT: color = {1.0f, 0.0f, 0.0f, 1.0f}; return true;
    case FIRST_LOT::FEVER: color = {0.9f, 0.2f, 1.0f, 1.0f}; return true;
    case FIRST_LOT::NONE: break;
  }
  return false;
}

void LottaryPocket::SetType(FIRST_LOT _lotType) {
  lotType = _lotType;
  Color color;
  // NONE has no colour, so the material keeps the one it had.
  if (!ColorOf(lotType, color)) return;
  if (MeshRenderer* look = GetObject().GetComponent<MeshRenderer>()) look->material.color = color;
}

void LottaryPocket::FixedUpdate() {
  if (Ride()) Leave();
}

void LottaryPocket::TellBoard() {
  if (FirstLottary* owner = board.Get()) owner->pocket(lotType);
}

void LottaryPocket::Leave() {
  // A ball caught in the last two seconds goes with its pocket; its own
  // removal would never come, as it is a sequence of this pocket.
  for (const ObjectRef& ball : caughtBalls)
    if (Object* b = ball.Get(); b && !b->IsRemoved()) GetScene().Remove(*b);
  caughtBalls.clear();
  GetScene().Remove(GetObject());
}

// A WIN10 catch pays 10 coins, queues a banner of 10 and tells the board; NEXT only tells the
// board. A NONE pocket pays nothing, yet its ball is still removed and the catch counted.
void LottaryPocket::OnTriggerEnter(Object& other) {
  if (other.IsRemoved() || !other.CompareTag(Globals::TAG_LOTTARY_BALL)) return;
  StartSequence(DestroyBall(other));
  switch (lotType) {
    case FIRST_LOT::WIN5:
      StaticValue::PayIntoQueue(5, PAYOUT_SOURCE::FIRST_LOTTERY);
      WinInfo::winBuf.push_back(5);
      TellBoard();
      break;
    case FIRST_LOT::WIN10:
      StaticValue::PayIntoQueue(10, PAYOUT_SOURCE::FIRST_LOTTERY);
      WinInfo::winBuf.push_back(10);
      TellBoard();
      break;
    case FIRST_LOT::WIN50:
      StaticValue::PayIntoQueue(50, PAYOUT_SOURCE::FIRST_LOTTERY);
      WinInfo::winBuf.push_back(50);
      TellBoard();
      break;
    case FIRST_LOT::NEXT:
      TellBoard();
      break;
    case FIRST_LOT::FEVER:
      TellBoard();
      ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::FEVER);
      StaticValue::ChangeSlotMode(SLOT_MODE::FEVER);
      break;
    case FIRST_LOT::NONE:
      break;
  }
  PlayStats::CountPrize(static_cast<int32_t>(lotType));
  Sparkle();
}

// Takes the handle by value, so the sequence keeps its own copy across the delay. The ball may
// have been removed elsewhere in that time, hence the check before removing it.
Sequence LottaryPocket::DestroyBall(ObjectRef ball) {
  caughtBalls.push_back(ball);
  co_await Seconds(BALL_REMOVAL_DELAY);
  caughtBalls.erase(std::remove(caughtBalls.begin(), caughtBalls.end(), ball), caughtBalls.end());
  if (Object* b = ball.Get(); b && !b->IsRemoved()) GetScene().Remove(*b);
}

}  // namespace zorvex::game
