#pragma once
// The path every banner takes across the screen: in from the right edge, a
// slow drift across the middle, out past the left edge. Each leg moves the
// banner's local x once a physics step on a linear curve whose progress is
// summed in single precision, so the legs take 10, 101 and 10 steps: 121
// physics steps a banner. The banner's parent sets its height.
//
// Also the waits around it: a banner looks at its queue once a second and
// rests a second after each showing.

#include "engine/sequence/Sequence.h"

namespace zorvex {
class Transform;
}

namespace zorvex::game {

class BannerSlide {
 public:
  static constexpr float SLIDE_STEP = 0.1f;   // the legs in and out: 10 passes each
  static constexpr float DRIFT_STEP = 0.01f;  // the drift: 101 passes
  static constexpr float DRIFT_FROM = 50.0f;
  static constexpr float DRIFT_TO = -50.0f;
  static constexpr float POLL_SECONDS = 1.0f;
  static constexpr float REST_SECONDS = 1.0f;

  // Slides the banner in from x = edge to the drift, across it, and out
  // toward x = -edge, ending one step after its last placement.
  static Sequence Across(Transform& banner, float edge);

  // One leg: x = movePos(t, from, to) for t = 0, step, ... while t <= 1,
  // one value a physics step.
  static Sequence Leg(Transform& banner, float step, float from, float to);
};

}  // namespace zorvex::game
