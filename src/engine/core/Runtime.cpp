/*
 * Advances the game clock one frame at a time and owns the single live scene, which every scene
 * change replaces through Open. RunFrame passes control from input to physics steps, update,
 * drawing and finally the pending load. Scene requests made mid-frame are only stored, so the
 * running scene is not destroyed beneath its own hooks.
 */
#include "engine/core/Runtime.h"

#include <chrono>

#include "engine/core/SceneRegistry.h"
#include "engine/platform/DebugLog.h"

namespace zorvex {
namespace {
// Frame lengths such as 1/60 are not exact in binary; a step that is due to
// within this much is taken in this frame rather than the next.
constexpr double STEP_TOLERANCE = 1e-9;
}  // namespace

Runtime::Runtime(RuntimeSettings settings) : settings_(settings) {}

// Destroying the scene runs OnDestroy hooks, so it goes while all other members, such as
// pendingScene_, still exist.
Runtime::~Runtime() { scene_.reset(); }

bool Runtime::StartScene(std::string_view name) {
  if (!SceneRegistry::Find(name)) {
    DebugLog::Write("LoadScene: there is no scene named \"" + std::string(name) + "\"");
    return false;
  }
  Open(std::string(name), true);
  return true;
}

Scene& Runtime::StartEmptyScene(std::string name) {
  Open(std::move(name), false);
  return *scene_;
}

// With runBuilder set, the name must already be known to the registry: the lookup result is
// dereferenced unchecked.
void Runtime::Open(std::string name, bool runBuilder) {
  scene_.reset();  // the old scene, its objects and sequences go first
  scene_ = std::make_unique<Scene>(*this, name);
  if (runBuilder) (*SceneRegistry::Find(name))(*scene_);
}

void Runtime::LoadScene(std::string_view name) {
  if (!SceneRegistry::Find(name)) {
    DebugLog::Write("LoadScene: there is no scene named \"" + std::string(name) + "\"");
    return;
  }
  pendingScene_ = std::string(name);
}

// Flushes here because no later frame may come to free what the hooks removed.
void Runtime::DeliverApplicationPauseNow(bool paused) {
  if (!scene_) return;
  scene_->DeliverApplicationPause(paused);
  scene_->FlushRemovals();
}

void Runtime::RunFrame(double frameSeconds) {
  const auto frameStarted = std::chrono::steady_clock::now();
  ++frames_;
  deltaTime_ = frameSeconds;
  time_ += frameSeconds;
  scheduler_.BeginFrame(frames_, time_);

  services_->ProcessEvents(*this);
  if (scene_) {
    // The queue is emptied before delivery, so a notice added by a handler waits for the next
    // frame.
    for (bool paused : std::exchange(pauseNotices_, {})) scene_->DeliverApplicationPause(paused);
    scene_->FlushRemovals();
  }

  // Multiplying the step count avoids accumulated rounding drift. With 0.02 s steps, a first frame
  // of 0.05 s runs two steps (0.02, 0.04); the third waits until the clock reaches 0.06.
  const double step = settings_.physicsStepSeconds;
  while (static_cast<double>(physicsSteps_ + 1) * step <= time_ + STEP_TOLERANCE) {
    if (!settings_.measureStepTimes) {
      RunPhysicsStep();
      continue;
    }
    const auto started = std::chrono::steady_clock::now();
    RunPhysicsStep();
    stepTimes_.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
  }

  RunFrameUpdate();
  RunRenderAndEndOfFrame();
  LoadPendingScene();
  wallSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStarted).count();
}

void Runtime::RunPhysicsStep() {
  // Counted even without a scene, since RunFrame's loop ends only when this number catches up with
  // the clock.
  ++physicsSteps_;
  scheduler_.BeginPhysicsStep(physicsSteps_);
  if (!scene_) return;
  scene_->StartPendingComponents();
  scene_->RunFixedUpdate();
  scene_->RunSystemsStep(settings_.physicsStepSeconds);
  scheduler_.ResumePhysicsStepWaiters();
  scene_->FlushRemovals();
}

void Runtime::RunFrameUpdate() {
  if (!scene_) return;
  scene_->StartPendingComponents();
  scene_->RunUpdate();
  scheduler_.ResumeFrameWaiters();
  scheduler_.ResumeSecondsWaiters();
  scene_->ExpireDelayedRemovals(time_);
  scene_->FlushRemovals();
}

void Runtime::RunRenderAndEndOfFrame() {
  scheduler_.BeginRender();
  if (!scene_) return;
  services_->Render(*scene_);
  scheduler_.ResumeEndOfFrameWaiters();
  scene_->FlushRemovals();
}

void Runtime::LoadPendingScene() {
  if (!pendingScene_) return;
  // Cleared before the hooks and builder run, so a LoadScene call from either survives until the
  // next frame's end.
  std::string name = std::move(*pendingScene_);
  pendingScene_.reset();
  if (scene_) scene_->DeliverSceneLeave();
  Open(std::move(name), true);
}

}  // namespace zorvex
