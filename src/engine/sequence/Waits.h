#pragma once
// What a sequence can wait for. Each is resumed by the runtime's scheduler at
// the point of the frame that SequenceScheduler describes.

#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceRunner.h"
#include "engine/sequence/SequenceScheduler.h"

namespace zorvex {

namespace detail {
template <SequenceScheduler::Wait KIND>
struct WaitFor {
  float seconds = 0.0f;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle waiting) const {
    SequenceRoot& root = *waiting.promise().root;
    root.scheduler->Enqueue(KIND, waiting, root, seconds);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after the next physics simulation.
inline auto NextPhysicsStep() { return detail::WaitFor<SequenceScheduler::Wait::PHYSICS_STEP>{}; }
// Resumes in the next frame update, after the components' Update.
inline auto NextFrame() { return detail::WaitFor<SequenceScheduler::Wait::FRAME>{}; }
// Resumes once this much game time has passed; checked once a frame.
inline auto Seconds(float seconds) { return detail::WaitFor<SequenceScheduler::Wait::SECONDS>{seconds}; }
// Resumes after the frame has been drawn (the moment for screen captures).
inline auto EndOfFrame() { return detail::WaitFor<SequenceScheduler::Wait::END_OF_FRAME>{}; }

}  // namespace zorvex
