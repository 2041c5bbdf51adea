/*
 * Takes the requested scene out of Startup, leaving it empty, and hands it to Fade once the
 * picture's alpha is 0, or at once without a picture.
 */
#include "game/presentation/StartupRoute.h"

#include <string>
#include <utility>

#include "engine/sequence/Waits.h"
#include "game/presentation/Fade.h"
#include "game/state/Startup.h"

namespace zorvex::game {

void StartupRoute::Start() {
  if (Startup::sceneAfterTitle.empty()) return;
  StartSequence(GoOn(std::exchange(Startup::sceneAfterTitle, {})));
}

Sequence StartupRoute::GoOn(std::string scene) {
  while (fadePicture && fadePicture->color.a > 0.0f) co_await NextPhysicsStep();
  Fade::nextScene = scene;
  Fade::isFadeIn = true;
}

}  // namespace zorvex::game
