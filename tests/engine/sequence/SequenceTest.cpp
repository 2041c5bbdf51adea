/*
 * Checks coroutine sequences hosted by components: when they run, what wakes them and what ends
 * them. Starting a sequence runs it at once up to its first wait; after that the test runtime's
 * frames and physics steps carry it on. Small sequences write to a journal or raise a counter, so
 * order and timing can be compared exactly. Removing the owner or leaving the scene must stop a
 * sequence for good, nested ones included. Two tables at the end tie float loops and timed waits
 * to exact step and frame counts.
 */
#include "engine/sequence/Sequence.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/SceneRegistry.h"
#include "engine/sequence/Waits.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

using testing::Journal;
using testing::TestRuntime;

// A component that only hosts sequences.
class Host : public Component {};

// The co_return makes this a coroutine although it never waits. The text is taken by value so that
// the coroutine holds its own copy.
Sequence Note(Journal& journal, std::string what) {
  journal.push_back(what);
  co_return;
}

Sequence Child(Journal& journal) {
  journal.push_back("child begins");
  co_await NextPhysicsStep();
  journal.push_back("child ends");
}

// Waits for one child that needs a physics step and one that finishes at once. After that step the
// rest runs through without another pause.
Sequence Parent(Journal& journal) {
  journal.push_back("parent begins");
  co_await Child(journal);
  journal.push_back("parent after child");
  co_await Note(journal, "instant child");
  journal.push_back("parent ends");
}

class SequenceTest : public ::testing::Test {
 protected:
  Host& MakeHost(const char* name = "Host") { return world.scene->CreateObject(name).AddComponent<Host>(); }

  TestRuntime world;
  Journal journal;
};

TEST_F(SequenceTest, StartRunsAtOnceUpToTheFirstWait) {
  Host& host = MakeHost();
  host.StartSequence(Parent(journal));
  EXPECT_EQ(journal, (Journal{"parent begins", "child begins"}));
  EXPECT_EQ(host.RunningSequenceCount(), 1u);

  world.RunSteps(1);
  EXPECT_EQ(journal, (Journal{"parent begins", "child begins", "child ends", "parent after child", "instant child",
                              "parent ends"}));
  EXPECT_EQ(host.RunningSequenceCount(), 0u) << "a finished sequence is let go";
}

TEST_F(SequenceTest, ASequenceThatNeverWaitsFinishesInsideStart) {
  Host& host = MakeHost();
  host.StartSequence(Note(journal, "done"));
  EXPECT_EQ(journal, (Journal{"done"}));
  EXPECT_EQ(host.RunningSequenceCount(), 0u);
}

Sequence WaitThenNote(Journal& journal, std::string name) {
  co_await NextPhysicsStep();
  journal.push_back(name);
}

TEST_F(SequenceTest, WaitersResumeInTheOrderTheyBeganToWait) {
  Host& a = MakeHost("A");
  Host& b = MakeHost("B");
  Host& c = MakeHost("C");
  // Started in another order than the hosts were made, so the result shows that the wait queue
  // decides and not the scene's order.
  c.StartSequence(WaitThenNote(journal, "C"));
  a.StartSequence(WaitThenNote(journal, "A"));
  b.StartSequence(WaitThenNote(journal, "B"));
  a.StartSequence(WaitThenNote(journal, "A again"));
  world.RunSteps(1);
  EXPECT_EQ(journal, (Journal{"C", "A", "B", "A again"}));
}

// Has no end of its own and stops with its owner. The counter is a reference and must outlive the
// sequence.
Sequence CountSteps(int& count) {
  for (;;) {
    ++count;
    co_await NextPhysicsStep();
  }
}

Sequence RemoveAfterAStep(Scene& scene, Object& target) {
  co_await NextPhysicsStep();
  scene.Remove(target);
}

TEST_F(SequenceTest, ARemovedOwnerNeverResumesAgain) {
  Host& doomed = MakeHost("Doomed");
  Host& remover = MakeHost("Remover");
  int steps = 0;
  // The removal comes first in the step; the doomed sequence's wait is due in
  // that same step but its owner is already on its way out.
  remover.StartSequence(RemoveAfterAStep(*world.scene, doomed.GetObject()));
  // Started second, so its wait stands behind the remover's in the same step.
  doomed.StartSequence(CountSteps(steps));
  world.RunSteps(3);
  EXPECT_EQ(steps, 1) << "only the run inside StartSequence";
}

TEST_F(SequenceTest, ANestedSequenceDiesWithItsOwner) {
  Host& host = MakeHost();
  host.StartSequence(Parent(journal));
  // The parent is waiting on the child and the child on a step. Neither may write its next line
  // once the owner is gone.
  world.scene->Remove(host.GetObject());
  world.RunSteps(3);
  EXPECT_EQ(journal, (Journal{"parent begins", "child begins"}));
}

