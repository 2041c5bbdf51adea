// Lottery balls on thin dividers: a ball that lands on a divider's edge, or on
// its top while the tray rocks under it, rolls off onto the floor beside it
// (between the divider and the tray's rim) on either solver; it never settles
// on top.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "PhysicsScene.h"
#include "support/CaseNames.h"

namespace zorvex {
namespace {

using testing::PhysicsScene;

constexpr float BALL_RADIUS = 0.32f;
constexpr float DIVIDER_THICKNESS = 0.16f;
constexpr float DIVIDER_HEIGHT = 0.5f;
constexpr float ROCK_DEGREES = 6.0f;
constexpr float ROCK_HALF_TURNS_PER_STEP = 0.01f;  // a rock every four seconds

struct Landing {
  const char* name;
  PhysicsSettings::Solver solver;
  float offset;  // of the ball's drop across the divider, from its middle
  bool rocking;  // the floor and divider rock as one kinematic body
};

void PrintTo(const Landing& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class BallOnDivider : public ::testing::TestWithParam<Landing> {};

TEST_P(BallOnDivider, RollsOffOntoTheFloorBeside) {
  const Landing& c = GetParam();
  PhysicsSettings settings;
  settings.solver = c.solver;
  settings.gravity = {0, -30, 0};
  PhysicsScene s(settings);
  Object& tray = s.GetScene().CreateObject("Tray");
  if (c.rocking) tray.AddComponent<Body>().SetKinematic(true);
  Object& floor = s.GetScene().CreateObject("TrayFloor");
  floor.GetTransform().SetParent(&tray.GetTransform(), false);
  floor.GetTransform().SetLocalPosition({0, -0.05f, 0});
  floor.AddComponent<BoxCollider>(Vector3{12, 0.1f, 4}).SetFriction(0.3f);
  for (float side : {-1.0f, 1.0f}) {
    Object& rim = s.GetScene().CreateObject("TrayRim");
    rim.GetTransform().SetParent(&tray.GetTransform(), false);
    rim.GetTransform().SetLocalPosition({side * 2.75f, 0.5f, 0});
    rim.AddComponent<BoxCollider>(Vector3{0.5f, 1.0f, 4}).SetFriction(0.3f);
  }
  Object& divider = s.GetScene().CreateObject("Divider");
  divider.GetTransform().SetParent(&tray.GetTransform(), false);
  divider.GetTransform().SetLocalPosition({0, DIVIDER_HEIGHT * 0.5f, 0});
  divider.AddComponent<BoxCollider>(Vector3{DIVIDER_THICKNESS, DIVIDER_HEIGHT, 4}).SetFriction(0.3f);

  Object& ball = s.GetScene().CreateObject("Ball");
  ball.GetTransform().SetPosition({c.offset, DIVIDER_HEIGHT + BALL_RADIUS + 0.3f, 0});
  ball.AddComponent<Body>(1.0f);
  SphereCollider& sphere = ball.AddComponent<SphereCollider>(BALL_RADIUS);
  sphere.SetFriction(0.4f);
  sphere.SetRestitution(0.1f);

  float phase = 0;
  for (int i = 0; i < 250; ++i) {
    if (c.rocking) {
      phase += ROCK_HALF_TURNS_PER_STEP;
      PhysicsScene::BodyOf(tray).MoveRotation(Quaternion::Euler({0, 0, ROCK_DEGREES * std::sin(phase * PI)}));
    }
    s.Steps(1);
  }
  const Vector3 at = PhysicsScene::PositionOf(ball);
  EXPECT_GT(std::abs(at.x), DIVIDER_THICKNESS * 0.5f + BALL_RADIUS * 0.5f) << "still over the divider";
  EXPECT_GT(at.y, 0.0f) << "through the floor";
  EXPECT_LT(at.y, BALL_RADIUS + 0.3f) << "still up at x=" << at.x;
}

INSTANTIATE_TEST_SUITE_P(
    Drops, BallOnDivider,
    ::testing::Values(Landing{"LibrarySolverOnTheEdge", PhysicsSettings::Solver::SEQUENTIAL_IMPULSE, 0.09f, false},
                      Landing{"LibrarySolverOnARockingTop", PhysicsSettings::Solver::SEQUENTIAL_IMPULSE, 0.0f, true},
                      Landing{"SoftStepOnTheEdge", PhysicsSettings::Solver::SOFT_STEP, 0.09f, false},
                      Landing{"SoftStepOnARockingTop", PhysicsSettings::Solver::SOFT_STEP, 0.0f, true}));

}  // namespace
}  // namespace zorvex
