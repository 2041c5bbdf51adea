/*
 * Checks how a value passes from Raise to a sequence suspended on Wait, and when that sequence
 * resumes. One component both raises the signal and hosts the waiting sequence, and both sides
 * append stamped entries to a shared journal. Comparing the whole journal checks order and timing
 * together. A test has to start the sequence before the raising step runs, because a raise is not
 * kept for later waiters.
 */
#include "engine/sequence/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Object.h"
#include "engine/sequence/Waits.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

using testing::Journal;
using testing::TestRuntime;
using Wait = SequenceScheduler::Wait;

// Raises its signal from FixedUpdate (where a trigger's call would come from:
// before the step's sequences resume) in the step numbered `raiseAtStep`,
// and notes the step and frame of each event.
class Raiser : public Component {
 public:
  Raiser(TestRuntime& world, Journal& journal) : world(world), journal(journal) {}

  void FixedUpdate() override {
    if (world.runtime.PhysicsStepCount() != raiseAtStep) return;
    for (int value : values) {
      // The entry is written after Raise returns, so a waiter resumed inside Raise would put its
      // "got" ahead of "raised" and fail the journal comparison.
      signal->Raise(value);
      journal.push_back(Stamp("raised " + std::to_string(value)));
    }
  }

  // Runs up to co_await as soon as it is started, hence "waits in step 0 frame 0" before any step.
  // An empty optional means the signal went away during the wait.
  Sequence Waiter(Wait point) {
    journal.push_back(Stamp("waits"));
    const std::optional<int> got = co_await signal->Wait(point);
    journal.push_back(Stamp(got ? "got " + std::to_string(*got) : "got nothing"));
  }

  std::string Stamp(const std::string& what) const {
    return what + " in step " + std::to_string(world.runtime.PhysicsStepCount()) + " frame " +
           std::to_string(world.runtime.FrameCount());
  }

  TestRuntime& world;
  Journal& journal;
  // Held by pointer so that a test can destroy the signal while this component and its suspended
  // sequence live on.
  std::unique_ptr<Signal<int>> signal = std::make_unique<Signal<int>>();
  uint64_t raiseAtStep = 3;
  std::vector<int> values{7};
};

class SignalTest : public ::testing::Test {
 protected:
  Raiser& MakeRaiser() { return world.scene->CreateObject("Raiser").AddComponent<Raiser>(world, journal); }

  TestRuntime world;
  Journal journal;
};

struct PointCase {
  const char* name;
  Wait point;
  double frameSeconds;
  Journal expected;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << testing::CaseName(c.name); }

class SignalPointTest : public SignalTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(SignalPointTest, ResumesAtTheNextPointOfItsKindThatHasNotPassedNeverInsideRaise) {
  const PointCase& c = GetParam();
  Raiser& raiser = MakeRaiser();
  raiser.StartSequence(raiser.Waiter(c.point));
  // With 0.01 s frames, step 3 runs in frame 6, the last one here, so the waiter must resume in
  // the very frame of the raise.
  world.RunFrames(6, c.frameSeconds);
  EXPECT_EQ(journal, c.expected);
}

// With one step a frame, step k runs in frame k. With frames half a step
// long, step k runs in frame 2k.
INSTANTIATE_TEST_SUITE_P(
    Points, SignalPointTest,
    ::testing::Values(
        PointCase{"physics step waiter, in the raising step", Wait::PHYSICS_STEP, 0.02,
                  {"waits in step 0 frame 0", "raised 7 in step 3 frame 3", "got 7 in step 3 frame 3"}},
        PointCase{"frame waiter, in the raising frame's update", Wait::FRAME, 0.02,
                  {"waits in step 0 frame 0", "raised 7 in step 3 frame 3", "got 7 in step 3 frame 3"}},
        PointCase{"frame waiter, frames without steps", Wait::FRAME, 0.01,
                  {"waits in step 0 frame 0", "raised 7 in step 3 frame 6", "got 7 in step 3 frame 6"}}));

TEST_F(SignalTest, ARaiseWithNobodyWaitingIsDroppedAndTheLaterWaitGoesOnWaiting) {
  Raiser& raiser = MakeRaiser();
  raiser.raiseAtStep = 2;
  world.RunSteps(3);
  raiser.StartSequence(raiser.Waiter(Wait::PHYSICS_STEP));
  // Had the value from step 2 been stored, a "got 7" entry would appear during these steps.
  world.RunSteps(5);
  EXPECT_EQ(journal, (Journal{"raised 7 in step 2 frame 2", "waits in step 3 frame 3"}));
  EXPECT_TRUE(raiser.signal->HasWaiter());
}

TEST_F(SignalTest, RaisedTwiceBeforeTheWaiterResumesItGetsTheLaterResult) {
  Raiser& raiser = MakeRaiser();
  raiser.values = {4, 9};
  raiser.StartSequence(raiser.Waiter(Wait::PHYSICS_STEP));
  world.RunSteps(4);
  EXPECT_EQ(journal, (Journal{"waits in step 0 frame 0", "raised 4 in step 3 frame 3", "raised 9 in step 3 frame 3",
                              "got 9 in step 3 frame 3"}));
  EXPECT_FALSE(raiser.signal->HasWaiter()) << "the signal is free again";
}

TEST_F(SignalTest, ASignalThatGoesAwayEndsTheWaitWithNothingAtTheNextPoint) {
  Raiser& raiser = MakeRaiser();
  raiser.StartSequence(raiser.Waiter(Wait::PHYSICS_STEP));
  world.RunSteps(1);
  // Resuming the waiter from inside the destructor would stamp its entry with step 1; the expected
  // step 2 shows it waits for its next point.
  raiser.signal.reset();
  raiser.raiseAtStep = 0;  // the raiser is quiet from now on
  world.RunSteps(1);
  EXPECT_EQ(journal, (Journal{"waits in step 0 frame 0", "got nothing in step 2 frame 2"}));
}

// The suspended sequence keeps both references, so the signal and journal must outlive it.
Sequence WaitOn(Signal<int>& signal, Journal& journal) {
  journal.push_back("waits");
  co_await signal.Wait(Wait::PHYSICS_STEP);
  journal.push_back("resumed");
}

// Only hosts a sequence.
class Host : public Component {};

TEST_F(SignalTest, AWaiterThatIsDestroyedLeavesTheSignalFreeAndARaiseDoesNothing) {
  Signal<int> signal;
  Object& other = world.scene->CreateObject("Other");
  other.AddComponent<Host>().StartSequence(WaitOn(signal, journal));
  EXPECT_TRUE(signal.HasWaiter());
  world.scene->Remove(other);
  world.RunSteps(1);
  EXPECT_FALSE(signal.HasWaiter());
  // The journal would gain "resumed" in the next two steps if the signal still reached the
  // destroyed sequence.
  signal.Raise(5);
  world.RunSteps(2);
  EXPECT_EQ(journal, (Journal{"waits"}));
}

}  // namespace
}  // namespace zorvex
