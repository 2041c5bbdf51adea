#pragma once
// A horizontal slider: a value between a minimum and a maximum, set by
// pressing or dragging along its image (left edge = minimum, right edge =
// maximum). Listeners hear every change of the value, whether from the
// pointer or from SetValue. Optional fill and handle objects are kept in
// step with the value: the fill's image grows from the left edge, the
// handle slides along.

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"

namespace zorvex {

class Slider : public PointerHandler {
 public:
  using Listener = std::function<void(float value)>;

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  ObjectRef fill;    // an object with an Image, a child of the slider's object
  ObjectRef handle;  // a child of the slider's object

  float Value() const { return value_; }
  // Clamps (and rounds, with wholeNumbers); listeners hear it if it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

  void Start() override { UpdateVisuals(); }
  void OnPointerDown(const PointerEventData& data) override { FollowPointer(data); }
  void OnPointerDrag(const PointerEventData& data) override { FollowPointer(data); }

 private:
  float Constrain(float value) const;
  void FollowPointer(const PointerEventData& data);
  void UpdateVisuals();

  float value_ = 0.0f;
  std::vector<Listener> listeners_;
};

}  // namespace zorvex
