#include "engine/ui/Button.h"

namespace zorvex {

void Button::Click() {
  // A listener may add listeners; those wait for the next tap.
  const size_t count = listeners_.size();
  for (size_t i = 0; i < count; ++i) listeners_[i]();
}

void Button::OnPointerDown(const PointerEventData& /*data*/) { held_ = true; }

void Button::OnPointerUp(const PointerEventData& data) {
  held_ = false;
  if (data.overImage) Click();
}

}  // namespace zorvex
