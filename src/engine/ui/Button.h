#pragma once
// A tap target: calls its listeners when a press that began on its image is
// released over it. Needs an Image on the same object.

#include <functional>
#include <vector>

#include "engine/ui/PointerHandler.h"

namespace zorvex {

class Button : public PointerHandler {
 public:
  using Listener = std::function<void()>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Calls the listeners as a tap would.
  void Click();
  // Held down by the pointer right now.
  bool IsHeld() const { return held_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 private:
  std::vector<Listener> listeners_;
  bool held_ = false;
};

}  // namespace zorvex
