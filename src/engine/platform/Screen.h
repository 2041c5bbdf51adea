#pragma once
// The size of the screen (the window's drawable area) in pixels, and the
// part of it that is safe to put controls and readings on. The window keeps
// the size up to date; headless runs use the default portrait size. On a
// desktop the whole window is safe; a phone's platform (or the browser, from
// its safe-area insets) reports the strips that notches and rounded corners
// take, and they stay in force across resizes.

#include <algorithm>

namespace zorvex {

// A rectangle on the screen in pixels, x from the left edge, y from the top edge.
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
};

// How far in from each edge the safe area begins, in pixels.
struct ScreenInsets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const ScreenInsets&) const = default;
};

class Screen {
 public:
  static constexpr int DEFAULT_WIDTH = 540;
  static constexpr int DEFAULT_HEIGHT = 960;

  static int Width() { return width_; }
  static int Height() { return height_; }
  static void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  static ScreenInsets SafeInsets() { return insets_; }
  static void SetSafeInsets(ScreenInsets insets) { insets_ = insets; }
  // The safe area of a screen of that size, never less than empty.
  static ScreenRect SafeArea(int width, int height) {
    const int left = std::clamp(insets_.left, 0, width), top = std::clamp(insets_.top, 0, height);
    const int right = std::clamp(width - insets_.right, left, width);
    const int bottom = std::clamp(height - insets_.bottom, top, height);
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
  }
  static ScreenRect SafeArea() { return SafeArea(width_, height_); }

 private:
  static inline int width_ = DEFAULT_WIDTH;
  static inline int height_ = DEFAULT_HEIGHT;
  static inline ScreenInsets insets_{};
};

}  // namespace zorvex
