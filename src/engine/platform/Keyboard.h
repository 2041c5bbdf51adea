#pragma once
// The keyboard, as far as a game on a phone needs one: a key pressed is an
// event of the frame it came in, for hidden controls and tools. Keys are
// named by the character on them, in lower case ('1', 'j').
//
// The window (or a test) feeds presses as they happen; at the start of each
// frame the platform latches what came in since the last frame, so a press
// reads as pressed for that one frame only. A key held down is one press.

#include <vector>

namespace zorvex {

class Keyboard {
 public:
  // --- readings for this frame ---
  static bool WentDown(char key);
  // The keys pressed since the last frame, in order.
  static const std::vector<char>& FrameKeys() { return frameKeys_; }

  // --- feeding ---
  // Upper-case letters are taken as their lower-case key.
  static void Press(char key);
  // Makes what was fed since the last latch this frame's readings.
  static void LatchFrame();
  // Forgets what was fed since the last latch (a replay's input stands in for it).
  static void DiscardPending() { pending_.clear(); }
  // Nothing pressed and nothing pending (tests).
  static void Reset();

 private:
  static inline std::vector<char> pending_;
  static inline std::vector<char> frameKeys_;
};

}  // namespace zorvex
