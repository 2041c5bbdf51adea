/*
 * Turns the geometry of one laid-out frame into sentences naming what is wrong with it; an empty
 * list means nothing was found. CheckLayout tests each part against the screen and the safe area,
 * then tests the parts in pairs. BallOnScreen projects a sphere through the camera to a box in the
 * same top-down pixels, and CheckBallInView judges that box against the same frame. The box
 * therefore has to be made with the layout's own width and height. Nothing is kept between calls.
 */
#include "app/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace zorvex::app {
namespace {

using Kind = LayoutPart::Kind;

std::string Size(const FrameLayout& layout) {
  return std::to_string(layout.width) + "x" + std::to_string(layout.height);
}

std::string Named(const PlacedPart& part) {
  return std::string(LayoutPart::KindName(part.kind)) + " '" + part.name + "'";
}

// Each edge may stick out by OVERLAP_ALLOWANCE before the part counts as outside.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  const float slack = OVERLAP_ALLOWANCE;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.Right() <= outer.Right() + slack &&
         inner.Bottom() <= outer.Bottom() + slack;
}

// Borrows the outer rectangle's x and width, so the sideways tests pass and only top and bottom
// decide.
bool InsideTopToBottom(const ScreenRect& inner, const ScreenRect& outer) {
  return Inside({outer.x, inner.y, outer.width, inner.height}, outer);
}

float Area(const ScreenRect& rect) { return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f); }

// Each extent is clamped before multiplying: a part beyond a corner has two negative extents,
// whose product would pass for a visible area.
float AreaOnScreen(const ScreenRect& rect, const ScreenRect& screen) {
  const float across = std::min(rect.Right(), screen.Right()) - std::max(rect.x, screen.x);
  const float down = std::min(rect.Bottom(), screen.Bottom()) - std::max(rect.y, screen.y);
  return std::max(across, 0.0f) * std::max(down, 0.0f);
}

// A part that may travel across the screen's side (see LayoutCheck.h).
bool Travels(const PlacedPart& part) {
  return part.kind == Kind::BANNER || (part.kind == Kind::POCKET && part.outOfPlay);
}

// A control, card or field less than half on the screen only passes its
// edge; a pocket or a banner on the screen is always looked at.
bool PassingTheEdge(const PlacedPart& part, const ScreenRect& screen) {
  if (part.kind == Kind::POCKET || part.kind == Kind::BANNER) return false;
  // A 100 by 100 card showing a strip 40 wide has 4000 of 10000 on the screen and is passed over;
  // exactly half is still checked. An empty part gives 0 < 0, so it is checked too.
  return AreaOnScreen(part.rect, screen) < 0.5f * Area(part.rect);
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  const float across = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
  const float down = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
  return across > OVERLAP_ALLOWANCE && down > OVERLAP_ALLOWANCE;
}

// Points around the ball's outline: enough that the box of the polygon they
// make, pushed out to the circle's tangents, holds the whole circle.
constexpr int OUTLINE_POINTS = 32;

}  // namespace

// True when an overlap of these two kinds is a problem. The order of the arguments makes no
// difference, and two pockets may overlap.
bool MayNotOverlap(Kind a, Kind b) {
  if (a == Kind::HUD || b == Kind::HUD) return true;
  if (a == Kind::BANNER || b == Kind::BANNER) return true;
  const bool cardAndPocket = (a == Kind::CARD && b == Kind::POCKET) || (a == Kind::POCKET && b == Kind::CARD);
  return (a == Kind::CARD && b == Kind::CARD) || cardAndPocket;
}

std::vector<std::string> CheckLayout(const FrameLayout& layout) {
  std::vector<std::string> problems;
  const ScreenRect screen{0.0f, 0.0f, static_cast<float>(layout.width), static_cast<float>(layout.height)};
  for (const PlacedPart& part : layout.parts) {
    // This skips only the edge tests; the part still counts in the overlap pairs below.
    if (PassingTheEdge(part, screen)) continue;
    const bool travels = Travels(part);
    auto inside = [&](const ScreenRect& area) {
      return travels ? InsideTopToBottom(part.rect, area) : Inside(part.rect, area);
    };
    // A part gets one edge problem at most: the safe area is tried only once the screen test has
    // passed.
    if (!inside(screen))
      problems.push_back(Size(layout) + ": " + Named(part) + " reaches off the screen");
    else if (!inside(layout.safe))
      problems.push_back(Size(layout) + ": " + Named(part) + " reaches out of the safe area");
  }
  for (size_t i = 0; i < layout.parts.size(); ++i) {
    // Starting after i meets each pair once and never sets a part against itself.
    for (size_t j = i + 1; j < layout.parts.size(); ++j) {
      const PlacedPart& a = layout.parts[i];
      const PlacedPart& b = layout.parts[j];
      if (MayNotOverlap(a.kind, b.kind) && Overlap(a.rect, b.rect))
        problems.push_back(Size(layout) + ": " + Named(a) + " overlaps " + Named(b));
    }
  }
  return problems;
}

