/*
 * Checks how local and world placement follow from each other when transforms are parented, moved
 * and released. Each test builds unparented objects through the fixture, links them with SetParent
 * and compares both sides; the flag passed to SetParent decides whether the world or the local
 * placement survives.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "support/Near.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

using testing::ExpectNear;

class TransformTest : public ::testing::Test {
 protected:
  // The object starts without a parent, so the local values set here are also its world placement
  // until a test calls SetParent.
  Object& Make(const char* name, Vector3 position, Vector3 euler, Vector3 scale = Vector3::One()) {
    Object& o = world.scene->CreateObject(name);
    o.GetTransform().SetLocalPosition(position);
    o.GetTransform().SetLocalEulerAngles(euler);
    o.GetTransform().SetLocalScale(scale);
    return o;
  }

  testing::TestRuntime world;
};

TEST_F(TransformTest, ChildPlacementComposesWithParent) {
  Transform& parent = Make("Board", {10, 0, 0}, {0, 90, 0}, {2, 2, 2}).GetTransform();
  Transform& child = Make("Pocket", {1, 0, 0}, {0, 0, 0}).GetTransform();
  child.SetParent(&parent, false);
  // Parent yaw of 90 turns local +x into world -z; the scale doubles the offset.
  ExpectNear(child.Position(), {10, 0, -2});
  ExpectNear(child.EulerAngles(), {0, 90, 0}, 1e-3f);
  ExpectNear(child.LossyScale(), {2, 2, 2});

  // The world offset from the parent is {0, 5, 0}; the yaw leaves y alone and the scale of 2
  // halves it to 2.5.
  child.SetPosition({10, 5, 0});
  ExpectNear(child.LocalPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ReparentingKeepingWorldPlacementMovesNothing) {
  Transform& parent = Make("Board", {3, 4, 5}, {10, 20, 30}, {2, 1, 0.5f}).GetTransform();
  Transform& ball = Make("Ball", {-1, 2, 7}, {5, 15, 25}).GetTransform();
  Vector3 position = ball.Position();
  Quaternion rotation = ball.Rotation();

  ball.SetParent(&parent, true);
  ExpectNear(ball.Position(), position);
  EXPECT_LT(AngleBetween(ball.Rotation(), rotation), 0.01f);
  // The parent's uneven scale must be cancelled in the ball's local scale for this to read as one.
  ExpectNear(ball.LossyScale(), Vector3::One());

  ball.SetParent(nullptr, true);
  ExpectNear(ball.Position(), position);
  ExpectNear(ball.LocalPosition(), position);
  EXPECT_LT(AngleBetween(ball.LocalRotation(), rotation), 0.01f);
}

TEST_F(TransformTest, ReparentingWithoutKeepingCarriesTheLocalPlacement) {
  Transform& parent = Make("Board", {0, 10, 0}, {0, 180, 0}).GetTransform();
  Transform& ball = Make("Ball", {1, 0, 2}, {0, 0, 0}).GetTransform();
  ball.SetParent(&parent, false);
  ExpectNear(ball.LocalPosition(), {1, 0, 2});
  // The half turn makes {1, 0, 2} into {-1, 0, -2}, and the parent's height adds 10.
  ExpectNear(ball.Position(), {-1, 10, -2});
  ExpectNear(ball.EulerAngles(), {0, 180, 0}, 1e-3f);
}

TEST_F(TransformTest, RefusesToParentUnderItsOwnDescendant) {
  Transform& a = Make("A", {}, {}).GetTransform();
  Transform& b = Make("B", {}, {}).GetTransform();
  b.SetParent(&a);
  // This link would close a loop, so it must leave both parents and the child list as they were.
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
  ASSERT_EQ(a.Children().size(), 1u);
}

}  // namespace
}  // namespace zorvex
