/*
 * Turns pointer input fed at any moment into readings that change only at a latch. Press, Move and
 * Release append to a pending list, which LatchFrame takes over and replays. feedPressed_ follows
 * the feed and pressed_ the latched frames, so the two can differ until the next latch.
 */
#include "engine/platform/Pointer.h"

#include <utility>

namespace zorvex {

void Pointer::Press(Vector2 position) {
  if (feedPressed_) return;
  feedPressed_ = true;
  pending_.push_back({PointerEvent::Kind::DOWN, position});
}

void Pointer::Move(Vector2 position) {
  // Consecutive moves fold into one: only where the pointer ended up matters.
  if (!pending_.empty() && pending_.back().kind == PointerEvent::Kind::MOVE) {
    pending_.back().position = position;
    return;
  }
  pending_.push_back({PointerEvent::Kind::MOVE, position});
}

void Pointer::Release(Vector2 position) {
  if (!feedPressed_) return;
  feedPressed_ = false;
  pending_.push_back({PointerEvent::Kind::UP, position});
}

void Pointer::LatchFrame() {
  frameEvents_ = std::exchange(pending_, {});
  wentDown_ = false;
  wentUp_ = false;
  // A DOWN and an UP in one frame set both flags and leave pressed_ false, so a quick tap still
  // shows.
  for (const PointerEvent& event : frameEvents_) {
    position_ = event.position;
    if (event.kind == PointerEvent::Kind::DOWN) {
      wentDown_ = true;
      pressed_ = true;
    } else if (event.kind == PointerEvent::Kind::UP) {
      wentUp_ = true;
      pressed_ = false;
    }
  }
}

void Pointer::DiscardPending() {
  pending_.clear();
  // Otherwise a discarded press would leave the feed held and the next Press would be ignored.
  feedPressed_ = pressed_;
}

void Pointer::Reset() {
  position_ = {};
  pressed_ = wentDown_ = wentUp_ = feedPressed_ = false;
  pending_.clear();
  frameEvents_.clear();
}

}  // namespace zorvex
