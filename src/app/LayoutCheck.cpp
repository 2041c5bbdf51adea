#include "app/LayoutCheck.h"

#include <algorithm>

namespace zorvex::app {
namespace {

using Kind = LayoutPart::Kind;

std::string Size(const FrameLayout& layout) {
  return std::to_string(layout.width) + "x" + std::to_string(layout.height);
}

std::string Named(const PlacedPart& part) {
  return std::string(LayoutPart::KindName(part.kind)) + " '" + part.name + "'";
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  const float slack = OVERLAP_ALLOWANCE;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.Right() <= outer.Right() + slack &&
         inner.Bottom() <= outer.Bottom() + slack;
}

bool InsideTopToBottom(const ScreenRect& inner, const ScreenRect& outer) {
  return Inside({outer.x, inner.y, outer.width, inner.height}, outer);
}

float Area(const ScreenRect& rect) { return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f); }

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
  return AreaOnScreen(part.rect, screen) < 0.5f * Area(part.rect);
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  const float across = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
  const float down = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
  return across > OVERLAP_ALLOWANCE && down > OVERLAP_ALLOWANCE;
}

}  // namespace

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
    if (PassingTheEdge(part, screen)) continue;
    const bool travels = Travels(part);
    auto inside = [&](const ScreenRect& area) {
      return travels ? InsideTopToBottom(part.rect, area) : Inside(part.rect, area);
    };
    if (!inside(screen))
      problems.push_back(Size(layout) + ": " + Named(part) + " reaches off the screen");
    else if (!inside(layout.safe))
      problems.push_back(Size(layout) + ": " + Named(part) + " reaches out of the safe area");
  }
  for (size_t i = 0; i < layout.parts.size(); ++i) {
    for (size_t j = i + 1; j < layout.parts.size(); ++j) {
      const PlacedPart& a = layout.parts[i];
      const PlacedPart& b = layout.parts[j];
      if (MayNotOverlap(a.kind, b.kind) && Overlap(a.rect, b.rect))
        problems.push_back(Size(layout) + ": " + Named(a) + " overlaps " + Named(b));
    }
  }
  return problems;
}

}  // namespace zorvex::app
