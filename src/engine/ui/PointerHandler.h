#pragma once
// A control: a component beside an Image that answers the pointer. The
// router (PointerRouter.h) offers a press to the topmost enabled image on an
// active object whose control is enabled; that control then gets the drags
// and the release of that press, wherever the pointer goes.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zorvex {

struct PointerEventData {
  Vector2 screenPosition;  // pixels from the bottom-left
  Vector2 localPosition;   // in the control's image rectangle, canvas units from its centre
  bool overImage = false;  // the pointer is over the control's image
};

class PointerHandler : public Component {
 public:
  virtual void OnPointerDown(const PointerEventData& /*data*/) {}
  virtual void OnPointerDrag(const PointerEventData& /*data*/) {}
  virtual void OnPointerUp(const PointerEventData& /*data*/) {}
  // Background controls (the play area) get a press only when no other
  // control under the pointer takes it.
  virtual bool IsBackground() const { return false; }
};

}  // namespace zorvex
