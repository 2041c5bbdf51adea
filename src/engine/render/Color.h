/*
 * A small constexpr value type whose operations return new colours and leave their operands
 * unchanged; only Lerp clamps, and it clamps t rather than the channels.
 */
#pragma once
// A colour with straight (not premultiplied) alpha, each channel 0..1.

#include <algorithm>
#include <cstdint>

namespace zorvex {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  // From 0xRRGGBB and an alpha of 0..1.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    // Each byte is shifted down, masked and divided by 255: 0x1B2233 gives 27, 34 and 51, so about
    // 0.106, 0.133 and 0.2.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Multiplies channel by channel, alpha included, so white leaves a colour as it is and two half
  // alphas make a quarter.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;

  // Straight interpolation; t is clamped to 0..1.
  static constexpr Color Lerp(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
};

}  // namespace zorvex
