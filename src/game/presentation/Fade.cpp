/*
 * Each physics step compares the requested state with the current one and starts a sequence only
 * when they differ, so a request left standing starts one fade.
 */
#include "game/presentation/Fade.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/sequence/Waits.h"

namespace zorvex::game {

void Fade::Start() {
  isFadeIn = false;
  // Differs from isFadeIn, so the first FixedUpdate starts FadeIn and clears the picture.
  nowFade = true;
}

void Fade::FixedUpdate() {
  if (nowFade == isFadeIn) return;
  nowFade = isFadeIn;
  StartSequence(nowFade ? FadeOut() : FadeIn());
}

void Fade::SetAlpha(float alpha) {
  if (Image* image = fadeImage.Get()) image->color = {1.0f, 1.0f, 1.0f, alpha};
}

Sequence Fade::FadeIn() {
  for (float t = 0.0f; t <= 1.0f; t += STEP) {
    SetAlpha(1.0f - t);
    co_await NextPhysicsStep();
  }
  SetAlpha(0.0f);
}

Sequence Fade::FadeOut() {
  for (float t = 0.0f; t <= 1.0f; t += STEP) {
    SetAlpha(t);
    co_await NextPhysicsStep();
  }
  SetAlpha(1.0f);
  GetScene().GetRuntime().LoadScene(nextScene);
}

}  // namespace zorvex::game
