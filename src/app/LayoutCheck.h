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
// Each problem is one line naming the screen's size and the parts.

#include <string>
#include <vector>

#include "engine/ui/ScreenLayout.h"

namespace zorvex::app {

inline constexpr float OVERLAP_ALLOWANCE = 2.0f;  // pixels, for rounding at a shared edge

// Whether the layout forbids parts of these kinds to overlap.
bool MayNotOverlap(LayoutPart::Kind a, LayoutPart::Kind b);
std::vector<std::string> CheckLayout(const FrameLayout& layout);

}  // namespace zorvex::app
