#pragma once
// A renderer that draws only the frames it is told to draw, for headless
// screenshot runs: drawing a frame in software costs far more than playing
// it, and a run of ten minutes of game time only needs its last picture.
// What the game does never depends on what is drawn, so skipping frames
// leaves the same game, bit for bit.

#include "engine/render/Renderer.h"

namespace zorvex::app {

class DrawnOnRequest : public Renderer {
 public:
  explicit DrawnOnRequest(Renderer& drawing) : drawing_(drawing) {}

  // Whether the frames from now on are drawn.
  void DrawFrames(bool draw) { draw_ = draw; }
  int FramesDrawn() const { return drawn_; }

  void Draw(Scene& scene, int screenWidth, int screenHeight) override {
    if (!draw_) return;
    drawing_.Draw(scene, screenWidth, screenHeight);
    ++drawn_;
  }

 private:
  Renderer& drawing_;
  bool draw_ = false;
  int drawn_ = 0;
};

}  // namespace zorvex::app
