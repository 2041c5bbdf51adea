#pragma once
// Small helpers that the game's pictures share: a text style in one call,
// the largest size at which a text fits a width, and a fixed scatter of
// points for sparkles (a hash, never the game's random numbers, so every
// run paints the same pictures).

#include <cstdint>
#include <string_view>

#include "engine/render/Picture.h"

namespace zorvex::scenes::lettering {

inline TextStyle Style(FontFace face, int size, Paint paint, int outline = 0, Color outlineColor = Color::Black()) {
  TextStyle style;
  style.face = face;
  style.size = size;
  style.paint = paint;
  style.outline = outline;
  style.outlineColor = outlineColor;
  return style;
}

// The largest size, from `style.size` down in steps of 4, at which the text's ink fits `width`.
inline int FitText(std::string_view text, TextStyle style, float width) {
  while (style.size > 12 && Picture::MeasureText(text, style).x > width) style.size -= 4;
  return style.size;
}

// A number in 0..1 for point i of a scatter; salt picks another scatter.
inline float Scatter(uint32_t i, uint32_t salt) {
  uint32_t h = i * 747796405u + salt * 2891336453u;
  h = ((h >> ((h >> 28) + 4)) ^ h) * 277803737u;
  h = (h >> 22) ^ h;
  return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

}  // namespace zorvex::scenes::lettering
