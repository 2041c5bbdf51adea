#pragma once
// The frame's layout as a JSON file, as --layout writes it:
//   {"screen": [w, h], "safe": [x, y, w, h],
//    "parts": [{"name": "COINS", "kind": "hud", "rect": [x, y, w, h]}, ...]}
// in pixels from the screen's top-left corner, a part out of play (a pocket
// the ball can no longer reach) with "outOfPlay": true as well; and read
// back, for the layout check and its tests. The reader knows this shape only.

#include <optional>
#include <string>

#include "engine/ui/ScreenLayout.h"

namespace zorvex::app {

std::string LayoutJson(const FrameLayout& layout);
bool WriteLayoutFile(const FrameLayout& layout, const std::string& path);
// The layout in the text, or nothing with the reason in `error`.
std::optional<FrameLayout> ParseLayoutJson(const std::string& text, std::string& error);

}  // namespace zorvex::app
