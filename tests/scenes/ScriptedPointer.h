#pragma once
// A player's finger for tests of whole screens: presses and releases fed to
// the pointer between frames, as the window would feed them, so that the
// platform routes them to the scene's controls.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"

namespace zorvex::testing {

class ScriptedPointer {
 public:
  static constexpr double FRAME = 1.0 / 60.0;

  explicit ScriptedPointer(Runtime& runtime) : runtime_(runtime) {}

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_.RunFrame(FRAME);
  }

  // Where a point of an object's image lies on the screen: fractions of its
  // width and height from its lower-left corner (0.5, 0.5 is its centre).
  static Vector2 PointOn(const Object& object, float across = 0.5f, float up = 0.5f) {
    const Image* image = object.GetComponent<Image>();
    if (!image) return {};
    const auto corners = image->ScreenCorners(Screen::Width(), Screen::Height());
    const Vector2 bottom = corners[0] + (corners[1] - corners[0]) * across;
    const Vector2 top = corners[3] + (corners[2] - corners[3]) * across;
    return bottom + (top - bottom) * up;
  }

  // The active object of that name in the current scene, or none.
  Object* Find(const std::string& name) const {
    Scene* scene = runtime_.CurrentScene();
    return scene ? scene->Find(name) : nullptr;
  }

  // Down in one frame, up in the next, at the same spot.
  void TapAt(Vector2 at) {
    Pointer::Press(at);
    Frames(1);
    Pointer::Release(at);
    Frames(1);
  }

  // Taps an object's image at a point given as fractions of its size.
  // False (with a test failure) when there is no such object on the screen.
  bool Tap(const std::string& name, float across = 0.5f, float up = 0.5f) {
    Object* object = Find(name);
    EXPECT_NE(object, nullptr) << name << " is not on the screen of " << SceneName();
    if (!object) return false;
    TapAt(PointOn(*object, across, up));
    return true;
  }

  // Holds the pointer down at a spot for a number of frames.
  void Hold(Vector2 at, int frames) {
    Pointer::Press(at);
    Frames(frames);
    Pointer::Release(at);
    Frames(1);
  }

  // Runs frames until the named scene is open; false if it has not opened within maxFrames.
  bool RunUntilScene(const std::string& name, int maxFrames) {
    for (int i = 0; i < maxFrames && SceneName() != name; ++i) Frames(1);
    return SceneName() == name;
  }

  std::string SceneName() const { return runtime_.CurrentScene() ? runtime_.CurrentScene()->Name() : std::string(); }

 private:
  Runtime& runtime_;
};

}  // namespace zorvex::testing
