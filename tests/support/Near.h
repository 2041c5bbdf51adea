#pragma once
// Vectors compared within a tolerance, for results that pass through
// rotations and matrix products and so land only close to the exact values.

#include <gtest/gtest.h>

#include <source_location>

#include "engine/core/Math.h"

namespace zorvex::testing {

// Each component within the tolerance. A failure also names the line that
// asked, since a test usually compares several vectors and the component
// checks below all sit on this header's lines.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f,
                       std::source_location caller = std::source_location::current()) {
  const ::testing::ScopedTrace trace(caller.file_name(), static_cast<int>(caller.line()), "ExpectNear");
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace zorvex::testing
