/*
 * Sways the field and runs the jackpot chance as a coroutine that drops a ball, waits for its
 * first pocket and awards it, looping for as long as the pocket is NEXT. The pocket call decides
 * at once whether a catch counts and records it in hitPocket; the coroutine wakes on the signal
 * and works from that value. The jackpot value is shared by the count-up, the celebration, the
 * payout and the display, and is put back to its start after the chance.
 */
#include "game/bonus/LottaryField.h"

#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Waits.h"
#include "game/bonus/JackpotAnim.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/WinInfo.h"
#include "game/presentation/BGM.h"
#include "game/presentation/HalfTurns.h"
#include "game/state/Globals.h"
#include "game/state/PlayStats.h"
#include "game/state/SE.h"
#include "game/state/StaticValue.h"
#include "game/table/InsertCoin.h"

namespace zorvex::game {

void LottaryField::Start() {
  // Phases count in half-turns, so 0 to 2 covers one whole cycle and each axis starts anywhere in
  // its sway.
  roolX = Random::Range(0.0f, 2.0f);
  roolZ = Random::Range(0.0f, 2.0f);
}

void LottaryField::FixedUpdate() {
  const float a = SwingStep(roolX, speedX);
  const float b = SwingStep(roolZ, speedZ);
  if (Body* body = GetObject().GetComponent<Body>()) body->MoveRotation(Quaternion::Euler({a * maxX, 0.0f, b * maxZ}));
}

void LottaryField::SetNum(int32_t value) {
  if (value < 0) return;  // no digit pictures for a sign: the display keeps what it showed
  // Ones first: 2345 gives 5, then 234 - 230 = 4, 23 - 20 = 3 and 2 - 0 = 2. Places above the
  // thousands are dropped.
  const int32_t digits[4] = {value % 10, value / 10 - value / 100 * 10, value / 100 - value / 1000 * 10,
                             value / 1000 - value / 10000 * 10};
  for (int place = 3; place >= 0; --place) {
    const int32_t d = digits[place];
    Object* shown = spriteObj[static_cast<size_t>(place)].Get();
    if (!shown) continue;
    if (SpriteRenderer* renderer = shown->GetComponent<SpriteRenderer>())
      renderer->sprite = numSprite[static_cast<size_t>(d)];
  }
}

void LottaryField::Show(int32_t value) {
  jackpot = value;
  SetNum(jackpot);
}

Sequence LottaryField::CountUpAnimation(int32_t nextValue) {
  // From 2000 to 3000, 47 steps add 987 and the 48th is cut to land on 3000. From 9500 a raise to
  // 10500 stops at 9999. The first step is shown at once, before any wait.
  const int32_t target = nextValue > MAX_JACKPOT ? MAX_JACKPOT : nextValue;
  for (;;) {
    jackpot += COUNT_UP_STEP;
    if (jackpot >= target) jackpot = target;
    SetNum(jackpot);
    if (jackpot == target) co_return;
    co_await NextPhysicsStep();
  }
}

Sequence LottaryField::Number() {
  co_await Seconds(DISPLAY_RESET_DELAY);
  Show(START_JACKPOT);
}

void LottaryField::pocket(const Object& ball, POCKET entered) {
  // hitPocket is set here and not when the coroutine wakes, so a second pocket touched in the same
  // physics step is already refused. An earlier ball fails the comparison with currentBall.
  if (hitPocket != POCKET::NONE || currentBall.Get() != &ball) return;
  hitPocket = entered;
  caught.Raise(entered);
}

Sequence LottaryField::StartJPC() {
  // Run under the lottery manager, so it may outlive the field.
  const Ref<LottaryField> self = this;
  Show(START_JACKPOT);
  do {
    // Reopens the catch for the new ball; left at NEXT, it would make pocket() refuse the ball and
    // the wait below would not end.
    hitPocket = POCKET::NONE;
    SE::Play(SE::LOTTERY_BALL);
    if (!ball) {
      DebugLog::Write("LottaryField: no ball template; the chance ends without a drop");
      co_return;
    }
    currentBall = GetScene().Spawn(*ball, ballDrop, Vector3{0.0f, 0.0f, 0.0f});
    const std::optional<POCKET> first = co_await caught.Wait(SequenceScheduler::Wait::PHYSICS_STEP);
    if (!self || !first) co_return;

    if (hitPocket == POCKET::JP) {
      SE::Play(SE::JACKPOT_POCKET);
      if (BGM* music = Globals::bgm.Get()) music->StopSound(BGM::JACKPOT_CHANCE);
    } else {
      SE::Play(SE::POCKET);
    }
    PlayStats::CountJackpotPocket(static_cast<int32_t>(hitPocket));
    co_await Award();
    if (!self) co_return;

    // The removal is only scheduled, so after a NEXT the old ball may still lie on the field while
    // the new one rolls.
    if (Object* rolled = currentBall.Get(); rolled && !rolled->IsRemoved()) GetScene().Remove(*rolled, BALL_REMOVAL_DELAY);
    currentBall = {};
  } while (hitPocket == POCKET::NEXT);

  co_await Seconds(AFTER_AWARD);
  if (!self) co_return;
  // Started on the field and not awaited, so the display's reset does not hold up the caller.
  StartSequence(Number());
}

Sequence LottaryField::Award() {
  switch (hitPocket) {
    case POCKET::WIN100:
      StaticValue::PayIntoQueue(100, PAYOUT_SOURCE::JACKPOT_CHANCE);
      WinInfo::winBuf.push_back(100);
      break;
    case POCKET::WIN200:
      StaticValue::PayIntoQueue(200, PAYOUT_SOURCE::JACKPOT_CHANCE);
      WinInfo::winBuf.push_back(200);
      break;
    case POCKET::NEXT:
      // Counts up alongside the wait below; the target is worked out now, from the jackpot before
      // the raise.
      StartSequence(CountUpAnimation(jackpot + NEXT_RAISE));
      ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::PJPC_NEXT);
      co_await Seconds(NEXT_WAIT);
      break;
    case POCKET::JP:
      if (jackpotCanvas) {
        Object& celebration = GetScene().Spawn(*jackpotCanvas, Vector3{});  // an overlay: its template places it
        if (JackpotAnim* anim = celebration.GetComponent<JackpotAnim>()) anim->ShowAmount(jackpot);
      }
      co_await Seconds(JACKPOT_PAY_DELAY);
      // Reads the same value the celebration was given, since no new ball, and so no raise, comes
      // before this award ends.
      StaticValue::PayIntoQueue(jackpot, PAYOUT_SOURCE::JACKPOT);
      InsertCoin::isJackpot = true;
      PlayStats::CountJackpot(jackpot);
      break;
    case POCKET::NONE:
      break;
  }
}

}  // namespace zorvex::game
