/*
 * Runs the jackpot celebration as one coroutine, begun by Start, that moves the logo, fades the
 * glow layers and the filter, and ends by removing its own object. The pictures are reached
 * through handles and skipped when absent, so a sparse overlay keeps the same timing. ShowAmount
 * stands apart from the sequence and only hands the number to the display.
 */
#include "game/bonus/JackpotAnim.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/sequence/Waits.h"
#include "engine/ui/Image.h"
#include "game/presentation/Facilities.h"
#include "game/state/SE.h"

namespace zorvex::game {
namespace {

constexpr int LOGO_BEZIER_DEGREE = 3;

Image* ImageOf(const ObjectRef& object) { return object ? object->GetComponent<Image>() : nullptr; }

void SetColor(const ObjectRef& object, Color color) {
  if (Image* image = ImageOf(object)) image->color = color;
}

// x and z are written as 0 on each pass, so the logo's resting place is its parent's origin.
void PlaceLogo(const ObjectRef& logo, float progress, float from, float to) {
  if (Object* o = logo.Get())
    o->GetTransform().SetLocalPosition({0.0f, Facilities::moveBezier(LOGO_BEZIER_DEGREE, progress, from, to), 0.0f});
}

}  // namespace

void JackpotAnim::ShowAmount(int32_t coins) {
  // Kept even with no display, so Amount() still answers.
  amount = coins;
  if (CounterDisplay* display = amountDisplay.Get()) display->SetValue(coins);
}

void JackpotAnim::Start() { StartSequence(StartJackpotAnim()); }

Sequence JackpotAnim::StartJackpotAnim() {
  co_await Seconds(WAIT_SECONDS);
  SE::Play(SE::JACKPOT_TITLE);

  for (float i = 0.0f; i <= 1.0f; i += MOVE_STEP) {
    PlaceLogo(jackpotObj, i, LOGO_TRAVEL, 0.0f);
    co_await NextPhysicsStep();
  }

  // An overlay built with fewer than two glow layers simply shows none.
  const ObjectRef flash = jackpotAddiveObj.size() > 0 ? jackpotAddiveObj[0] : ObjectRef{};
  const ObjectRef glow = jackpotAddiveObj.size() > 1 ? jackpotAddiveObj[1] : ObjectRef{};
  for (float i = 0.0f; i <= 1.0f; i += FLASH_STEP) {
    const float c = Facilities::moveCos2(i, 0.0f, 1.0f);
    SetColor(flash, Color(c, c, c, 1.0f));
    SetColor(glow, Color(1.0f - i, 1.0f - i, 1.0f - i, 1.0f));
    // At i = 0.25 the glow has brightness 0.75 and scale 1 + 3 * 0.25 = 1.75.
    const float scale = 1.0f + GLOW_GROWTH * i;
    if (Object* g = glow.Get()) g->GetTransform().SetLocalScale({scale, scale, 1.0f});
    co_await NextPhysicsStep();
  }

  co_await Seconds(HOLD_SECONDS);

  const Image* filter = ImageOf(filterObj);
  // Read once before the loop, which overwrites the filter's colour: from 0.6, the pass at i = 0.5
  // gives 0.3.
  const float a = filter ? filter->color.a : 0.0f;
  for (float i = 0.0f; i <= 1.0f; i += MOVE_STEP) {
    PlaceLogo(jackpotObj, i, 0.0f, LOGO_TRAVEL);
    SetColor(filterObj, Color(0.0f, 0.0f, 0.0f, a - a * i));
    co_await NextPhysicsStep();
  }
  GetScene().Remove(GetObject());
}

}  // namespace zorvex::game