// The box around the ball's outline, with y growing downwards. Returns nothing when the eye is in
// or on the ball, or when an outline point is not beyond the near plane.
std::optional<ScreenRect> BallOnScreen(const Camera& camera, Vector3 centre, float radius, int screenWidth,
                                       int screenHeight) {
  const Vector3 eye = camera.GetTransform().Position();
  const Vector3 toBall = centre - eye;
  const float distance = toBall.Length();
  // Also keeps the division and the square root below valid.
  if (distance <= radius) return std::nullopt;
  // The sight lines that graze the ball touch it on a circle a little
  // nearer the eye than its centre, and a little smaller than the ball.
  const Vector3 along = toBall * (1.0f / distance);
  // With radius 3 and distance 5, the circle has radius 3 * 0.8 = 2.4 and its middle lies 9 / 5 =
  // 1.8 nearer the eye.
  const float touching = radius * std::sqrt(1.0f - (radius * radius) / (distance * distance));
  const Vector3 middle = centre - along * (radius * radius / distance);
  // A helper nearly parallel to the sight line would give a cross product too short to normalize,
  // so a steep view takes the x axis.
  const Vector3 helper = std::abs(along.y) < 0.9f ? Vector3{0.0f, 1.0f, 0.0f} : Vector3{1.0f, 0.0f, 0.0f};
  const Vector3 side = Cross(helper, along).Normalized();
  const Vector3 up = Cross(along, side);
  const float outward = touching / std::cos(PI / OUTLINE_POINTS);  // the polygon's sides on the circle's tangents
  const float far = std::numeric_limits<float>::infinity();
  float left = far, right = -far, low = far, high = -far;
  for (int i = 0; i < OUTLINE_POINTS; ++i) {
    const float turn = 2.0f * PI * (static_cast<float>(i) + 0.5f) / OUTLINE_POINTS;
    const Vector3 point = middle + (side * std::cos(turn) + up * std::sin(turn)) * outward;
    const Vector3 screen = camera.WorldToScreenPoint(point, screenWidth, screenHeight);
    // One such point spoils the whole box, since its projection cannot be relied on.
    if (screen.z <= camera.nearClip) return std::nullopt;
    left = std::min(left, screen.x);
    right = std::max(right, screen.x);
    low = std::min(low, screen.y);
    high = std::max(high, screen.y);
  }
  // The projected y grows upwards, so the highest point becomes the top edge: on a 960 high
  // screen, 800 to 900 becomes y 60, height 100.
  return ScreenRect{left, static_cast<float>(screenHeight) - high, right - left, high - low};
}

std::vector<std::string> CheckBallInView(const FrameLayout& layout, const std::string& name,
                                         const std::optional<ScreenRect>& ball) {
  const std::string what = "the " + name;
  // Without a box there is nothing more to test, so this is the only problem returned.
  if (!ball) return {Size(layout) + ": " + what + " is not in front of the camera"};
  const ScreenRect screen{0.0f, 0.0f, static_cast<float>(layout.width), static_cast<float>(layout.height)};
  std::vector<std::string> problems;
  if (!Inside(*ball, screen))
    problems.push_back(Size(layout) + ": " + what + " reaches off the screen");
  else if (!Inside(*ball, layout.safe))
    problems.push_back(Size(layout) + ": " + what + " reaches out of the safe area");
  for (const PlacedPart& part : layout.parts)
    if ((part.kind == Kind::HUD || part.kind == Kind::BANNER) && Overlap(part.rect, *ball))
      problems.push_back(Size(layout) + ": " + Named(part) + " covers " + what);
  return problems;
}

}  // namespace zorvex::app
