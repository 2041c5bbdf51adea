#include "engine/ui/PlayArea.h"

namespace zorvex {

void PlayArea::Tell(const std::vector<Listener>& listeners, Vector2 position) {
  // Copied: a listener may add listeners, which hear from the next press on.
  const std::vector<Listener> snapshot = listeners;
  for (const Listener& listener : snapshot) listener(position);
}

void PlayArea::OnPointerDown(const PointerEventData& data) {
  held_ = true;
  position_ = data.screenPosition;
  Tell(downListeners_, position_);
}

void PlayArea::OnPointerUp(const PointerEventData& data) {
  held_ = false;
  position_ = data.screenPosition;
  Tell(upListeners_, position_);
}

}  // namespace zorvex
