#pragma once
// A runtime with an empty scene, stepped by whole frames, for tests.

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace zorvex::testing {

class TestRuntime {
 public:
  static constexpr double FRAME = 1.0 / 60.0;

  explicit TestRuntime(RuntimeSettings settings = {}) : runtime(settings) {
    scene = &runtime.StartEmptyScene("Test");
  }

  void RunFrames(int count, double frameSeconds = FRAME) {
    for (int i = 0; i < count; ++i) runtime.RunFrame(frameSeconds);
  }
  // Frames exactly one physics step long: one step per frame.
  void RunSteps(int count) { RunFrames(count, runtime.PhysicsStepSeconds()); }

  Runtime runtime;
  Scene* scene = nullptr;
};

// A shared list of what happened, in order.
using Journal = std::vector<std::string>;

}  // namespace zorvex::testing
