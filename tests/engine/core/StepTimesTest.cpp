// The step-time summary keeps a fixed size however long the run, and still
// gives the mean exactly and the percentiles within 1%.

#include "engine/core/StepTimes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <vector>

namespace zorvex {
namespace {

struct Spread {
  const char* name;
  std::vector<double> times;
};

void PrintTo(const Spread& c, std::ostream* out) { *out << c.name; }

// The distribution takes the mean of the logarithm, so log(median) puts the middle of the times at
// median; a larger sigma lengthens the tail of slow steps. The fixed seed repeats the same times
// on each run.
std::vector<double> Drawn(unsigned seed, double median, double sigma, int count) {
  std::mt19937 random(seed);
  std::lognormal_distribution<double> times(std::log(median), sigma);
  std::vector<double> drawn;
  for (int i = 0; i < count; ++i) drawn.push_back(times(random));
  return drawn;
}

const Spread SPREADS[] = {
    {"one_step", {0.73}},
    {"quiet_table", Drawn(1, 0.4, 0.2, 20000)},
    {"busy_table_with_stalls", Drawn(2, 3.0, 1.0, 20000)},
    {"two_clusters", [] {
       // Nothing lies between the clusters: the median is 0.2, while the 95th percentile, rank
       // 9500 of 10000, is already 25.
       std::vector<double> t(9000, 0.2);
       t.insert(t.end(), 1000, 25.0);
       return t;
     }()},
};

class StepTimeSpreads : public ::testing::TestWithParam<Spread> {};

TEST_P(StepTimeSpreads, GiveTheExactMeanAndPercentilesWithinOnePercent) {
  StepTimes summary;
  double sum = 0.0;
  for (double t : GetParam().times) {
    summary.Add(t);
    // Adds in the order the summary receives the times, since rounding depends on it.
    sum += t;
  }
  std::vector<double> sorted = GetParam().times;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(summary.Count(), sorted.size());
  EXPECT_DOUBLE_EQ(summary.MeanMilliseconds(), sum / static_cast<double>(sorted.size()));
  for (double fraction : {0.5, 0.95, 0.99}) {
    // Nearest rank, counted from 1: 0.95 of 20000 times is rank 19000, at index 18999. A single
    // time gives rank 1 for all three fractions.
    const size_t rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    const double exact = sorted[std::max<size_t>(rank, 1) - 1];
    EXPECT_NEAR(summary.Percentile(fraction), exact, exact * 0.01) << "percentile " << fraction;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, StepTimeSpreads, ::testing::ValuesIn(SPREADS));

TEST(StepTimes, TimesOutsideTheRangeCountInItsEndBins) {
  StepTimes summary;
  summary.Add(0.0);
  summary.Add(1e9);
  EXPECT_EQ(summary.Count(), 2u);
  // Of two times, 0.5 picks the first and 1.0 the second. The factor 1.01 leaves room for the
  // percentiles' 1% error.
  EXPECT_LT(summary.Percentile(0.5), StepTimes::MIN_MILLISECONDS * 1.01);
  EXPECT_GT(summary.Percentile(1.0), StepTimes::MAX_MILLISECONDS / 1.01);
  EXPECT_DOUBLE_EQ(summary.MeanMilliseconds(), 5e8) << "the mean counts them as they were";
  EXPECT_EQ(StepTimes().Percentile(0.95), 0.0) << "no steps, no time";
}

}  // namespace
}  // namespace zorvex
