/*
 * Runs small scenes through TestRuntime and checks the order and timing of frames: hooks, sequence
 * resumptions, physics steps, removals and scene loads. In the order test, components, a scene
 * system and the frame services write to one Journal, which is compared with the full expected
 * list. Other tests count hook calls or watch references, which turn empty once their object is
 * freed. Removals and scene loads are requests, so those tests run the world on between asking and
 * checking the result.
 */
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "engine/platform/DebugLog.h"
#include "engine/sequence/Waits.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

using testing::Journal;
using testing::TestRuntime;

// Writes every hook into the journal; its sequence writes each resumption.
class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  void Start() override {
    Note("Start");
    // One sequence for each kind of wait, so a single Recorder shows where in the frame each of
    // them resumes.
    StartSequence(Waiter(SequenceScheduler::Wait::PHYSICS_STEP));
    StartSequence(Waiter(SequenceScheduler::Wait::FRAME));
    StartSequence(Waiter(SequenceScheduler::Wait::SECONDS));
    StartSequence(Waiter(SequenceScheduler::Wait::END_OF_FRAME));
  }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  // The endless loop begins the same wait again right after its note. A wait that resumed too soon
  // would therefore show up as an extra entry in the journal.
  Sequence Waiter(SequenceScheduler::Wait kind) {
    for (;;) {
      switch (kind) {
        case SequenceScheduler::Wait::PHYSICS_STEP:
          co_await NextPhysicsStep();
          Note("after step");
          break;
        case SequenceScheduler::Wait::FRAME:
          co_await NextFrame();
          Note("next frame");
          break;
        case SequenceScheduler::Wait::SECONDS:
          // Even a wait of zero seconds lasts into the next frame: the first frame's journal has
          // no "seconds" entry.
          co_await Seconds(0.0f);
          Note("seconds");
          break;
        case SequenceScheduler::Wait::END_OF_FRAME:
          co_await EndOfFrame();
          Note("end of frame");
          break;
      }
    }
  }
  void Note(const std::string& what) { journal_.push_back(name_ + " " + what); }

  Journal& journal_;
  std::string name_;
};

// Marks where the simulation and what follows it fall between FixedUpdate and the sequences that
// wait for a physics step.
class JournalSystem : public SceneSystem {
 public:
  explicit JournalSystem(Journal& journal) : journal_(journal) {}
  void Step(float) override { journal_.push_back("simulate"); }
  void AfterStep() override { journal_.push_back("triggers"); }

 private:
  Journal& journal_;
};

class JournalServices : public FrameServices {
 public:
  explicit JournalServices(Journal& journal) : journal_(journal) {}
  void ProcessEvents(Runtime&) override { journal_.push_back("events"); }
  void Render(Scene&) override { journal_.push_back("render"); }

 private:
  Journal& journal_;
};

TEST(FrameOrder, HooksAndResumptionsFollowTheFrameOrder) {
  Journal journal;
  TestRuntime world;
  JournalServices services(journal);
  world.runtime.SetFrameServices(&services);
  world.scene->AddSystem<JournalSystem>(journal);
  // With two recorders the journal also shows that a hook runs for both objects, in creation
  // order, before the next hook begins.
  world.scene->CreateObject("A").AddComponent<Recorder>(journal, "A");
  world.scene->CreateObject("B").AddComponent<Recorder>(journal, "B");

  world.RunSteps(1);
  // Waits begun in this step and frame resume in the next ones; only the
  // end-of-frame wait comes round in the same frame.
  Journal first = {"events",   "A Start",  "B Start", "A FixedUpdate",  "B FixedUpdate",  "simulate",
                   "triggers", "A Update", "B Update", "render", "A end of frame", "B end of frame"};
  EXPECT_EQ(journal, first);

  journal.clear();
  // The notice is not delivered at the call: Pause is expected after "events" of the next frame.
  // It does not halt the frame either, since FixedUpdate and Update still follow.
  world.runtime.NotifyApplicationPause(true);
  world.RunSteps(1);
  Journal second = {"events",       "A Pause",      "B Pause",    "A FixedUpdate", "B FixedUpdate",
                    "simulate",     "triggers",     "A after step", "B after step", "A Update",
                    "B Update",     "A next frame", "B next frame", "A seconds",    "B seconds",
                    "render",       "A end of frame", "B end of frame"};
  EXPECT_EQ(journal, second);
}

