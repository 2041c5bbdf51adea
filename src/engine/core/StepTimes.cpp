/*
 * Counts step times in logarithmic bins and reads percentiles back by walking the bins upward.
 */
#include "engine/core/StepTimes.h"

#include <algorithm>
#include <cmath>

namespace zorvex {

size_t StepTimes::BinOf(double milliseconds) {
  // Negated so that NaN, like zero and negative times, lands in bin 0 before the logarithm.
  if (!(milliseconds > MIN_MILLISECONDS)) return 0;
  const double bin = std::log(milliseconds / MIN_MILLISECONDS) / std::log(BIN_GROWTH);
  return std::min(static_cast<size_t>(bin), BINS - 1);
}

void StepTimes::Add(double milliseconds) {
  ++count_;
  sum_ += milliseconds;
  ++bins_[BinOf(milliseconds)];
}

double StepTimes::Percentile(double fraction) const {
  if (count_ == 0) return 0.0;
  // The step at this rank (counted from 1) is the percentile's.
  const auto rank = static_cast<uint64_t>(std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(count_)));
  uint64_t seen = 0;
  for (size_t bin = 0; bin < BINS; ++bin) {
    seen += bins_[bin];
    // Rank 0 would match an empty first bin; at least 1 finds a bin holding a step.
    if (seen >= std::max<uint64_t>(rank, 1)) return MIN_MILLISECONDS * std::pow(BIN_GROWTH, static_cast<double>(bin) + 0.5);
  }
  return MAX_MILLISECONDS;
}

}  // namespace zorvex
