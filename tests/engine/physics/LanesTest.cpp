// The solver's lanes give, lane by lane, the very bits of plain float
// arithmetic: the table plays the same on every form of them (SSE2 here,
// SIMD128 in the browser, plain floats elsewhere).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "engine/physics/internal/Lanes.h"
#include "support/CaseNames.h"

namespace zorvex {
namespace {

using physics_detail::Lanes;
using physics_detail::LANES;

uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

struct Operation {
  const char* name;
  Lanes (*lanes)(Lanes, Lanes);
  float (*plain)(float, float);
};

void PrintTo(const Operation& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class LanesMatchPlainFloats : public ::testing::TestWithParam<Operation> {};

TEST_P(LanesMatchPlainFloats, BitForBitInEveryLane) {
  const Operation& op = GetParam();
  // Signs, zeros of both signs, tiny, huge and inexact values.
  const float values[] = {0.0f, -0.0f, 1.0f, -2.5f, 1e-30f, 3.3e30f, 0.1f, -7.0f / 3.0f, 1e-3f, 12345.678f, -0.5f, 2.0f};
  constexpr int COUNT = sizeof values / sizeof values[0];
  for (int i = 0; i < COUNT; ++i)
    for (int j = 0; j + LANES <= COUNT; ++j) {
      const Lanes a(values[i]);
      const Lanes b = Lanes::Of(values[j], values[j + 1], values[j + 2], values[j + 3]);
      alignas(16) float out[LANES];
      op.lanes(a, b).Store(out);
      for (int lane = 0; lane < LANES; ++lane) {
        const float expected = op.plain(values[i], values[j + lane]);
        // 0 / 0: any NaN will do (the solver never divides by zero).
        if (std::isnan(expected)) {
          EXPECT_TRUE(std::isnan(out[lane]));
          continue;
        }
        EXPECT_EQ(Bits(out[lane]), Bits(expected)) << values[i] << " and " << values[j + lane] << " in lane " << lane;
      }
    }
}

// The solver loads four bodies' records a row at a time and turns them into
// lanes of one value each: a lane or row out of place would solve a contact
// with another body's velocity.
TEST(LanesTranspose, RowsBecomeColumnsAndBackAgain) {
  alignas(16) float records[LANES][LANES];
  for (int row = 0; row < LANES; ++row)
    for (int column = 0; column < LANES; ++column) records[row][column] = static_cast<float>(10 * row + column) - 0.5f;
  Lanes a = Lanes::LoadAny(records[0]), b = Lanes::LoadAny(records[1]);
  Lanes c = Lanes::LoadAny(records[2]), d = Lanes::LoadAny(records[3]);
  physics_detail::Transpose(a, b, c, d);
  const Lanes columns[LANES] = {a, b, c, d};
  for (int column = 0; column < LANES; ++column) {
    alignas(16) float out[LANES];
    columns[column].Store(out);
    for (int row = 0; row < LANES; ++row)
      EXPECT_EQ(Bits(out[row]), Bits(records[row][column])) << "column " << column << ", lane " << row;
  }
  physics_detail::Transpose(a, b, c, d);
  const Lanes rows[LANES] = {a, b, c, d};
  for (int row = 0; row < LANES; ++row) {
    float out[LANES];
    rows[row].StoreAny(out);
    for (int column = 0; column < LANES; ++column)
      EXPECT_EQ(Bits(out[column]), Bits(records[row][column])) << "row " << row << ", column " << column;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, LanesMatchPlainFloats,
    ::testing::Values(
        Operation{"Add", [](Lanes a, Lanes b) { return a + b; }, [](float a, float b) { return a + b; }},
        Operation{"Subtract", [](Lanes a, Lanes b) { return a - b; }, [](float a, float b) { return a - b; }},
        Operation{"Multiply", [](Lanes a, Lanes b) { return a * b; }, [](float a, float b) { return a * b; }},
        Operation{"Divide", [](Lanes a, Lanes b) { return a / b; }, [](float a, float b) { return a / b; }},
        Operation{"Min", [](Lanes a, Lanes b) { return physics_detail::Min(a, b); },
                  [](float a, float b) { return a < b ? a : b; }},
        Operation{"Max", [](Lanes a, Lanes b) { return physics_detail::Max(a, b); },
                  [](float a, float b) { return a > b ? a : b; }},
        Operation{"SquareRoot", [](Lanes a, Lanes) { return physics_detail::Sqrt(a * a); },
                  [](float a, float) { return std::sqrt(a * a); }},
        // A mask picks the first where a > b, the second elsewhere.
        Operation{"SelectWhereGreater",
                  [](Lanes a, Lanes b) { return physics_detail::Select(physics_detail::Greater(a, b), a, b); },
                  [](float a, float b) { return a > b ? a : b; }},
        Operation{"ZeroWhereGreater",
                  [](Lanes a, Lanes b) { return physics_detail::AndNot(physics_detail::Greater(a, b), b); },
                  [](float a, float b) { return a > b ? 0.0f : b; }}));

}  // namespace
}  // namespace zorvex
