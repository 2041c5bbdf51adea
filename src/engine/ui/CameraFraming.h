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
//
// A view may also follow what play puts in it for a while (a lottery's
// ball and the pockets that may catch it): while its `followed` points come,
// the view's framing eases over `followSeconds` toward one that shows them
// too, chasing them as they move, and eases back when they stop coming.
// This is presentation only: the easing runs on the game's clock, so a
// replay frames the same, and nothing of play reads the camera's framing.

#include <functional>
#include <optional>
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
  // What play puts in a view for now: points that must show whole, and
  // points that must only stay clear of the top and bottom strips (such as
  // things riding past the screen's side that must not slide under the
  // controls on their way).
  // A ball that must show whole: round, so its outline on the screen is
  // wider than the points about its centre, the more so off the sight line.
  // The framing chases what it follows, so it trails a moving ball by
  // about its speed times `chaseSeconds`: it shows the ball where it is and
  // where it will be `LEAD_CHASES` chases ahead, so none of it slips out.
  struct Ball {
    Vector3 centre;        // world
    float radius = 0.0f;   // world units
    Vector3 velocity;      // world units per second
  };
  static constexpr float LEAD_CHASES = 2.0f;
  struct Followed {
    std::vector<Vector3> points;
    std::vector<Vector3> upDownPoints;
    std::vector<Ball> balls;
    // Canvas units kept clear inside the safe area's top while these show,
    // at the least, where any of them would come within `cornerWidth`
    // canvas units of the safe area's right edge (0: anywhere across):
    // where the view's own strip is only a margin (a landscape's top holds
    // a control in its corner alone), what rides across the top must still
    // pass under no control. Elsewhere the view's own strip holds.
    float clearTop = 0.0f;
    float cornerWidth = 0.0f;
    bool Empty() const { return points.empty() && upDownPoints.empty() && balls.empty(); }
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
    // World points that must show for now as well, asked each frame; none
    // while play has nothing to be followed.
    std::function<Followed()> followed;
  };

  // How a view is framed on a screen: the camera's settings.
  struct Framing {
    float fieldOfView = 60.0f;  // vertical, degrees
    Vector2 lensShift;
  };

  float fieldOfView = 60.0f;   // vertical, degrees: the least
  float widestField = 120.0f;  // vertical, degrees: the most, however narrow the screen
  std::vector<View> views;
  float followSeconds = 0.4f;  // seconds to ease into and out of following
  float chaseSeconds = 0.06f;  // seconds: how closely the framing keeps up with what it follows

  // Sets the camera's framing for the current screen and pose now.
  void Frame();
  void Place() override { Frame(); }
  // The name of the view nearest the camera now; empty without views.
  const std::string& NearestView() const;

  // The view's framing on a screen of that size: the lens shift centres the
  // clear part of the screen, and the field of view is the least that shows
  // the view's points inside it, from the view's own pose.
  Framing FramingFor(const View& view, int screenWidth, int screenHeight) const;
  Framing FramingFor(const View& view, int screenWidth, int screenHeight, const Followed& alsoShow) const;
  // How far into following the view with `followed` points the framing is:
  // 0 not at all, 1 wholly.
  float Following() const { return following; }

 private:
  // Advances the easing of the followed view by the game time since the last frame.
  void Follow(int screenWidth, int screenHeight);
  Framing FramingNow(const View& view, int screenWidth, int screenHeight) const;
  // The framing that fits the view's and the followed points with `top`
  // canvas units kept clear at the top.
  Framing FitInside(const View& view, int screenWidth, int screenHeight, const Followed& alsoShow, float top) const;
  // Whether, so framed, any followed point shows in the corner that
  // `followed.clearTop` and `cornerWidth` keep clear.
  bool ReachesUnderTheCorner(const View& view, const Framing& framing, int screenWidth, int screenHeight,
                             const Followed& followed) const;

  float following = 0.0f;
  Followed lastFollowed;  // kept to ease out of
  Framing chased;                     // the followed view's framing, as it keeps up
  std::optional<Framing> riding;      // its own framing with what only rides by, eased toward
  double lastTime = -1.0;
};

}  // namespace zorvex
