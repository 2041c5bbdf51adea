#pragma once
// A wait that a call ends: one sequence waits for a result, and whoever has it
// (a trigger volume, another component) hands it over with Raise.
//
//   Signal<Prize> caught;                        // a member of the owner
//   std::optional<Prize> prize = co_await caught.Wait(SequenceScheduler::Wait::PHYSICS_STEP);
//   caught.Raise(Prize::BIG);                    // in the pocket's trigger
//
// The waiting sequence is never resumed inside Raise. It resumes at the next
// point of the frame it chose (after a physics step's simulation, or in a
// frame update) that has not passed when the result comes, which is where a
// loop checking for the result once a pass would have seen it: a result raised
// by a trigger in physics step k resumes a physics-step waiter in step k. A
// result raised again before then replaces the first; one raised while nobody
// waits is dropped.
//
// One waiter at a time. The wait's result is empty when the signal goes away
// while a sequence waits (its owner was removed), so the waiter can stop; a
// waiting sequence that is destroyed leaves the signal free.

#include <cassert>
#include <optional>
#include <utility>

#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceRunner.h"
#include "engine/sequence/SequenceScheduler.h"

namespace zorvex {

template <class T>
class Signal {
 public:
  class Awaiter {
   public:
    Awaiter(Signal& signal, SequenceScheduler::Wait point) : signal_(&signal), point_(point) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter() { Detach(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle waiting) {
      assert(signal_ && !signal_->waiter_ && "a signal has one waiter at a time");
      waiting_ = waiting;
      root_ = waiting.promise().root;
      if (signal_) signal_->waiter_ = this;
    }
    std::optional<T> await_resume() {
      Detach();
      return std::move(result_);
    }

   private:
    friend class Signal;

    void Deliver(T value) {
      result_ = std::move(value);
      Queue();
    }
    void Abandon() {
      signal_ = nullptr;
      Queue();
    }
    // Resumed by the scheduler, never here: the caller of Raise goes on first.
    void Queue() {
      if (queued_ || !root_) return;
      queued_ = true;
      root_->scheduler->EnqueueDue(point_, waiting_, *root_);
    }
    void Detach() {
      if (signal_ && signal_->waiter_ == this) signal_->waiter_ = nullptr;
      signal_ = nullptr;
    }

    Signal* signal_;
    SequenceScheduler::Wait point_;
    Sequence::Handle waiting_;
    detail::SequenceRoot* root_ = nullptr;  // alive while this awaiter is: it owns the waiting frame
    std::optional<T> result_;
    bool queued_ = false;
  };

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() {
    if (waiter_) waiter_->Abandon();
  }

  // `point` is PHYSICS_STEP or FRAME.
  Awaiter Wait(SequenceScheduler::Wait point) { return Awaiter(*this, point); }
  void Raise(T value) {
    if (waiter_) waiter_->Deliver(std::move(value));
  }
  bool HasWaiter() const { return waiter_ != nullptr; }

 private:
  Awaiter* waiter_ = nullptr;
};

}  // namespace zorvex
