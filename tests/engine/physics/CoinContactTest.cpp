// The coin fast path against the library's general convex test on the same
// poses: where the fast path answers, the deepest contact must agree with the
// general one in depth and normal; elsewhere it must hand the pair on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/physics/ContactProbe.h"
#include "support/CaseNames.h"

namespace zorvex {
namespace {

constexpr float R = 0.45f;
constexpr float T = 0.14f;
constexpr float H = T / 2;

ProbeShape Coin(Vector3 at, Vector3 euler = {}, float radius = R) { return ProbeShape::Coin(radius, T, at, euler); }
ProbeShape Box(Vector3 size, Vector3 at, Vector3 euler = {}) { return ProbeShape::Box(size, at, euler); }

float Degrees(Vector3 a, Vector3 b) {
  const float c = std::clamp(Dot(a.Normalized(), b.Normalized()), -1.0f, 1.0f);
  return std::acos(c) * RAD_TO_DEG;
}

// Height of a coin tilted by degrees whose lowest rim point is at y = low.
float TiltedHeight(float degrees, float low) {
  const float t = degrees * DEG_TO_RAD;
  return low + H * std::cos(t) + R * std::sin(t);
}

struct Pose {
  const char* name;
  ProbeShape a;
  ProbeShape b;
  bool fastPathAnswers;
};

void PrintTo(const Pose& pose, std::ostream* out) { *out << testing::CaseName(pose.name); }

class CoinContactPath : public ::testing::TestWithParam<Pose> {};

TEST_P(CoinContactPath, AgreesWithTheGeneralTest) {
  const Pose& pose = GetParam();
  const ProbeResult general = ProbeContact(pose.a, pose.b, ContactPath::GENERAL);
  const ProbeResult fast = ProbeContact(pose.a, pose.b, ContactPath::COIN_FAST_PATH);
  EXPECT_EQ(fast.answeredByFastPath, pose.fastPathAnswers);
  ASSERT_EQ(fast.points > 0, general.points > 0) << "general deepest " << general.deepest;
  if (general.points == 0) return;
  EXPECT_NEAR(fast.deepest, general.deepest, 0.004f);
  EXPECT_LT(Degrees(fast.normal, general.normal), 4.0f)
      << "fast (" << fast.normal.x << ", " << fast.normal.y << ", " << fast.normal.z << ") general ("
      << general.normal.x << ", " << general.normal.y << ", " << general.normal.z << ")";
}

INSTANTIATE_TEST_SUITE_P(
    CoinOnCoin, CoinContactPath,
    ::testing::Values(
        Pose{"FaceOnFaceCentred", Coin({0, 0, 0}), Coin({0, T - 0.005f, 0}), true},
        Pose{"FaceOnFaceOffset", Coin({0, 0, 0}), Coin({0.4f, T - 0.008f, 0.1f}), true},
        Pose{"FaceOnFaceBelow", Coin({0, 0, 0}), Coin({-0.3f, -T + 0.006f, 0.2f}), true},
        Pose{"FaceOnFaceTiltedThree", Coin({0, 0, 0}), Coin({0.2f, TiltedHeight(3, H - 0.006f), 0}, {3, 0, 0}), true},
        Pose{"FaceOnFaceTiltedEight", Coin({0, 0, 0}), Coin({0.1f, TiltedHeight(8, H - 0.01f), 0.1f}, {0, 0, 8}),
             true},
        Pose{"BothTurnedOver", Coin({0, 0, 0}, {180, 40, 0}), Coin({0.25f, T - 0.004f, 0}, {0, 0, 180}), true},
        Pose{"SmallOnLarge", Coin({0, 0, 0}), Coin({0.2f, T - 0.005f, 0}, {}, 0.3f), true},
        Pose{"LargeOnSmall", Coin({0, 0, 0}, {}, 0.3f), Coin({0.1f, T - 0.005f, 0.1f}), true},
        Pose{"RimOnRim", Coin({0, 0, 0}), Coin({2 * R - 0.005f, 0, 0}), true},
        Pose{"RimOnRimHigher", Coin({0, 0, 0}), Coin({0.6f, 0.05f, 0.66f}), true},
        Pose{"RimOnRimDifferentSizes", Coin({0, 0, 0}), Coin({R + 0.3f - 0.006f, 0.02f, 0}, {}, 0.3f), true},
        Pose{"JustApart", Coin({0, 0, 0}), Coin({0.1f, T + 0.01f, 0}), true},
        Pose{"WellApart", Coin({0, 0, 0}), Coin({0, T + 0.1f, 0}), true},
        Pose{"Leaning", Coin({0, 0, 0}), Coin({0.3f, TiltedHeight(30, H - 0.01f), 0}, {0, 0, 30}), false},
        Pose{"StandingOnEdge", Coin({0, 0, 0}), Coin({0.1f, H + R - 0.01f, 0}, {90, 0, 0}), false}));

const Vector3 FLOOR{4, 1, 4};

INSTANTIATE_TEST_SUITE_P(
    CoinOnBox, CoinContactPath,
    ::testing::Values(
        Pose{"FlatOnFloor", Coin({0.3f, H - 0.005f, 0.2f}), Box(FLOOR, {0, -0.5f, 0}), true},
        Pose{"FloorFirst", Box(FLOOR, {0, -0.5f, 0}), Coin({0.3f, H - 0.005f, 0.2f}, {0, 25, 0}), true},
        Pose{"TiltedOnFloor", Coin({0, TiltedHeight(5, -0.005f), 0}, {5, 0, 0}), Box(FLOOR, {0, -0.5f, 0}), true},
        Pose{"FlatAgainstWall", Coin({0.9f - R + 0.005f, 0, 0}), Box({0.2f, 2, 4}, {1, 0, 0}), true},
        Pose{"OnEdgeOnFloor", Coin({0, R - 0.005f, 0}, {90, 0, 0}), Box(FLOOR, {0, -0.5f, 0}), true},
        Pose{"FlatOnTurnedBox", Coin({0.3f, 0.25f + H - 0.004f, -0.2f}), Box({2, 0.5f, 2}, {0, 0, 0}, {0, 30, 0}), true},
        Pose{"FlatOnTiltedBox", Coin({0, 0.25f + H - 0.006f, 0}, {4, 0, 0}), Box({2, 0.5f, 2}, {0, 0, 0}, {4, 0, 0}),
             true},
        Pose{"AboveFloor", Coin({0, H + 0.01f, 0}), Box(FLOOR, {0, -0.5f, 0}), true},
        Pose{"OverTheEdge", Coin({1.8f, H - 0.005f, 0}), Box(FLOOR, {0, -0.5f, 0}), false},
        Pose{"LeaningOnFloor", Coin({0, TiltedHeight(40, -0.005f), 0}, {40, 0, 0}), Box(FLOOR, {0, -0.5f, 0}), false}));

// Many coins resting on one another at random: offsets across most of the
// face, tilts up to eight degrees, a little overlap. This is the bulk of a
// pile's contacts.
TEST(CoinContactSweep, FaceOnFacePosesAgreeWithTheGeneralTest) {
  uint32_t state = 12345;
  auto next = [&state](float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 300; ++i) {
    const float tilt = next(0, 8);
    const float turn = next(0, 360);
    const float reach = next(0, 0.6f);
    const float bearing = next(0, 2 * PI);
    const float overlap = next(0, 0.01f);
    const Vector3 euler{tilt, turn, 0};
    const ProbeShape a = Coin({0, 0, 0}, {0, next(0, 360), 0});
    const ProbeShape b = Coin({reach * std::cos(bearing), TiltedHeight(tilt, H - overlap), reach * std::sin(bearing)}, euler);
    const ProbeResult general = ProbeContact(a, b, ContactPath::GENERAL);
    const ProbeResult fast = ProbeContact(a, b, ContactPath::COIN_FAST_PATH);
    ASSERT_TRUE(fast.answeredByFastPath) << "pose " << i;
    if (general.points == 0) {
      // The tilt lifted the low side clear: at most a near miss, never an overlap.
      if (fast.points > 0) {
        EXPECT_GT(fast.deepest, -0.001f) << "pose " << i;
      }
      continue;
    }
    ASSERT_GT(fast.points, 0) << "pose " << i;
    EXPECT_NEAR(fast.deepest, general.deepest, 0.004f) << "pose " << i << " tilt " << tilt << " reach " << reach;
    // Between faces that far from parallel either face's normal is a fair
    // answer, so the normals may differ by up to the tilt.
    EXPECT_LT(Degrees(fast.normal, general.normal), tilt + 1.0f) << "pose " << i << " reach " << reach;
  }
}

}  // namespace
}  // namespace zorvex
