#pragma once
// The main loop: one scene at a time, a game clock, fixed physics steps.
//
// One frame, in order:
//  1. Input and window events (FrameServices::ProcessEvents), then the
//     application pause/resume notices to the scene's components.
//  2. Zero or more physics steps of fixed length, as many as the game clock
//     has room for. Each step: Start of new components, FixedUpdate of every
//     active component in creation order, the scene systems' simulation and
//     their after-step delivery (trigger events), the sequences waiting for a
//     physics step, then deferred removals.
//  3. Frame update: Start of new components, Update of every component, the
//     sequences waiting for the next frame, the sequences whose seconds have
//     passed, removals whose delay is over, then deferred removals.
//  4. Drawing (FrameServices::Render), the sequences waiting for the end of
//     the frame, deferred removals, then a pending scene load: the old
//     scene's components hear OnSceneLeave, then the old scene goes and the
//     new one is built.
//
// The clock advances only by the frame lengths passed to RunFrame, never by
// the wall clock, so a headless run with the same seed and inputs is the same
// run every time.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/StepTimes.h"
#include "engine/sequence/SequenceScheduler.h"

namespace zorvex {

class Runtime;

// What the platform does around the game in each frame: reading input and
// window events, and drawing. The default does neither (headless tests).
class FrameServices {
 public:
  virtual ~FrameServices() = default;
  virtual void ProcessEvents(Runtime& /*runtime*/) {}
  virtual void Render(Scene& /*scene*/) {}
};

struct RuntimeSettings {
  float physicsStepSeconds = 0.02f;
  // Measure the wall time of every physics step (for balance and speed runs;
  // it never feeds back into the game).
  bool measureStepTimes = false;
};

class Runtime {
 public:
  explicit Runtime(RuntimeSettings settings = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Loads a registered scene at once (start-up). False, with a log line, for an unknown name.
  bool StartScene(std::string_view name);
  // Opens a fresh empty scene at once, for tests and tools.
  Scene& StartEmptyScene(std::string name);
  // Asks for a registered scene to replace the current one at the end of this
  // frame; the last request of a frame wins. An unknown name is logged and ignored.
  void LoadScene(std::string_view name);
  Scene* CurrentScene() const { return scene_.get(); }

  // Runs one whole frame of the given length in seconds of game time.
  void RunFrame(double frameSeconds);

  // Delivered to the components at the start of the next frame.
  void NotifyApplicationPause(bool paused) { pauseNotices_.push_back(paused); }
  // The notices not yet delivered, in order (a recording notes them), and
  // their withdrawal (a replay's own notices stand in for the window's).
  const std::vector<bool>& PendingPauseNotices() const { return pauseNotices_; }
  void DiscardPauseNotices() { pauseNotices_.clear(); }
  // Delivered at once, between frames: the end of a headless run counts as
  // the application going to the background.
  void DeliverApplicationPauseNow(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  void SetFrameServices(FrameServices* services) { services_ = services ? services : &noServices_; }

  // Game time at the current frame, in seconds.
  double Time() const { return time_; }
  // Length of the current frame.
  double DeltaTime() const { return deltaTime_; }
  float PhysicsStepSeconds() const { return settings_.physicsStepSeconds; }
  uint64_t PhysicsStepCount() const { return physicsSteps_; }
  uint64_t FrameCount() const { return frames_; }
  SequenceScheduler& Scheduler() { return scheduler_; }
  // Wall times of the physics steps, when measured: a summary of fixed size.
  const StepTimes& StepTimesMeasured() const { return stepTimes_; }
  // Wall-clock seconds spent running frames so far, for reports of how fast
  // a run goes; never read by the game.
  double WallSeconds() const { return wallSeconds_; }

 private:
  void RunPhysicsStep();
  void RunFrameUpdate();
  void RunRenderAndEndOfFrame();
  void LoadPendingScene();
  void Open(std::string name, bool runBuilder);

  RuntimeSettings settings_;
  FrameServices noServices_;
  FrameServices* services_ = &noServices_;
  SequenceScheduler scheduler_;
  std::unique_ptr<Scene> scene_;
  std::optional<std::string> pendingScene_;
  std::vector<bool> pauseNotices_;
  bool quitRequested_ = false;
  double time_ = 0.0;
  double deltaTime_ = 0.0;
  uint64_t physicsSteps_ = 0;
  uint64_t frames_ = 0;
  StepTimes stepTimes_;
  double wallSeconds_ = 0.0;
};

}  // namespace zorvex
