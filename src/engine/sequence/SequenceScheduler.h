#pragma once
// Keeps the sequences that wait, and resumes them at the runtime's call.
//
// Each kind of wait has its own queue, kept in the order the waits began, and
// the runtime drains each at a fixed point of the frame:
//   - a physics-step wait resumes after the simulation of the next physics
//     step: begun anywhere in step k (or between steps, after step k), it
//     resumes in step k + 1, so a loop that waits once per pass makes one pass
//     per physics step;
//   - a frame wait resumes after the Update pass of the next frame: begun
//     anywhere in frame f (or before the first frame, f = 0), it resumes in
//     frame f + 1;
//   - a seconds wait resumes in the first later frame whose game time has
//     reached the wait's end (so even a wait of 0 seconds waits a frame);
//   - an end-of-frame wait resumes after the next frame is drawn.
// A wait whose sequence has been destroyed or halted is dropped unresumed.
//
// A wait that a call ends (Signal) goes in with EnqueueDue instead: it is due
// at the very next drain of its kind, even one still to come in the current
// physics step or frame, which is where a loop that checked for the result
// once a pass would have seen it.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/core/Handle.h"

namespace zorvex {

namespace detail {
struct SequenceRoot;
}

class SequenceScheduler {
 public:
  enum class Wait { PHYSICS_STEP, FRAME, SECONDS, END_OF_FRAME };

  void Enqueue(Wait kind, std::coroutine_handle<> waiting, detail::SequenceRoot& root, float seconds = 0.0f);
  // A physics-step or frame wait due at the next drain of its kind.
  void EnqueueDue(Wait kind, std::coroutine_handle<> waiting, detail::SequenceRoot& root);

  // Called by the runtime at the start of every frame, numbered from 1.
  void BeginFrame(uint64_t frameNumber, double gameTime) {
    frameNumber_ = frameNumber;
    now_ = gameTime;
  }
  // Called by the runtime at the start of every physics step, numbered from 1,
  // and after the step's simulation.
  void BeginPhysicsStep(uint64_t stepNumber) { physicsStep_ = stepNumber; }
  void ResumePhysicsStepWaiters() { Drain(physicsQueue_, physicsStep_, false); }
  // Called by the runtime in the frame update...
  void ResumeFrameWaiters() { Drain(frameQueue_, frameNumber_, false); }
  void ResumeSecondsWaiters() { Drain(secondsQueue_, frameNumber_, true); }
  // ...and after drawing.
  void BeginRender() { ++renderEpoch_; }
  void ResumeEndOfFrameWaiters() { Drain(endOfFrameQueue_, renderEpoch_, false); }

  // Game time of the current frame, the clock that seconds waits count.
  double Now() const { return now_; }
  size_t WaitingCount() const;

 private:
  struct Entry {
    std::coroutine_handle<> waiting;
    Ref<detail::SequenceRoot> root;
    uint64_t epoch = 0;
    double deadline = 0.0;
  };

  void Drain(std::deque<Entry>& queue, uint64_t currentEpoch, bool checkDeadline);
  void Resume(const Entry& entry);

  std::deque<Entry> physicsQueue_;
  std::deque<Entry> frameQueue_;
  std::deque<Entry> secondsQueue_;
  std::deque<Entry> endOfFrameQueue_;
  uint64_t physicsStep_ = 0;
  uint64_t frameNumber_ = 0;
  uint64_t renderEpoch_ = 0;
  double now_ = 0.0;
};

}  // namespace zorvex
