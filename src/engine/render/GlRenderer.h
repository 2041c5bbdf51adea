#pragma once
// The OpenGL 3.3 renderer. Make it once an OpenGL context is current (the
// window does that) and keep it no longer than the context.
//
// Each frame is drawn into an offscreen framebuffer of the screen's size and
// then copied to the window, so the last frame stays readable for screen
// capture at any time until the next one is drawn.

#include <memory>

#include "engine/platform/ScreenCapture.h"
#include "engine/render/Renderer.h"

namespace zorvex {

class GlRenderer : public Renderer, public FrameSource {
 public:
  // samples: multisampling of the frame (1 for none).
  explicit GlRenderer(int samples = 4);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False when the context lacks what the renderer needs (its shaders did not build).
  bool Ready() const;

  void Draw(Scene& scene, int screenWidth, int screenHeight) override;
  bool ReadFrame(FramePixels& out) override;

  // Draw calls of the last frame, for the benchmark and the log.
  int LastDrawCalls() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zorvex
