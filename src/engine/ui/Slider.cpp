/*
 * Keeps a value within its limits and the fill and handle in step with it. The pointer's place
 * along the track becomes a value in FollowPointer, which goes through SetValue like a call from
 * code; that constrains it, redraws, then tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace zorvex {

float Slider::Constrain(float value) const {
  // The limits may be given in either order; std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Constrain(value);
  UpdateVisuals();
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compares constrained values, so a drag within one whole-number step, or past an end, stays
  // silent.
  if (value_ == before) return;
  // Counted first: a listener added during these calls hears only later changes.
  const size_t count = listeners_.size();
  for (size_t i = 0; i < count; ++i) listeners_[i](value_);
}

float Slider::NormalizedValue() const {
  return maxValue != minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::FollowPointer(const PointerEventData& data) {
  const Image* image = GetObject().GetComponent<Image>();
  if (!image || image->size.x <= 0.0f) return;
  // The local x runs from the centre: on a track 200 wide, x = 50 gives 50 / 200 + 0.5 = 0.75.
  const float t = std::clamp(data.localPosition.x / image->size.x + 0.5f, 0.0f, 1.0f);
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
  const Image* track = GetObject().GetComponent<Image>();
  if (!track) return;
  const float width = track->size.x;
  const float t = std::clamp(NormalizedValue(), 0.0f, 1.0f);
  if (Object* fillObject = fill.Get()) {
    if (Image* fillImage = fillObject->GetComponent<Image>()) {
      fillImage->size.x = width * t;
      Vector3 p = fillObject->GetTransform().LocalPosition();
      // Moving the centre pins the left edge: width 200 at t = 0.25 makes a fill 50 wide centred
      // at -75, so it starts at -100.
      fillObject->GetTransform().SetLocalPosition({-width * 0.5f + width * t * 0.5f, p.y, p.z});
    }
  }
  if (Object* handleObject = handle.Get()) {
    Vector3 p = handleObject->GetTransform().LocalPosition();
    handleObject->GetTransform().SetLocalPosition({-width * 0.5f + width * t, p.y, p.z});
  }
}

}  // namespace zorvex
