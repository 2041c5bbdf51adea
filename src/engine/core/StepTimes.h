#pragma once
// The wall times of a run's physics steps, kept in a fixed amount of memory
// however long the run: the count and the sum (so the mean is exact) and a
// histogram of logarithmic bins, each 1% wider than the one before, from
// MIN_MILLISECONDS to MAX_MILLISECONDS (times outside fall into the end
// bins). A percentile read from it lies within 1% of the true one.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvex {

class StepTimes {
 public:
  static constexpr double MIN_MILLISECONDS = 0.001;   // 1 microsecond
  static constexpr double MAX_MILLISECONDS = 10000.0;  // 10 seconds
  static constexpr double BIN_GROWTH = 1.01;

  void Add(double milliseconds);
  uint64_t Count() const { return count_; }
  double SumMilliseconds() const { return sum_; }
  double MeanMilliseconds() const { return count_ ? sum_ / static_cast<double>(count_) : 0.0; }
  // The time below which the share `fraction` (0 to 1) of the steps lie, as
  // the geometric middle of its bin; 0 with no steps.
  double Percentile(double fraction) const;

 private:
  // ln(MAX / MIN) / ln(BIN_GROWTH), rounded up.
  static constexpr size_t BINS = 1621;
  static size_t BinOf(double milliseconds);

  std::array<uint64_t, BINS> bins_{};
  uint64_t count_ = 0;
  double sum_ = 0.0;
};

}  // namespace zorvex
