#pragma once
// Timed sequences: cooperative routines written as C++20 coroutines.
//
//   Sequence Blink(SpriteRenderer& lamp) {
//     for (float t = 0; t <= 1; t += 0.05f) { ...; co_await NextPhysicsStep(); }
//     co_await Seconds(0.7f);
//     co_await Fade();            // runs another sequence and resumes when it ends
//   }
//   component.StartSequence(Blink(lamp));
//
// A Sequence is move-only and owns its coroutine frame. It does nothing until
// a component starts it (StartSequence runs it at once up to its first wait)
// or another sequence awaits it. A started sequence belongs to the component
// that started it: when that component, its object or its scene goes, the
// sequence is destroyed and never resumed again.

#include <coroutine>
#include <exception>
#include <utility>

namespace zorvex {

namespace detail {
struct SequenceRoot;
}

class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    // Hands control back to the sequence that awaited this one, if any;
    // otherwise back to whoever resumed it (the scheduler or StartSequence).
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept {
      auto continuation = finished.promise().continuation;
      return continuation ? continuation : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::SequenceRoot* root = nullptr;  // the started sequence this one runs under
    std::coroutine_handle<> continuation;  // the sequence awaiting this one

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // Game logic has no exceptions; one escaping a sequence is a bug.
    void unhandled_exception() const noexcept { std::terminate(); }
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Destroy(); }

  bool Done() const { return !handle_ || handle_.done(); }

  // Awaiting a sequence from another runs it under the same owner; the
  // awaiting sequence resumes the moment it ends.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
    handle_.promise().root = awaiting.promise().root;
    handle_.promise().continuation = awaiting;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  friend class SequenceRunner;
  explicit Sequence(Handle h) : handle_(h) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

}  // namespace zorvex
