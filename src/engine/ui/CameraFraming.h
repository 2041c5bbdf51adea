#pragma once
// Frames its camera's views for the screen's shape: the field of view and
// the lens shift (Camera.h) are set so that what each view must show stays
// whole on the screen, in the part of it left clear of the strips that the
// controls and banners keep at the safe area's edges, and centred there.
//
// Each view is the camera's pose there and the world points that must show;
// the strips are in canvas units (so they follow the controls' size) and
// differ between portrait and landscape screens. The field of view is never
// narrower than `fieldOfView` nor wider than `widestField`. While the camera
// moves from one view to another (its pose is someone else's to set), the
// framing blends between the two views' by how near the camera is to each,
// so a glide zooms smoothly. Nothing here moves or turns the camera.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ScreenPlaced.h"

namespace zorvex {

class CameraFraming : public ScreenPlaced {
 public:
  // Canvas units kept clear inside each edge of the safe area.
  struct Strips {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
  };
  struct View {
    std::string name;  // as layout parts name it (LayoutPart.h)
    Vector3 position;
    Vector3 angles;  // Euler angles, degrees, as the camera's transform takes them
    std::vector<Vector3> points;  // world
    Strips portrait;
    Strips landscape;
    // World points that must show across the screen only, whatever their
    // height: where a ball drops in from over the top of the view.
    std::vector<Vector3> acrossPoints;
  };

  // How a view is framed on a screen: the camera's settings.
  struct Framing {
    float fieldOfView = 60.0f;  // vertical, degrees
    Vector2 lensShift;
  };

  float fieldOfView = 60.0f;   // vertical, degrees: the least
  float widestField = 120.0f;  // vertical, degrees: the most, however narrow the screen
  std::vector<View> views;

  // Sets the camera's framing for the current screen and pose now.
  void Frame();
  void Place() override { Frame(); }
  // The name of the view nearest the camera now; empty without views.
  const std::string& NearestView() const;

  // The view's framing on a screen of that size: the lens shift centres the
  // clear part of the screen, and the field of view is the least that shows
  // the view's points inside it, from the view's own pose.
  Framing FramingFor(const View& view, int screenWidth, int screenHeight) const;
};

}  // namespace zorvex