TEST_F(SequenceTest, LeavingTheSceneEndsItsSequences) {
  SceneRegistry::Register("SequenceTest.Empty", [](Scene&) {});
  Host& host = MakeHost();
  int steps = 0;
  int frames = 0;
  host.StartSequence(CountSteps(steps));
  // The counter is a parameter, not a capture: the lambda object is gone after this statement,
  // whereas parameters are kept in the coroutine itself.
  host.StartSequence([](int& count) -> Sequence {
    for (;;) {
      co_await Seconds(0.1f);
      ++count;
    }
  }(frames));
  world.runtime.LoadScene("SequenceTest.Empty");
  // The scene change takes effect during this step, so the counts are noted after it and must not
  // move from then on.
  world.RunSteps(1);
  int stepsAtExit = steps;
  int framesAtExit = frames;
  world.RunSteps(20);
  EXPECT_EQ(steps, stepsAtExit);
  EXPECT_EQ(frames, framesAtExit);
  EXPECT_EQ(world.runtime.Scheduler().WaitingCount(), 0u) << "stale waits are dropped once due";
}

class UpdateStarter : public Component {
 public:
  explicit UpdateStarter(Journal& journal) : journal_(journal) {}
  void Update() override {
    // Update runs again in later frames, and without this guard the journal would get more than
    // one entry.
    if (started_) return;
    started_ = true;
    StartSequence([](Journal& journal, Runtime& runtime) -> Sequence {
      // Noted before the wait, so the difference after it is the number of frames the wait took.
      uint64_t frame = runtime.FrameCount();
      co_await NextFrame();
      journal.push_back("frames later: " + std::to_string(runtime.FrameCount() - frame));
    }(journal_, GetScene().GetRuntime()));
  }

 private:
  Journal& journal_;
  bool started_ = false;
};

TEST_F(SequenceTest, ANextFrameWaitBegunInUpdateResumesInTheFollowingFrame) {
  world.scene->CreateObject("Starter").AddComponent<UpdateStarter>(journal);
  world.RunFrames(3);
  EXPECT_EQ(journal, (Journal{"frames later: 1"}));
}

// Progress loops step a single-precision value from 0 while it is at most 1.
Sequence ProgressLoop(float step, int& passes) {
  // Rounding decides the number of passes. Ten additions of 0.1f come to slightly more than 1, so
  // that loop ends after 10 passes and not 11, while 0.025f stays within the limit and gets its
  // 41st.
  for (float vol = 0.0f; vol <= 1.0f; vol += step) {
    ++passes;
    co_await NextPhysicsStep();
  }
}

struct PassCase {
  float step;
  int passes;
};

void PrintTo(const PassCase& c, std::ostream* out) { *out << "step_" << testing::NumberName(c.step); }

class ProgressLoopPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(ProgressLoopPasses, TakeOnePhysicsStepPerPass) {
  TestRuntime world;
  Host& host = world.scene->CreateObject("Host").AddComponent<Host>();
  int passes = 0;
  host.StartSequence(ProgressLoop(GetParam().step, passes));
  // The first pass runs inside StartSequence and each step adds one. For 0.1f, nine steps complete
  // the tenth pass, and the tenth step finds the value above 1 and ends the loop.
  world.RunSteps(GetParam().passes - 1);
  EXPECT_EQ(host.RunningSequenceCount(), 1u) << "still running one step before the end";
  world.RunSteps(1);
  EXPECT_EQ(passes, GetParam().passes);
  EXPECT_EQ(host.RunningSequenceCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(SinglePrecision, ProgressLoopPasses,
                         ::testing::Values(PassCase{0.1f, 10}, PassCase{0.05f, 20}, PassCase{0.025f, 41},
                                           PassCase{0.02f, 51}, PassCase{0.01f, 101}));

struct SecondsCase {
  double framesPerSecond;
  float seconds;
  int frames;
};

void PrintTo(const SecondsCase& c, std::ostream* out) {
  *out << testing::NumberName(c.seconds) << "s_at_" << testing::NumberName(c.framesPerSecond) << "fps";
}

class SecondsAcrossFrames : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(SecondsAcrossFrames, EndOnTheFrameThatReachesTheTime) {
  const SecondsCase& c = GetParam();
  TestRuntime world;
  Host& host = world.scene->CreateObject("Host").AddComponent<Host>();
  bool done = false;
  world.RunFrames(7, 1.0 / c.framesPerSecond);  // start mid-run, not at time zero
  host.StartSequence([](float seconds, bool& flag) -> Sequence {
    co_await Seconds(seconds);
    flag = true;
  }(c.seconds, done));
  // One frame short of the expected end. At 60 frames a second, 0.7 seconds is 42 frames, so
  // nothing may have happened after 41. Where the case expects 1, no frame runs here, which shows
  // that even a zero wait does not finish inside StartSequence.
  world.RunFrames(c.frames - 1, 1.0 / c.framesPerSecond);
  EXPECT_FALSE(done);
  world.RunFrames(1, 1.0 / c.framesPerSecond);
  EXPECT_TRUE(done);
}

INSTANTIATE_TEST_SUITE_P(FixedFrames, SecondsAcrossFrames,
                         ::testing::Values(SecondsCase{60, 0.5f, 30}, SecondsCase{60, 0.7f, 42},
                                           SecondsCase{60, 1.0f, 60}, SecondsCase{50, 1.0f, 50},
                                           SecondsCase{30, 0.7f, 21}, SecondsCase{60, 0.01f, 1},
                                           SecondsCase{60, 0.0f, 1}, SecondsCase{24, 2.5f, 60}));

}  // namespace
}  // namespace zorvex
