#pragma once
// Names a part of what the player sees (a counter, a card, a pocket, a
// banner, a field's outline) and says where it stands on the screen, so the
// frame's layout can be written out and checked without reading pixels.
//
// A part is either the screen image on its own object (a canvas control) or
// the screen box of an outline in the world, given in its object's own units
// and seen through the scene's main camera (a pocket, a card, a field). It is
// on the screen while its object is active, its image (if it has one) is
// enabled, every point of a world outline is in front of the camera and the
// box reaches into the screen.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

namespace zorvex {

class LayoutPart : public Component {
 public:
  enum class Kind {
    HUD,     // counters, the menu button and other fixed controls
    CARD,    // a card of the slot
    POCKET,  // a pocket with its label, while its lottery or game shows it
    BANNER,  // a banner on screen
    FIELD,   // the outline of a field play happens on
  };

  LayoutPart() = default;
  LayoutPart(std::string name_, Kind kind_, std::vector<Vector3> outline_ = {})
      : name(std::move(name_)), kind(kind_), outline(std::move(outline_)) {}

  std::string name;
  Kind kind = Kind::HUD;
  // World points in the object's own units; empty: the object's screen image.
  std::vector<Vector3> outline;
  // The camera's view the part belongs to (CameraFraming.h): a part of one
  // view is not in the layout while the camera frames another, even where it
  // shows at the screen's edge as scenery. Empty: in every view.
  std::string view;
  // A part that travels (a pocket on a conveyor) and has no more say in
  // what is being decided, such as a pocket the ball can no longer reach:
  // it may be cut by the screen's side as it comes or goes. Whoever knows
  // the play sets it, frame by frame.
  bool outOfPlay = false;

  // Where it stands on a screen of that size, or nothing while it is not on it.
  std::optional<ScreenRect> RectOnScreen(int screenWidth, int screenHeight) const;

  // The eight corners of a box about a centre, for a world outline.
  static std::vector<Vector3> BoxCorners(Vector3 centre, Vector3 size);
  static const char* KindName(Kind kind);
};

}  // namespace zorvex
