/*
 * Turns the frame's pointer events into calls on controls. A DOWN picks a control through
 * ControlAt and keeps it in pressed_; the MOVE and UP events that follow go to that same control
 * with no new search. EventFor packs each event for its receiver, giving the point both in screen
 * pixels and inside the control's own image.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Scene.h"
#include "engine/platform/Pointer.h"
#include "engine/render/Hierarchy.h"
#include "engine/ui/Image.h"

namespace zorvex {
namespace {

PointerHandler* EnabledControlOf(const Object& object) {
  for (PointerHandler* handler : object.GetComponents<PointerHandler>())
    if (handler->Enabled()) return handler;
  return nullptr;
}

// Without an Image beside the control, localPosition keeps its default and overImage stays false.
PointerEventData EventFor(const PointerHandler& control, Vector2 screenPoint, int width, int height) {
  PointerEventData data;
  data.screenPosition = screenPoint;
  if (const Image* image = control.GetObject().GetComponent<Image>()) {
    data.localPosition = image->ScreenToLocal(screenPoint, width, height);
    data.overImage = image->Enabled() && image->ContainsScreenPoint(screenPoint, width, height);
  }
  return data;
}

}  // namespace

PointerHandler* PointerRouter::ControlAt(Scene& scene, Vector2 screenPoint, int screenWidth, int screenHeight) {
  PointerHandler* top = nullptr;
  PointerHandler* topBackground = nullptr;
  WalkActiveHierarchy(scene, [&](Object& object) {
    const Image* image = object.GetComponent<Image>();
    // An image skipped here or below does not block the press: it falls through to whatever
    // control lies beneath.
    if (!image || !image->Enabled() || !image->takesPresses) return;
    PointerHandler* control = EnabledControlOf(object);
    if (!control || !image->ContainsScreenPoint(screenPoint, screenWidth, screenHeight)) return;
    (control->IsBackground() ? topBackground : top) = control;  // later in the walk = drawn on top
  });
  return top ? top : topBackground;
}

void PointerRouter::Route(Scene& scene, int screenWidth, int screenHeight) {
  for (const PointerEvent& event : Pointer::FrameEvents()) {
    switch (event.kind) {
      case PointerEvent::Kind::DOWN:
        pressed_ = ControlAt(scene, event.position, screenWidth, screenHeight);
        // When the press hit no control, Get gives none, and the drags and release that follow are
        // dropped too.
        if (PointerHandler* control = pressed_.Get())
          control->OnPointerDown(EventFor(*control, event.position, screenWidth, screenHeight));
        break;
      case PointerEvent::Kind::MOVE:
        if (PointerHandler* control = pressed_.Get())
          control->OnPointerDrag(EventFor(*control, event.position, screenWidth, screenHeight));
        break;
      case PointerEvent::Kind::UP:
        if (PointerHandler* control = pressed_.Get()) {
          // Cleared before the call, so PressedControl already reads none while OnPointerUp runs.
          pressed_ = {};
          control->OnPointerUp(EventFor(*control, event.position, screenWidth, screenHeight));
        }
        break;
    }
  }
}

}  // namespace zorvex
