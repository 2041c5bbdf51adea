#pragma once
// The size of the screen (the window's drawable area) in pixels. The window
// keeps it up to date; headless runs use the default portrait size.

namespace zorvex {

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

 private:
  static inline int width_ = DEFAULT_WIDTH;
  static inline int height_ = DEFAULT_HEIGHT;
};

}  // namespace zorvex
