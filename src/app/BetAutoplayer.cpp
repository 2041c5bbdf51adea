#include "app/BetAutoplayer.h"

#include <algorithm>
#include <array>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "game/betgame/BetGameStart.h"
#include "game/betgame/BetTapToStart.h"
#include "game/state/StaticValue.h"
#include "scenes/BetGameScene.h"

namespace zorvex::app {
namespace {

using game::BetTapToStart;
using game::StaticValue;

constexpr std::array<int32_t, 5> BETS = {10, 20, 30, 50, 100};
constexpr int32_t COINS_PER_BET = 20;  // a bet is never more than a twentieth of the coins
constexpr float THINK_MIN = 0.2f, THINK_MAX = 1.2f;  // seconds between taps

Vector2 CentreOnScreen(const Object& object) {
  const Image* image = object.GetComponent<Image>();
  if (!image) return {};
  const auto corners = image->ScreenCorners(Screen::Width(), Screen::Height());
  return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

bool BetAutoplayer::BeforeFrame(const Runtime& runtime, double frameSeconds) {
  const Scene* scene = runtime.CurrentScene();
  if (!scene || scene->Name() != scenes::BET_GAME) {
    holding_ = false;
    return false;
  }
  if (holding_) {
    Pointer::Release(heldAt_);  // a tap: down in one frame, up in the next
    holding_ = false;
    thinking_ = Uniform(THINK_MIN, THINK_MAX);
    return true;
  }
  thinking_ -= frameSeconds;
  if (thinking_ <= 0.0) Decide(*scene);
  return true;
}

bool BetAutoplayer::TapObject(const Scene& scene, const char* name) {
  const Object* object = scene.Find(name);
  if (!object || !object->IsActive()) return false;
  heldAt_ = CentreOnScreen(*object);
  Pointer::Press(heldAt_);
  holding_ = true;
  ++taps_;
  return true;
}

const char* BetAutoplayer::ButtonToward(int32_t bet, int32_t target) {
  if (bet < target) return target - bet >= 100 ? scenes::BET_UP_100 : scenes::BET_UP_10;
  if (bet > target) return bet - target >= 100 ? scenes::BET_DOWN_100 : scenes::BET_DOWN_10;
  return nullptr;
}

void BetAutoplayer::ChooseTarget() {
  const int32_t most = std::max<int32_t>(game::BetGameStart::BET_MIN, StaticValue::coins / COINS_PER_BET);
  const auto pick = static_cast<size_t>(Uniform(0.0f, static_cast<float>(BETS.size()) - 0.001f));
  target_ = std::min(BETS[pick], most - most % game::BetGameStart::BET_STEP);
  target_ = std::max(target_, game::BetGameStart::BET_MIN);
  roundsUntilNewBet_ = static_cast<int32_t>(Uniform(3.0f, 12.0f));
}

void BetAutoplayer::Decide(const Scene& scene) {
  thinking_ = Uniform(THINK_MIN, THINK_MAX);
  // A chance that is ready waits for a tap anywhere; the prompt is as good a place as any.
  if (BetTapToStart::isNowJackpot && BetTapToStart::canStart) {
    TapObject(scene, scenes::BET_PROMPT);
    return;
  }
  if (BetTapToStart::canChangeBet()) {
    if (roundsUntilNewBet_ <= 0) ChooseTarget();
    // The setter keeps the bet at the coins held: a target above them is out of reach.
    const int32_t reachable = std::min(target_, StaticValue::coins.Get());
    if (const char* button = ButtonToward(StaticValue::betCoins, reachable)) {
      TapObject(scene, button);
      return;
    }
  }
  switch (BetTapToStart::TapRefusal()) {
    case BetTapToStart::REFUSAL::NONE:
      if (TapObject(scene, scenes::BET_PROMPT)) --roundsUntilNewBet_;
      return;
    case BetTapToStart::REFUSAL::BET_ABOVE_COINS:
      if (BetTapToStart::canChangeBet()) TapObject(scene, scenes::BET_DOWN_10);
      return;
    default:
      return;  // busy, or no coins at all: nothing a tap can do
  }
}

}  // namespace zorvex::app
