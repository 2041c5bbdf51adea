#pragma once
// A value that reads and writes like a plain one while every write goes
// through its rule: `coins -= 1;` stores Rule::Clamp(coins - 1) and then calls
// Rule::Changed with what was stored (to push it to a display, say).
//
// Integer arithmetic wraps on overflow instead of being undefined, so a
// runaway counter stays a well-defined number that the clamp can catch.

#include <cstdint>
#include <type_traits>

namespace zorvex {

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
    return *this;
  }
  Property& operator=(const Property& other) { return *this = other.value_; }
  Property& operator+=(T delta) { return *this = Add(value_, delta); }
  Property& operator-=(T delta) { return *this = Subtract(value_, delta); }
  Property& operator++() { return *this += T{1}; }
  Property& operator--() { return *this -= T{1}; }

  // Sets the value without the rule: only for resetting class-wide state in tests.
  void ResetWithoutRule(T value) { value_ = value; }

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
