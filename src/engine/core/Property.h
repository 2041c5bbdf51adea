#pragma once
// A value that reads and writes like a plain one while every write goes
// through its rule: `coins -= 1;` stores Rule::Clamp(coins - 1), calls
// Rule::Changed with what was stored (to push it to a display, say) and then
// tells whoever follows the value (`changed`, a ChangeNotice) what it is now.
// Followers live on floors above the value's owner, which need not know them.
//
// Integer arithmetic wraps on overflow instead of being undefined, so a
// runaway counter stays a well-defined number that the clamp can catch.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace zorvex {

// The listeners of one value, told in the order they subscribed. A
// subscription lasts as long as its token: a component keeps the token as a
// member, so it stops listening when it goes. A listener may end any
// subscription, its own included, while it is being told.
template <class T>
class ChangeNotice {
 public:
  using Listener = std::function<void(T)>;

  class Subscription {
   public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : notice_(std::exchange(other.notice_, nullptr)), id_(other.id_) {}
    Subscription& operator=(Subscription&& other) noexcept {
      if (this != &other) {
        End();
        notice_ = std::exchange(other.notice_, nullptr);
        id_ = other.id_;
      }
      return *this;
    }
    ~Subscription() { End(); }

    void End() {
      if (notice_) notice_->Remove(id_);
      notice_ = nullptr;
    }
    bool Active() const { return notice_ != nullptr; }

   private:
    friend class ChangeNotice;
    Subscription(ChangeNotice* notice, uint64_t id) : notice_(notice), id_(id) {}
    ChangeNotice* notice_ = nullptr;
    uint64_t id_ = 0;
  };

  constexpr ChangeNotice() = default;
  ChangeNotice(const ChangeNotice&) = delete;
  ChangeNotice& operator=(const ChangeNotice&) = delete;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return Subscription(this, lastId_);
  }

  void Notify(T value) {
    if (listeners_.empty()) return;
    ++telling_;
    // By index: a listener that subscribes another grows the list, and the
    // newcomer hears the next change, not this one.
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i)
      if (listeners_[i].listener) listeners_[i].listener(value);
    if (--telling_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.listener; });
  }

  size_t Listeners() const {
    size_t live = 0;
    for (const Entry& e : listeners_) live += e.listener ? 1 : 0;
    return live;
  }

 private:
  struct Entry {
    uint64_t id;
    Listener listener;
  };

  void Remove(uint64_t id) {
    for (Entry& e : listeners_)
      if (e.id == id) e.listener = nullptr;
    if (telling_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.listener; });
  }

  std::vector<Entry> listeners_;
  uint64_t lastId_ = 0;
  int telling_ = 0;
};

template <class T, class Rule>
class Property {
 public:
  constexpr explicit Property(T initial) : value_(initial) {}
  Property(const Property&) = delete;

  operator T() const { return value_; }  // NOLINT: reads like the plain value
  T Get() const { return value_; }

  Property& operator=(T value) {
    value_ = Rule::Clamp(value);
    Rule::Changed(value_);
    changed.Notify(value_);
    return *this;
  }
  Property& operator=(const Property& other) { return *this = other.value_; }
  Property& operator+=(T delta) { return *this = Add(value_, delta); }
  Property& operator-=(T delta) { return *this = Subtract(value_, delta); }
  Property& operator++() { return *this += T{1}; }
  Property& operator--() { return *this -= T{1}; }

  // Sets the value without the rule or the notice: only for resetting
  // class-wide state in tests.
  void ResetWithoutRule(T value) { value_ = value; }

  // Told every stored value, after the rule's own side effect.
  ChangeNotice<T> changed;

 private:
  static T Add(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
      using Unsigned = std::make_unsigned_t<T>;
      return static_cast<T>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b));
    } else {
      return a + b;
    }
  }

  static T Subtract(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
      using Unsigned = std::make_unsigned_t<T>;
      return static_cast<T>(static_cast<Unsigned>(a) - static_cast<Unsigned>(b));
    } else {
      return a - b;
    }
  }

  T value_;
};

}  // namespace zorvex
