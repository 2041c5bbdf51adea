#pragma once
// The play area: a control, usually on a full-screen image, that lies
// beneath every other control. It tells its listeners when a press begins on
// it and when that press ends, and knows whether it is held and where.

#include <functional>
#include <vector>

#include "engine/ui/PointerHandler.h"

namespace zorvex {

class PlayArea : public PointerHandler {
 public:
  using Listener = std::function<void(Vector2 screenPosition)>;

  void AddDownListener(Listener listener) { downListeners_.push_back(std::move(listener)); }
  void AddUpListener(Listener listener) { upListeners_.push_back(std::move(listener)); }

  bool IsHeld() const { return held_; }
  // Where the pointer is while held, in screen pixels; where it was let go after.
  Vector2 PointerPosition() const { return position_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerDrag(const PointerEventData& data) override { position_ = data.screenPosition; }
  void OnPointerUp(const PointerEventData& data) override;
  bool IsBackground() const override { return true; }

 private:
  static void Tell(const std::vector<Listener>& listeners, Vector2 position);

  std::vector<Listener> downListeners_;
  std::vector<Listener> upListeners_;
  bool held_ = false;
  Vector2 position_;
};

}  // namespace zorvex
