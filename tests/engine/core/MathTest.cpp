#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/CaseNames.h"
#include "support/Near.h"

namespace zorvex {
namespace {

using testing::ExpectNear;

TEST(Rotation, PositiveXTiltsForwardDownward) {
  Vector3 forward = Quaternion::Euler(30, 0, 0) * Vector3::Forward();
  EXPECT_LT(forward.y, 0.0f);
  ExpectNear(forward, {0, -0.5f, 0.8660254f});
}

TEST(Rotation, AppliesZThenXThenY) {
  // Rz(90) takes x to y; Rx(90) then takes y to z; Ry(90) takes z to x.
  ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3::Right(), {1, 0, 0});
  // Each axis alone, with the standard right-hand matrices.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), {1, 0, 0});
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), {0, 1, 0});
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Up(), {0, 0, 1});
}

TEST(Rotation, TableCameraLooksBackDownAndMirrorsX) {
  Quaternion camera = Quaternion::Euler(34.765f, 180, 0);
  Vector3 forward = camera * Vector3::Forward();
  EXPECT_LT(forward.z, -0.8f);  // toward -z
  EXPECT_LT(forward.y, -0.5f);  // and down
  // The camera's right is world -x, so the screen's left edge is world +x.
  ExpectNear(camera * Vector3::Right(), {-1, 0, 0});
}

struct EulerCase {
  Vector3 written;
  Vector3 readBack;
};

// Named by the angles written: no two cases write the same ones.
void PrintTo(const EulerCase& c, std::ostream* out) {
  *out << "x_" << testing::NumberName(c.written.x) << "_y_" << testing::NumberName(c.written.y) << "_z_"
       << testing::NumberName(c.written.z);
}

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackInRangeAndReappliesToTheSameRotation) {
  const EulerCase& c = GetParam();
  Quaternion q = Quaternion::Euler(c.written);
  Vector3 read = q.EulerAngles();
  for (float angle : {read.x, read.y, read.z}) {
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
  }
  ExpectNear(read, c.readBack, 2e-3f);
  EXPECT_LT(AngleBetween(Quaternion::Euler(read), q), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{34.765f, 180, 0}, {34.765f, 180, 0}},
                      EulerCase{{-10, -20, -30}, {350, 340, 330}}, EulerCase{{10, 370, 725}, {10, 10, 5}},
                      EulerCase{{52.351f, 0, 0}, {52.351f, 0, 0}},
                      // Past straight down, x folds back and y, z turn half around.
                      EulerCase{{100, 0, 0}, {80, 180, 180}},
                      // Straight down: only y - z is defined, read back with z = 0.
                      EulerCase{{90, 40, 10}, {90, 30, 0}}, EulerCase{{270, 0, 0}, {270, 0, 0}}));

TEST(Matrix, AffineInverseUndoesTransform) {
  Matrix4 m = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(20, 40, 60), {2, 3, 0.5f});
  Vector3 p{-4, 5, 7};
  ExpectNear(m.AffineInverse().MultiplyPoint(m.MultiplyPoint(p)), p);
}

}  // namespace
}  // namespace zorvex