TEST(FrameOrder, PhysicsStepsFollowTheGameClock) {
  // 60 frames a second with 50 steps a second: 5 steps in 6 frames, never more than one per frame.
  TestRuntime world;
  std::vector<uint64_t> stepsAfterFrame;
  for (int i = 0; i < 6; ++i) {
    world.RunFrames(1);
    stepsAfterFrame.push_back(world.runtime.PhysicsStepCount());
  }
  // A step takes 0.02 s and a frame about 0.0167 s, so the first frame is too short for a step.
  // After two frames 0.033 s have passed, enough for one; after six, 0.1 s gives five.
  EXPECT_EQ(stepsAfterFrame, (std::vector<uint64_t>{0, 1, 2, 3, 4, 5}));
  world.RunFrames(54);
  EXPECT_EQ(world.runtime.PhysicsStepCount(), 50u);

  // A long frame catches up with several steps.
  world.RunFrames(1, 0.1);
  // The extra 0.1 s holds five steps of 0.02 s, on top of the 50 from the first second.
  EXPECT_EQ(world.runtime.PhysicsStepCount(), 55u);
}

class Counter : public Component {
 public:
  void Start() override { ++starts; }
  void FixedUpdate() override { ++steps; }
  void Update() override { ++frames; }
  int starts = 0, steps = 0, frames = 0;
};

TEST(Components, InactiveOrDisabledOnesWaitForStartAndSkipUpdates) {
  TestRuntime world;
  Object& parent = world.scene->CreateObject("Parent");
  Object& child = world.scene->CreateObject("Child", &parent);
  Counter& counter = child.AddComponent<Counter>();
  // The child itself stays active; its parent alone is enough to hold back Start and Update.
  parent.SetActive(false);
  world.RunSteps(3);
  EXPECT_EQ(counter.starts, 0);
  EXPECT_EQ(counter.frames, 0);

  parent.SetActive(true);
  // Now the object is active and only the component is off, so each of the two conditions is
  // tested by itself.
  counter.SetEnabled(false);
  world.RunSteps(2);
  EXPECT_EQ(counter.starts, 0);

  counter.SetEnabled(true);
  world.RunSteps(2);
  EXPECT_EQ(counter.starts, 1);
  // Two steps give two counts, so FixedUpdate already runs in the same step as the delayed Start.
  EXPECT_EQ(counter.steps, 2);
  EXPECT_EQ(counter.frames, 2);
}

TEST(Removal, TakesEffectAtTheEndOfTheStepAndTakesTheChildren) {
  TestRuntime world;
  Object& coin = world.scene->CreateObject("Coin");
  Object& sparkle = world.scene->CreateObject("Sparkle", &coin);
  Counter& counter = sparkle.AddComponent<Counter>();
  ObjectRef coinRef = coin;
  ObjectRef sparkleRef = sparkle;
  world.RunSteps(1);

  world.scene->Remove(coin);
  EXPECT_TRUE(coinRef) << "still there until the end of the step";
  // Remove marks the children at once, although the objects live on until the step ends.
  EXPECT_TRUE(sparkle.IsRemoved());
  world.RunSteps(1);
  // From here on coin, sparkle and counter refer to freed objects; only the ObjectRefs may still
  // be read.
  EXPECT_FALSE(coinRef);
  EXPECT_FALSE(sparkleRef);
  EXPECT_EQ(world.scene->ObjectCount(), 0u);
  (void)counter;
}

TEST(Removal, WithADelayWaitsThatMuchGameTime) {
  TestRuntime world;
  ObjectRef coin = world.scene->CreateObject("Coin");
  world.scene->Remove(*coin, 0.5f);
  world.RunFrames(29);
  EXPECT_TRUE(coin) << "0.5 s is 30 frames at 60 per second";
  // While the delay runs the coin remains an ordinary object that lookups return.
  EXPECT_NE(world.scene->Find("Coin"), nullptr);
  world.RunFrames(1);
  EXPECT_FALSE(coin);
  EXPECT_EQ(world.scene->Find("Coin"), nullptr);
}

TEST(Removal, ComponentReferencesReadAsNoneWithTheirObject) {
  TestRuntime world;
  Object& coin = world.scene->CreateObject("Coin");
  Ref<Counter> counter = coin.AddComponent<Counter>();
  EXPECT_TRUE(counter);
  world.scene->Remove(coin);
  world.RunFrames(1);
  EXPECT_FALSE(counter);
  EXPECT_EQ(counter.Get(), nullptr);
}

