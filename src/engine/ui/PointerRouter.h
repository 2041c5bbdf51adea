#pragma once
// Hands the pointer's presses to the scene's controls.
//
// A press goes to the topmost image under the pointer (the last in hierarchy
// order) that is enabled, on an active object, takes presses, and has an
// enabled control beside it; background controls (the play area) come after
// all others, whatever their place in the hierarchy. The control that took a
// press gets every drag of it and its release, even off its image, as long
// as it exists.

#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"

namespace zorvex {

class Scene;

class PointerRouter {
 public:
  // Delivers this frame's pointer events (Pointer::FrameEvents) to the
  // scene's controls, for a screen of the given size.
  void Route(Scene& scene, int screenWidth, int screenHeight);
  // Forgets the press in progress (a new scene starts without one).
  void Reset() { pressed_ = {}; }
  PointerHandler* PressedControl() const { return pressed_.Get(); }

  // The control a press at that point would go to, or none.
  static PointerHandler* ControlAt(Scene& scene, Vector2 screenPoint, int screenWidth, int screenHeight);

 private:
  Ref<PointerHandler> pressed_;  // reads as none once its scene is left
};

}  // namespace zorvex
