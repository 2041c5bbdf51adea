/*
 * Collects presses in one list and hands it over whole at each latch, emptying it for the next
 * frame.
 */
#include "engine/platform/Keyboard.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zorvex {

bool Keyboard::WentDown(char key) { return std::find(frameKeys_.begin(), frameKeys_.end(), key) != frameKeys_.end(); }

void Keyboard::Press(char key) {
  // std::tolower is undefined for most negative values, which a plain char can hold.
  pending_.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(key))));
}

void Keyboard::LatchFrame() { frameKeys_ = std::exchange(pending_, {}); }

void Keyboard::Reset() {
  pending_.clear();
  frameKeys_.clear();
}

}  // namespace zorvex
