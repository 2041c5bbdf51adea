#pragma once
// Draws a scene. The window uses the OpenGL renderer; headless runs and
// tests use the null renderer, which draws nothing and needs no GPU.

namespace zorvex {

class Scene;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws the scene's 3D view and then its canvas for a screen of that size in pixels.
  virtual void Draw(Scene& scene, int screenWidth, int screenHeight) = 0;
};

class NullRenderer : public Renderer {
 public:
  void Draw(Scene& /*scene*/, int /*screenWidth*/, int /*screenHeight*/) override { ++frames_; }
  int FramesAskedFor() const { return frames_; }

 private:
  int frames_ = 0;
};

}  // namespace zorvex
