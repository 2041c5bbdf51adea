#pragma once
// The player's pointer: a mouse or a finger, one at a time. Positions are in
// screen pixels, x from the left edge, y from the bottom edge.
//
// The window (or a test, or the autoplayer) feeds presses, moves and releases
// as they happen; at the start of each frame the platform latches what came
// in since the last frame. The readings below then hold for that whole frame.

#include <vector>

#include "engine/core/Math.h"

namespace zorvex {

struct PointerEvent {
  enum class Kind { DOWN, MOVE, UP };
  Kind kind = Kind::MOVE;
  Vector2 position;
};

class Pointer {
 public:
  // --- readings for this frame ---
  static Vector2 Position() { return position_; }
  static bool IsPressed() { return pressed_; }
  // The pointer went down (or up) at least once since the last frame.
  static bool WentDown() { return wentDown_; }
  static bool WentUp() { return wentUp_; }
  // What happened since the last frame, in order.
  static const std::vector<PointerEvent>& FrameEvents() { return frameEvents_; }

  // --- feeding ---
  // A press while pressed, or a release while not, is ignored.
  static void Press(Vector2 position);
  static void Move(Vector2 position);
  static void Release(Vector2 position);
  // Makes what was fed since the last latch this frame's readings.
  static void LatchFrame();
  // Forgets what was fed since the last latch, as if it never came: the
  // feed goes back to the latched state (a replay's input stands in for it).
  static void DiscardPending();
  // Back to released, at the origin, with nothing pending (tests).
  static void Reset();

 private:
  static inline Vector2 position_{};
  static inline bool pressed_ = false;
  static inline bool wentDown_ = false;
  static inline bool wentUp_ = false;
  static inline bool feedPressed_ = false;
  static inline std::vector<PointerEvent> pending_;
  static inline std::vector<PointerEvent> frameEvents_;
};

}  // namespace zorvex
