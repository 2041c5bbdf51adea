#pragma once
// What a frame's layout must hold on any screen, for the game's parts:
// - every control, card and field that is at least half on the screen lies
//   whole inside it and inside its safe area (less than half: it is only
//   passing the edge, as the table's wings do from a bonus view);
// - a pocket in play (one that can still catch the ball) lies whole inside
//   the screen and the safe area, wherever its conveyor has brought it;
// - banners slide in across the screen, and pockets out of play ride on
//   past the screen's side, so these need only stay inside the screen's and
//   the safe area's top and bottom;
// - no two parts cover each other where the player would lose one of them:
//   a control (hud) covers nothing and is covered by nothing, a banner
//   covers no pocket, card, field or other banner, and the slot's cards and
//   the lottery pockets keep clear of each other.
// Pockets may lie inside their field and next to each other, and fields may
// overlap (the table's wings stand beside it). Rectangles that share an edge
// or overlap by at most OVERLAP_ALLOWANCE pixels either way do not count.
//
// A ball that play is deciding on (a lottery's ball from its drop to its
// catch) is not a part of the frame's layout, whose kinds are the screen's
// fixed parts; the check takes it on its own: it lies whole inside the
// screen and the safe area, and no control or banner covers it.
//
// Each problem is one line naming the screen's size and the parts.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ScreenLayout.h"

namespace zorvex {
class Camera;
}  // namespace zorvex

namespace zorvex::app {

inline constexpr float OVERLAP_ALLOWANCE = 2.0f;  // pixels, for rounding at a shared edge

// Whether the layout forbids parts of these kinds to overlap.
bool MayNotOverlap(LayoutPart::Kind a, LayoutPart::Kind b);
std::vector<std::string> CheckLayout(const FrameLayout& layout);

// The screen box (pixels from the top-left) of a ball seen through the
// camera: the box of its outline, the circle where the sight lines from
// the eye touch it; nothing while any of it is behind the eye.
std::optional<ScreenRect> BallOnScreen(const Camera& camera, Vector3 centre, float radius, int screenWidth,
                                       int screenHeight);
std::vector<std::string> CheckBallInView(const FrameLayout& layout, const std::string& name,
                                         const std::optional<ScreenRect>& ball);

}  // namespace zorvex::app
