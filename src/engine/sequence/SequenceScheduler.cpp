#include "engine/sequence/SequenceScheduler.h"

#include <utility>

#include "engine/sequence/SequenceRunner.h"

namespace zorvex {
namespace {
// A wait of exactly N frames' worth of seconds must end on the N-th frame even
// though a sum of frame lengths such as 1/60 is not exact in binary.
constexpr double DEADLINE_TOLERANCE = 1e-6;
}  // namespace

void SequenceScheduler::Enqueue(Wait kind, std::coroutine_handle<> waiting, detail::SequenceRoot& root,
                                float seconds) {
  switch (kind) {
    case Wait::PHYSICS_STEP:
      physicsQueue_.push_back({waiting, &root, physicsStep_, 0.0});
      break;
    case Wait::FRAME:
      frameQueue_.push_back({waiting, &root, frameNumber_, 0.0});
      break;
    case Wait::SECONDS:
      secondsQueue_.push_back({waiting, &root, frameNumber_, now_ + static_cast<double>(seconds)});
      break;
    case Wait::END_OF_FRAME:
      endOfFrameQueue_.push_back({waiting, &root, renderEpoch_, 0.0});
      break;
  }
}

void SequenceScheduler::EnqueueDue(Wait kind, std::coroutine_handle<> waiting, detail::SequenceRoot& root) {
  // Due when its epoch is below the drain's: one below the current count is
  // due in the current step's (or frame's) drain if that has not run yet, and
  // in the next one otherwise.
  auto before = [](uint64_t epoch) { return epoch > 0 ? epoch - 1 : 0; };
  switch (kind) {
    case Wait::PHYSICS_STEP:
      physicsQueue_.push_back({waiting, &root, before(physicsStep_), 0.0});
      break;
    case Wait::FRAME:
      frameQueue_.push_back({waiting, &root, before(frameNumber_), 0.0});
      break;
    case Wait::SECONDS:
    case Wait::END_OF_FRAME:
      Enqueue(kind, waiting, root);
      break;
  }
}

size_t SequenceScheduler::WaitingCount() const {
  return physicsQueue_.size() + frameQueue_.size() + secondsQueue_.size() + endOfFrameQueue_.size();
}

void SequenceScheduler::Drain(std::deque<Entry>& queue, uint64_t currentEpoch, bool checkDeadline) {
  // Waits that begin while this queue drains land in `queue` and wait for the
  // next drain; those not yet due go back in front of them, in their order.
  std::deque<Entry> draining = std::exchange(queue, {});
  std::deque<Entry> notDue;
  for (const Entry& entry : draining) {
    if (!entry.root) continue;  // its sequence is gone
    bool due = entry.epoch < currentEpoch && (!checkDeadline || now_ + DEADLINE_TOLERANCE >= entry.deadline);
    if (due)
      Resume(entry);
    else
      notDue.push_back(entry);
  }
  for (Entry& entry : queue) notDue.push_back(entry);
  queue = std::move(notDue);
}

void SequenceScheduler::Resume(const Entry& entry) {
  detail::SequenceRoot* root = entry.root.Get();
  if (!root || root->runner->IsHalted()) return;
  // A copy: older standard libraries (the browser build's) declare resume()
  // non-const.
  std::coroutine_handle<> waiting = entry.waiting;
  waiting.resume();
  root->runner->FinishIfDone(*root);
}

}  // namespace zorvex
