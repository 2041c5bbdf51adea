/*
 * Feeds window events to the lifecycle object and watches their effect on a running scene. A
 * listening component writes down the pause and resume calls it receives, so the journal shows
 * both their order and their number. The tests also check the paused flag and whether the runtime
 * was asked to quit.
 */
#include "engine/platform/WindowLifecycle.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

using testing::Journal;

class PauseListener : public Component {
 public:
  explicit PauseListener(Journal& journal) : journal_(journal) {}
  void OnApplicationPause(bool paused) override { journal_.push_back(paused ? "paused" : "resumed"); }

 private:
  Journal& journal_;
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scene->CreateObject("Listener").AddComponent<PauseListener>(journal);
    world.RunFrames(1);
  }
  // The frame after the event gives the runtime a chance to deliver the notification before the
  // test looks at the journal.
  void Send(WindowEvent event) {
    lifecycle.Handle(event, world.runtime);
    world.RunFrames(1);
  }
  testing::TestRuntime world;
  Journal journal;
  WindowLifecycle lifecycle;
};

TEST_F(Lifecycle, MinimisingOrLosingFocusPausesOnceAndComingBackResumes) {
  // Two pausing events in a row must give a single "paused", and the two that undo them a single
  // "resumed".
  Send(WindowEvent::FOCUS_LOST);
  Send(WindowEvent::MINIMISED);
  EXPECT_TRUE(lifecycle.IsPaused());
  Send(WindowEvent::RESTORED);
  Send(WindowEvent::FOCUS_GAINED);
  EXPECT_FALSE(lifecycle.IsPaused());
  EXPECT_EQ(journal, (Journal{"paused", "resumed"}));
  EXPECT_FALSE(world.runtime.QuitRequested());
}

TEST_F(Lifecycle, ClosingPausesThenQuits) {
  Send(WindowEvent::CLOSED);
  EXPECT_EQ(journal, (Journal{"paused"}));
  EXPECT_TRUE(world.runtime.QuitRequested());
}

TEST_F(Lifecycle, ClosingAPausedWindowDoesNotPauseTwice) {
  Send(WindowEvent::MINIMISED);
  Send(WindowEvent::CLOSED);
  EXPECT_EQ(journal, (Journal{"paused"}));
  EXPECT_TRUE(world.runtime.QuitRequested());
}

TEST(LifecycleOffscreen, IgnoresFocus) {
  testing::TestRuntime world;
  Journal journal;
  world.scene->CreateObject("Listener").AddComponent<PauseListener>(journal);
  // Built with false, the lifecycle takes no notice of lost focus, so a run without a visible
  // window keeps going.
  WindowLifecycle offscreen(false);
  offscreen.Handle(WindowEvent::FOCUS_LOST, world.runtime);
  world.RunFrames(2);
  EXPECT_FALSE(offscreen.IsPaused());
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace zorvex
