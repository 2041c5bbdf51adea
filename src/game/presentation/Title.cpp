/*
 * Prepares the saved state and table assets when the title opens, pulses the tap prompt and passes
 * the chosen scene to Fade.
 */
#include "game/presentation/Title.h"

#include <cmath>

#include "engine/core/Object.h"
#include "game/presentation/Fade.h"
#include "game/state/Globals.h"
#include "game/state/SaveData.h"
#include "game/state/Startup.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

void Title::Start() {
  SaveData::LoadFile();
  TakeSideAskedFor();
  Globals::LoadAssets();
}

void Title::TakeSideAskedFor() {
  if (!Startup::side) return;
  StaticValue::side = *Startup::side;  // the side pieces follow it when a table opens
  // Cleared once used, so a later title screen keeps the side set since.
  Startup::side.reset();
}

void Title::FixedUpdate() {
  if (Object* prompt = pleaseTap.Get()) {
    // Scale swings between 0.75 and 1.25; at 0.02 a step, one pulse takes about 100 steps.
    const float s = 1.0f + 0.25f * std::sin(angle * PI);
    prompt->GetTransform().SetLocalScale({s, s, s});
  }
  angle += 0.02f;
  if (angle >= 2.0f) angle -= 2.0f;
}

void Title::LoadPusherGame() {
  Fade::isFadeIn = true;
  Fade::nextScene = "MainGame";
}

void Title::LoadBetGame() {
  Fade::isFadeIn = true;
  Fade::nextScene = "BetGame";
}

}  // namespace zorvex::game
