// The camera's glides between the table view and the two bonus views: where
// each ends, how it gets there, how long it takes, and what a glide asked for
// during another does.

#include "game/bonus/CameraWork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <source_location>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/presentation/Facilities.h"
#include "scenes/TableSettings.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"
#include "support/Near.h"

namespace zorvex::game {
namespace {

using testing::ExpectNear;

// A pose as the camera holds it: world position, local rotation angles.
struct Pose {
  Vector3 position;
  Vector3 angles;
};

// The three views as the game fixes them (the table's scene data must say the same).
constexpr Pose TABLE{{0.0f, 17.37f, 31.18f}, {34.765f, 180.0f, 0.0f}};
constexpr Pose VOXEL{{-11.55f, 19.68f, 23.71f}, {52.351f, 180.0f, 0.0f}};
constexpr Pose PIXEL_JPC{{13.72f, 19.68f, 25.78f}, {52.351f, 180.0f, 0.0f}};
// Somewhere none of the moves goes: higher, farther back, looking nearly level.
constexpr Pose ELSEWHERE{{3.0f, 25.0f, 40.0f}, {10.0f, 180.0f, 0.0f}};

constexpr int GLIDE_STEPS = 101;

// The progress after k passes of the glide's loop, summed in single precision as the loop sums it.
float ProgressAfter(int passes) {
  float progress = 0.0f;
  for (int i = 0; i < passes; ++i) progress += 0.01f;
  return progress;
}

// The cubic ease-out: the share of the way covered at a progress.
float EaseOut(float progress) { return 1.0f - std::pow(1.0f - progress, 3.0f); }

float Between(float from, float to, float share) { return from + (to - from) * share; }

Pose PartWay(const Pose& from, const Pose& to, float share) {
  return {{Between(from.position.x, to.position.x, share), Between(from.position.y, to.position.y, share),
           Between(from.position.z, to.position.z, share)},
          {Between(from.angles.x, to.angles.x, share), 180.0f, 0.0f}};
}

class CameraWorkTest : public testing::GameFixture {
 protected:
  CameraWorkTest() {
    Object& camera = world.scene->CreateObject("Main Camera");
    camera.AddComponent<Camera>();
    work = &camera.AddComponent<CameraWork>();
    scenes::table::SetUp(*work);
    Place(TABLE);
  }

  void Place(const Pose& pose) {
    work->GetTransform().SetPosition(pose.position);
    work->GetTransform().SetLocalEulerAngles(pose.angles);
  }
  Pose Now() const { return {work->GetTransform().Position(), work->GetTransform().LocalEulerAngles()}; }
  void ExpectAt(const Pose& expected, float tolerance = 2e-4f,
                std::source_location caller = std::source_location::current()) const {
    const Pose now = Now();
    ExpectNear(now.position, expected.position, tolerance, caller);
    ExpectNear(now.angles, expected.angles, tolerance, caller);
  }
  size_t Running() const { return work->RunningSequenceCount(); }

