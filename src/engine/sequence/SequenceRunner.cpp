/*
 * Keeps a started sequence in its own heap-allocated root until it finishes.
 */
#include "engine/sequence/SequenceRunner.h"

#include <algorithm>

namespace zorvex {

void SequenceRunner::Start(Sequence sequence, SequenceScheduler& scheduler) {
  if (halted_ || sequence.Done()) return;
  auto root = std::make_unique<detail::SequenceRoot>();
  root->sequence = std::move(sequence);
  root->scheduler = &scheduler;
  root->runner = this;
  // Waits reach the scheduler through this pointer, so it must be set before the first resume.
  root->sequence.handle_.promise().root = root.get();
  detail::SequenceRoot& started = *root;
  roots_.push_back(std::move(root));
  started.sequence.handle_.resume();
  FinishIfDone(started);
}

void SequenceRunner::FinishIfDone(detail::SequenceRoot& root) {
  if (!root.sequence.Done()) return;
  // Searched by address, since sequences started or finished meanwhile may shift positions;
  // erasing destroys the root.
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (it != roots_.end()) roots_.erase(it);
}

}  // namespace zorvex
