/*
 * Checks the random draws: integer ranges leave out their upper end, real ranges can reach both
 * ends, and a seed fixes the whole sequence. Seeding first makes the statistical checks
 * repeatable.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace zorvex {
namespace {

TEST(Random, IntegerDrawsCoverLoToHiMinusOneEvenly) {
  Random::Seed(7);
  std::map<int, int> counts;
  constexpr int DRAWS = 60000;
  for (int i = 0; i < DRAWS; ++i) ++counts[Random::Range(-2, 4)];
  ASSERT_EQ(counts.size(), 6u);
  EXPECT_EQ(counts.begin()->first, -2);
  EXPECT_EQ(counts.rbegin()->first, 3);
  // Six values share 60000 draws, so each count must be within 1000 of 10000.
  for (auto [value, count] : counts) EXPECT_NEAR(count, DRAWS / 6, DRAWS / 60) << value;
}

TEST(Random, EmptyIntegerRangeGivesLo) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, RealDrawsIncludeBothEnds) {
  EXPECT_EQ(Random::RealFromBits(0u, -1.5f, 2.5f), -1.5f);
  EXPECT_EQ(Random::RealFromBits(0xFFFFFFFFu, -1.5f, 2.5f), 2.5f);
  EXPECT_EQ(Random::RealFromBits(0xFFFFFFFFu, 0.1f, 0.7f), 0.7f);
  // The top 24 bits are scaled by 2^24 - 1: 0x80000000 gives 8388608, just over half.
  EXPECT_EQ(Random::RealFromBits(0x80000000u, 0.0f, 2.0f), 2.0f * 8388608.0f / 16777215.0f);

  Random::Seed(11);
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 100000; ++i) {
    float v = Random::Range(-1.5f, 2.5f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_GE(lowest, -1.5f);
  EXPECT_LE(highest, 2.5f);
  // About 250 of the 100000 draws should fall within 0.01 of each end.
  EXPECT_LT(lowest, -1.49f);
  EXPECT_GT(highest, 2.49f);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
  auto draw = [](uint64_t seed) {
    Random::Seed(seed);
    std::vector<float> values;
    // Alternates real and integer draws so that both kinds must follow the seed.
    for (int i = 0; i < 50; ++i) values.push_back(i % 2 ? Random::Range(0.0f, 1.0f) : Random::Range(0, 1000) * 1.0f);
    return values;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

}  // namespace
}  // namespace zorvex
