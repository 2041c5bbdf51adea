#pragma once
// The sequences a component has started. Destroying the runner destroys them.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

namespace zorvex {

class SequenceScheduler;
class SequenceRunner;

namespace detail {
// One started sequence: the top of a chain of awaiting sequences.
struct SequenceRoot : Tracked {
  Sequence sequence;
  SequenceScheduler* scheduler = nullptr;
  SequenceRunner* runner = nullptr;
};
}  // namespace detail

class SequenceRunner {
 public:
  SequenceRunner() = default;
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  // Runs the sequence at once up to its first wait; keeps it if it waits.
  void Start(Sequence sequence, SequenceScheduler& scheduler);
  // From now on no sequence of this runner resumes; they are destroyed with it.
  void Halt() { halted_ = true; }
  bool IsHalted() const { return halted_; }
  size_t RunningCount() const { return roots_.size(); }

 private:
  friend class SequenceScheduler;
  void FinishIfDone(detail::SequenceRoot& root);

  std::vector<std::unique_ptr<detail::SequenceRoot>> roots_;
  bool halted_ = false;
};

}  // namespace zorvex
