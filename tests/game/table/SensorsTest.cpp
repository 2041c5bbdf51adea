/*
 * Checks the table's small helpers one by one: the sensors that remove what enters them, the
 * placement of the side pieces and the effect that removes itself. Entries are handed to the scene
 * directly, so no bodies have to collide. An ObjectRef reads false once its object is destroyed,
 * which is how the tests see a removal. Side pieces are reached through static state,
 * StaticValue::side and the refs of SideChange, so the newest placement is the one that answers a
 * write.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Object.h"
#include "game/table/DestroyBall.h"
#include "game/table/DestroyWall.h"
#include "game/table/ParticleDestroy.h"
#include "game/table/SideChange.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"
#include "scenes/TableSettings.h"

namespace zorvex::game {
namespace {

class SensorsTest : public testing::GameFixture {
 protected:
  Object& Tagged(const char* tag) {
    Object& object = world.scene->CreateObject(tag);
    object.SetTag(tag);
    return object;
  }
  // Delivers an entry as the physics world would, then ends the step.
  void Enter(Object& sensor, Object& other) {
    world.scene->DeliverTriggerEnter(sensor, other);
    world.RunSteps(1);
  }
};

struct RemovalCase {
  const char* tag;
  bool byDestroyWall;
  bool byDestroyBall;
};

void PrintTo(const RemovalCase& c, std::ostream* out) { *out << testing::CaseName(c.tag); }

class SideSensors : public SensorsTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(SideSensors, RemoveOnlyWhatTheirTagSays) {
  const RemovalCase& c = GetParam();
  Object& wall = world.scene->CreateObject("DestroyWall");
  wall.AddComponent<DestroyWall>();
  Object& pit = world.scene->CreateObject("DestroyBall");
  pit.AddComponent<DestroyBall>();
  // Starting from 2 lets a change in either direction show.
  StaticValue::fieldBall = 2;

  ObjectRef first = Tagged(c.tag);
  Enter(wall, *first);
  EXPECT_EQ(!first, c.byDestroyWall);
  // The pit gets a fresh object, since the wall may have destroyed the first.
  ObjectRef second = Tagged(c.tag);
  Enter(pit, *second);
  EXPECT_EQ(!second, c.byDestroyBall);
  EXPECT_EQ(StaticValue::fieldBall, 2) << "nothing is counted";
}

INSTANTIATE_TEST_SUITE_P(Tags, SideSensors,
                         ::testing::Values(RemovalCase{"Coin", true, false}, RemovalCase{"Ball", false, true},
                                           RemovalCase{"LottaryBall", false, false},
                                           RemovalCase{"Untagged", false, false}));

TEST_F(SensorsTest, SidePiecesStandAtTheDepthOfTheSideSetting) {
  Object& left = Tagged("SideLeft");
  Object& right = Tagged("SideRight");
  left.GetTransform().SetPosition({6.5f, 1.0f, 3.0f});
  right.GetTransform().SetPosition({-6.5f, 1.0f, 3.0f});
  StaticValue::side = 0.0f;
  SideChange& change = world.scene->CreateObject("Sides").AddComponent<SideChange>();
  scenes::table::SetUp(change);
  // The pieces are set before the first step, which is when they are first placed: z goes from 3
  // to 9.68, while x and y keep their values.
  change.side = {ObjectRef(left), ObjectRef(right)};
  world.RunSteps(1);
  EXPECT_FLOAT_EQ(left.GetTransform().Position().z, 9.68f);
  EXPECT_FLOAT_EQ(right.GetTransform().Position().z, 9.68f);

  StaticValue::side = 1.0f;
  SideChange::ChangeSide();
  EXPECT_FLOAT_EQ(left.GetTransform().Position().z, 15.8f);
  EXPECT_FLOAT_EQ(left.GetTransform().Position().x, 6.5f);
  EXPECT_FLOAT_EQ(left.GetTransform().Position().y, 1.0f);
}

TEST_F(SensorsTest, SidePiecesFollowTheSettingWhoeverWritesIt) {
  // The menu's slider, --side and the tests all just write the setting.
  Object& left = Tagged("SideLeft");
  left.GetTransform().SetPosition({6.5f, 1.0f, 3.0f});
  SideChange& change = world.scene->CreateObject("Sides").AddComponent<SideChange>();
  scenes::table::SetUp(change);
  // An empty slot is allowed: the one piece that is set still moves.
  change.side = {ObjectRef(left), ObjectRef()};
  world.RunSteps(1);

  // Assigning the setting moves the pieces by itself, so it acts as more than a stored number.
  StaticValue::side = 1.0f;
  EXPECT_FLOAT_EQ(left.GetTransform().Position().z, 15.8f) << "at once, with no call to the placement";
  StaticValue::side = 0.0f;
  EXPECT_FLOAT_EQ(left.GetTransform().Position().z, 9.68f);
}

TEST_F(SensorsTest, AnOlderPlacementLeavesThePiecesToTheNewest) {
  Object& oldPiece = Tagged("OldSide");
  Object& newPiece = Tagged("NewSide");
  oldPiece.GetTransform().SetPosition({6.5f, 1.0f, 3.0f});
  SideChange& older = world.scene->CreateObject("OldSides").AddComponent<SideChange>();
  scenes::table::SetUp(older);
  older.side = {ObjectRef(oldPiece), ObjectRef()};
  world.RunSteps(1);
  SideChange& newer = world.scene->CreateObject("NewSides").AddComponent<SideChange>();
  scenes::table::SetUp(newer);
  newer.side = {ObjectRef(newPiece), ObjectRef()};
  world.RunSteps(1);
  // Read after the newer placement has started, so the last check concerns only the write that
  // follows.
  const float oldZ = oldPiece.GetTransform().Position().z;

  StaticValue::side = 1.0f;
  EXPECT_FLOAT_EQ(newPiece.GetTransform().Position().z, 15.8f);
  EXPECT_FLOAT_EQ(oldPiece.GetTransform().Position().z, oldZ) << "the older placement's pieces are not its any more";
}

TEST_F(SensorsTest, SidePiecesOfALeftSceneAreNotTouched) {
  Object& left = Tagged("SideLeft");
  SideChange& change = world.scene->CreateObject("Sides").AddComponent<SideChange>();
  scenes::table::SetUp(change);
  change.side = {ObjectRef(left), ObjectRef()};
  world.RunSteps(1);
  // Without this, the check after the scene change would also pass if the ref had never been set.
  ASSERT_TRUE(SideChange::side1);

  world.runtime.StartEmptyScene("BetGameMenu");
  EXPECT_FALSE(SideChange::side1) << "the pieces went with their scene";
  // The write can place pieces just as the call below can, so both are tried once the scene is
  // gone.
  StaticValue::side = 0.5f;
  SideChange::ChangeSide();  // must not reach the destroyed pieces
}

TEST_F(SensorsTest, AnEffectRemovesItselfAfterThreeSeconds) {
  ObjectRef sparkle = world.scene->CreateObject("Sparkle");
  sparkle->AddComponent<ParticleDestroy>();
  world.RunFrames(1);  // it starts in the first frame
  // Three seconds are 180 frames counted from the starting one: 1 + 179 frames leave it one short,
  // and the next removes it.
  world.RunFrames(179);
  EXPECT_TRUE(sparkle);
  world.RunFrames(1);
  EXPECT_FALSE(sparkle);
}

}  // namespace
}  // namespace zorvex::game
