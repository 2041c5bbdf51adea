#include "game/lottery/BannerSlide.h"

#include "engine/core/Transform.h"
#include "engine/sequence/Waits.h"
#include "game/presentation/Facilities.h"

namespace zorvex::game {

Sequence BannerSlide::Leg(Transform& banner, float step, float from, float to) {
  // A float sum on purpose: its pass count is how long the banner stays.
  for (float t = 0.0f; t <= 1.0f; t += step) {
    banner.SetLocalPosition({Facilities::movePos(t, from, to), 0.0f, 0.0f});
    co_await NextPhysicsStep();
  }
}

Sequence BannerSlide::Across(Transform& banner, float edge) {
  co_await Leg(banner, SLIDE_STEP, edge, DRIFT_FROM);
  co_await Leg(banner, DRIFT_STEP, DRIFT_FROM, DRIFT_TO);
  co_await Leg(banner, SLIDE_STEP, DRIFT_TO, -edge);
}

}  // namespace zorvex::game