// Counts its OnDestroy into a shared tally, and may take another object with it.
class TakesAlong : public Component {
 public:
  TakesAlong(int& destroyed_, ObjectRef along_) : destroyed(destroyed_), along(along_) {}
  void OnDestroy() override {
    ++destroyed;
    // An empty reference gives null and takes nothing along, as in the helper's case. The
    // IsRemoved check keeps a second removal from being requested for an object already on its way
    // out.
    if (Object* other = along.Get(); other && !other->IsRemoved()) GetScene().Remove(*other);
  }
  int& destroyed;
  ObjectRef along;
};

TEST(Removal, AnObjectRemovedByAnotherOnesOnDestroyIsDestroyedAndFreedToo) {
  // The helper is made first, so its component comes before its owner's:
  // it must still hear OnDestroy, and nothing may be freed while its
  // removal is pending.
  TestRuntime world;
  int destroyed = 0;
  Object& helper = world.scene->CreateObject("Helper");
  helper.AddComponent<TakesAlong>(destroyed, ObjectRef{});
  Object& owner = world.scene->CreateObject("Owner");
  owner.AddComponent<TakesAlong>(destroyed, ObjectRef{helper});
  ObjectRef helperRef = helper;
  world.RunSteps(1);

  world.scene->Remove(owner);
  // One step must do it all: the owner's OnDestroy asks for the helper's removal while the owner's
  // own is being carried out. The tally would read 1 if the helper were missed and 3 if one of
  // them heard OnDestroy twice.
  world.RunSteps(1);
  EXPECT_EQ(destroyed, 2) << "both the owner and the helper it took along";
  EXPECT_FALSE(helperRef);
  EXPECT_EQ(world.scene->ObjectCount(), 0u);
}

TEST(Lookup, FindAndFindWithTagSeeActiveObjectsInCreationOrder) {
  TestRuntime world;
  Object& first = world.scene->CreateObject("Coin");
  Object& ball = world.scene->CreateObject("Ball");
  Object& second = world.scene->CreateObject("Coin");
  Object& hidden = world.scene->CreateObject("Coin");
  for (Object* o : {&first, &second, &hidden}) o->SetTag("Coin");
  ball.SetTag("Ball");
  hidden.SetActive(false);
  // Makes Find pass over the earliest match and go on to the second coin.
  first.SetActive(false);

  EXPECT_EQ(world.scene->Find("Coin"), &second);
  EXPECT_EQ(world.scene->FindWithTag("Coin"), (std::vector<Object*>{&second}));
  first.SetActive(true);
  // Switched on again, the first coin returns to its place in front: the order is that of
  // creation, not of activation.
  EXPECT_EQ(world.scene->FindWithTag("Coin"), (std::vector<Object*>{&first, &second}));
  EXPECT_EQ(world.scene->Find("Nothing"), nullptr);
}

TEST(SceneLoading, HappensAtTheEndOfTheFrameAndInvalidatesTheOldScene) {
  SceneRegistry::Register("RuntimeTest.Next", [](Scene& scene) { scene.CreateObject("Fresh"); });
  TestRuntime world;
  ObjectRef old = world.scene->CreateObject("Old");
  Journal journal;
  JournalServices services(journal);
  world.runtime.SetFrameServices(&services);

  world.runtime.LoadScene("RuntimeTest.Next");
  EXPECT_TRUE(old) << "nothing changes before the end of the frame";
  world.RunFrames(1);
  EXPECT_EQ(journal.back(), "render") << "the old scene is still drawn in the frame of the request";
  EXPECT_FALSE(old);
  // Stops the test here if there is no scene, as the next lines dereference the pointer.
  ASSERT_NE(world.runtime.CurrentScene(), nullptr);
  EXPECT_EQ(world.runtime.CurrentScene()->Name(), "RuntimeTest.Next");
  EXPECT_NE(world.runtime.CurrentScene()->Find("Fresh"), nullptr);
}

TEST(SceneLoading, AnUnknownNameIsLoggedAndChangesNothing) {
  TestRuntime world;
  world.scene->CreateObject("Stays");
  // Must exist before the request, so that the message is caught whether it is logged at the call
  // or at the end of the frame.
  LogCapture log;
  world.runtime.LoadScene("NoSuchScene");
  world.RunFrames(1);
  EXPECT_TRUE(log.Contains("NoSuchScene"));
  EXPECT_EQ(world.runtime.CurrentScene(), world.scene);
  EXPECT_NE(world.scene->Find("Stays"), nullptr);
  // Here a missing name shows in the return value, with no frame run in between.
  EXPECT_FALSE(world.runtime.StartScene("AlsoMissing"));
}

}  // namespace
}  // namespace zorvex