  CameraWork* work = nullptr;
};

// One move: where the camera is when it starts, which move, where it ends.
struct GlideCase {
  const char* name;
  Pose start;
  Sequence (CameraWork::*move)();
  Pose goal;
  Pose from;  // where the glide sets out from, whatever the start
};

void PrintTo(const GlideCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

const GlideCase GLIDES[] = {
    {"to the voxel view", TABLE, &CameraWork::MoveCameraVoxel, VOXEL, TABLE},
    {"to the pixel jackpot chance view", TABLE, &CameraWork::MoveCameraPixelJPC, PIXEL_JPC, TABLE},
    {"back from the voxel view", VOXEL, &CameraWork::MoveCameraDefault, TABLE, VOXEL},
    {"back from the pixel jackpot chance view", PIXEL_JPC, &CameraWork::MoveCameraDefault, TABLE, PIXEL_JPC},
    {"back from elsewhere", ELSEWHERE, &CameraWork::MoveCameraDefault, TABLE, ELSEWHERE},
    {"to the voxel view from elsewhere", ELSEWHERE, &CameraWork::MoveCameraVoxel, VOXEL, TABLE},
    {"to the pixel jackpot chance view from elsewhere", ELSEWHERE, &CameraWork::MoveCameraPixelJPC, PIXEL_JPC, TABLE},
};

class Glide : public CameraWorkTest, public ::testing::WithParamInterface<GlideCase> {
 protected:
  void Begin() {
    Place(GetParam().start);
    work->StartSequence((work->*GetParam().move)());
  }
};

TEST_P(Glide, EndsAtItsViewWithTheHeadingAndRollExact) {
  Begin();
  world.RunSteps(GLIDE_STEPS);
  ASSERT_EQ(Running(), 0u) << "the move has ended";
  ExpectAt(GetParam().goal);
  // The last pose is the curve's at the loop's last progress, bit for bit,
  // with the heading and the roll set to exactly 180 and 0.
  const GlideCase& c = GetParam();
  auto last = [](float from, float to) { return Facilities::moveBezier(3, ProgressAfter(GLIDE_STEPS - 1), from, to); };
  const Transform& transform = work->GetTransform();
  EXPECT_EQ(transform.Position(), (Vector3{last(c.from.position.x, c.goal.position.x),
                                           last(c.from.position.y, c.goal.position.y),
                                           last(c.from.position.z, c.goal.position.z)}));
  EXPECT_EQ(transform.LocalRotation(), Quaternion::Euler({last(c.from.angles.x, c.goal.angles.x), 180.0f, 0.0f}));
  // Read back through the stored rotation they come out within its rounding.
  EXPECT_NEAR(Now().angles.y, 180.0f, 1e-6f);
  EXPECT_NEAR(Now().angles.z, 0.0f, 1e-6f);
}

TEST_P(Glide, LastsAHundredAndOnePhysicsSteps) {
  Begin();
  world.RunSteps(GLIDE_STEPS - 1);
  EXPECT_EQ(Running(), 1u) << "one more step to go";
  // The last pose is set on the hundredth step and is the goal to rounding.
  ExpectAt(GetParam().goal);
  world.RunSteps(1);
  EXPECT_EQ(Running(), 0u);
}

TEST_P(Glide, SetsOutAtOnceAndEasesOutOnTheWay) {
  Begin();
  EXPECT_EQ(Now().position, GetParam().from.position) << "the first pose is set as the move starts";
  for (int steps = 1; steps < GLIDE_STEPS; ++steps) {
    world.RunSteps(1);
    const Pose expected = PartWay(GetParam().from, GetParam().goal, EaseOut(ProgressAfter(steps)));
    ExpectAt(expected);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "off the curve after " << steps << " steps";
      return;
    }
  }
}

TEST_P(Glide, TheCallerResumesOnTheStepThatEndsIt) {
  // The lottery manager runs a move under its own sequence and waits for it.
  struct Caller : Component {
    CameraWork* work = nullptr;
    Sequence (CameraWork::*move)() = nullptr;
    uint64_t resumedAtStep = 0;
    Sequence Run() {
      co_await (work->*move)();
      resumedAtStep = GetScene().GetRuntime().PhysicsStepCount();
    }
  };
  Place(GetParam().start);
  Caller& caller = world.scene->CreateObject("Manager").AddComponent<Caller>();
  caller.work = work;
  caller.move = GetParam().move;
  const uint64_t before = world.runtime.PhysicsStepCount();
  caller.StartSequence(caller.Run());
  world.RunSteps(GLIDE_STEPS + 5);
  EXPECT_EQ(caller.resumedAtStep, before + GLIDE_STEPS);
  ExpectAt(GetParam().goal);
}

INSTANTIATE_TEST_SUITE_P(Moves, Glide, ::testing::ValuesIn(GLIDES));

TEST_F(CameraWorkTest, AtSixtyFramesASecondAMoveTakesAHundredAndTwentyTwoFrames) {
  ASSERT_FLOAT_EQ(world.runtime.PhysicsStepSeconds(), 0.02f);
  work->StartSequence(work->MoveCameraVoxel());
  world.RunFrames(121);  // 2.017 s: 100 physics steps
  EXPECT_EQ(Running(), 1u);
  world.RunFrames(1);  // 2.033 s: the 101st
  EXPECT_EQ(Running(), 0u);
  ExpectAt(VOXEL);
}

TEST_F(CameraWorkTest, TheMoveBackFromTheTableViewStaysThereForItsWholeLength) {
  work->StartSequence(work->MoveCameraDefault());
  for (int steps = 0; steps < GLIDE_STEPS; ++steps) {
    ExpectAt(TABLE, 1e-5f);
    ASSERT_EQ(Running(), 1u) << "after " << steps << " steps";
    world.RunSteps(1);
  }
  EXPECT_EQ(Running(), 0u);
  ExpectAt(TABLE, 1e-5f);
}

TEST_F(CameraWorkTest, TheMoveBackSetsOutFromWhereTheCameraIsWhenItStartsNotWhenItIsAskedFor) {
  Place(VOXEL);
  Sequence back = work->MoveCameraDefault();
  Place(ELSEWHERE);
  work->StartSequence(std::move(back));
  ExpectAt(ELSEWHERE);
  world.RunSteps(50);
  ExpectAt(PartWay(ELSEWHERE, TABLE, EaseOut(ProgressAfter(50))));
}

TEST_F(CameraWorkTest, AMoveToABonusViewStartsAtTheTableViewWhereverTheCameraIs) {
  Place(ELSEWHERE);
  work->StartSequence(work->MoveCameraPixelJPC());
  ExpectAt(TABLE, 1e-5f);
  world.RunSteps(1);
  ExpectAt(PartWay(TABLE, PIXEL_JPC, EaseOut(0.01f)));
}

TEST_F(CameraWorkTest, AMoveBackAskedForDuringAGlideOutTakesOverFromWhereTheCameraIs) {
  work->StartSequence(work->MoveCameraVoxel());
  world.RunSteps(50);
  const Pose halfway = Now();
  ExpectAt(PartWay(TABLE, VOXEL, EaseOut(ProgressAfter(50))));
  work->StartSequence(work->MoveCameraDefault());
  ExpectAt(halfway, 1e-5f);  // the move back sets out from the camera's pose
  // Both write every step; the later one writes last, so it is the one that shows.
  world.RunSteps(25);
  ExpectAt(PartWay(halfway, TABLE, EaseOut(ProgressAfter(25))));
  EXPECT_EQ(Running(), 2u);
  world.RunSteps(26);  // 101 steps since the glide out began
  EXPECT_EQ(Running(), 1u) << "the glide out has ended on its own step";
  ExpectAt(PartWay(halfway, TABLE, EaseOut(ProgressAfter(51))));
  world.RunSteps(50);  // 101 steps since the move back began
  EXPECT_EQ(Running(), 0u);
  ExpectAt(TABLE);
}

TEST_F(CameraWorkTest, AGlideOutAskedForDuringTheMoveBackJumpsToTheTableViewAndWins) {
  Place(VOXEL);
  work->StartSequence(work->MoveCameraDefault());
  world.RunSteps(30);
  work->StartSequence(work->MoveCameraPixelJPC());
  ExpectAt(TABLE, 1e-5f);  // a glide out always starts from the table view
  world.RunSteps(71);  // the move back ends here
  EXPECT_EQ(Running(), 1u);
  ExpectAt(PartWay(TABLE, PIXEL_JPC, EaseOut(ProgressAfter(71))));
  world.RunSteps(30);
  EXPECT_EQ(Running(), 0u);
  ExpectAt(PIXEL_JPC);
}

TEST_F(CameraWorkTest, AMoveRunByAnotherComponentStopsWhenTheCameraGoes) {
  struct Caller : Component {
    CameraWork* work = nullptr;
    uint64_t resumedAtStep = 0;
    Sequence Run() {
      co_await work->MoveCameraVoxel();
      resumedAtStep = GetScene().GetRuntime().PhysicsStepCount();
    }
  };
  Caller& caller = world.scene->CreateObject("Manager").AddComponent<Caller>();
  caller.work = work;
  caller.StartSequence(caller.Run());
  world.RunSteps(10);
  const uint64_t removedAt = world.runtime.PhysicsStepCount();
  world.scene->Remove(work->GetObject());
  world.RunSteps(GLIDE_STEPS);
  ASSERT_GT(caller.resumedAtStep, 0u) << "the caller goes on without a camera to move";
  EXPECT_LE(caller.resumedAtStep, removedAt + 2) << "the move ends as soon as it finds the camera gone";
}

}  // namespace
}  // namespace zorvex::game
