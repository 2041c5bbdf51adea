// What the command line asks of a session's first scenes: the title goes on
// by itself to the scene asked for once it is in view, and the first table
// takes the side asked for; each is taken once.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/presentation/Fade.h"
#include "game/presentation/StartupRoute.h"
#include "game/state/Startup.h"
#include "game/state/StaticValue.h"
#include "game/table/SideChange.h"
#include "game/table/StartupSide.h"
#include "scenes/TableLayout.h"
#include "scenes/TableSettings.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

class StartupTest : public testing::GameFixture {
 protected:
  // Alpha 1 keeps the title covered and 0 leaves it in view. The returned reference lets a test
  // clear the fade in the middle of a run.
  Image& FadePicture(float alpha) {
    Image& picture = world.scene->CreateObject("Fade").AddComponent<Image>();
    picture.color.a = alpha;
    return picture;
  }
  void AddRoute(Image& picture) {
    world.scene->CreateObject("StartupRoute").AddComponent<StartupRoute>().fadePicture = picture;
  }
  // Only the left piece exists; the right reference stays empty. The piece is created at z 0 and
  // left for SideChange to place.
  Object& AddSidePieces() {
    Object& piece = world.scene->CreateObject("SidePieceLeft");
    piece.GetTransform().SetPosition({6.45f, 0.75f, 0.0f});
    SideChange& change = world.scene->CreateObject("SideChange").AddComponent<SideChange>();
    scenes::table::SetUp(change);
    change.side = {ObjectRef(piece), ObjectRef()};
    return piece;
  }
  // Built from the layout's own constants, so the expected depth follows when the layout changes.
  static float DepthFor(float side) {
    return scenes::table::SIDE_PIECE_BASE_Z + scenes::table::SIDE_PIECE_Z_PER_SIDE * side;
  }
};

TEST_F(StartupTest, TheTitleGoesOnOnlyOnceItsFadeHasCleared) {
  Startup::sceneAfterTitle = "MainGame";
  Image& fade = FadePicture(1.0f);
  AddRoute(fade);
  // Five steps under a covering fade separate two moments: the request is taken at once, while the
  // scene change waits for the picture.
  world.RunSteps(5);
  EXPECT_TRUE(Startup::sceneAfterTitle.empty()) << "taken as the title starts";
  EXPECT_FALSE(Fade::isFadeIn) << "the title is not yet in view";

  fade.color.a = 0.0f;
  world.RunSteps(2);
  EXPECT_TRUE(Fade::isFadeIn);
  EXPECT_EQ(Fade::nextScene, "MainGame");
}

TEST_F(StartupTest, ALaterTitleWaitsForThePlayer) {
  // sceneAfterTitle is empty in a fresh session, just as it is once the first title has taken it,
  // so a clear fade alone must not start a change.
  AddRoute(FadePicture(0.0f));
  world.RunSteps(3);
  EXPECT_FALSE(Fade::isFadeIn);
  EXPECT_TRUE(Fade::nextScene.empty());
}

TEST_F(StartupTest, TheFirstTableTakesTheSideAskedForWhicheverStartsFirst) {
  struct Case {
    const char* name;
    bool piecesFirst;
  };
  for (const Case c : {Case{"side pieces first", true}, Case{"side pieces after", false}}) {
    SCOPED_TRACE(c.name);
    // A new scene for each order keeps the first pass's pieces out of the second. The helpers
    // create through world.scene, so it has to be pointed at the new one.
    world.runtime.StartEmptyScene("Table");
    world.scene = world.runtime.CurrentScene();
    // The saved side differs from the one asked for, so the result shows which of them won.
    StaticValue::side = 0.2f;
    Startup::side = 0.75f;
    Object* piece = c.piecesFirst ? &AddSidePieces() : nullptr;
    world.scene->CreateObject("StartupSide").AddComponent<StartupSide>();
    if (!piece) piece = &AddSidePieces();
    world.RunSteps(1);
    EXPECT_FLOAT_EQ(StaticValue::side, 0.75f);
    EXPECT_FALSE(Startup::side) << "taken once";
    EXPECT_FLOAT_EQ(piece->GetTransform().Position().z, DepthFor(0.75f));
  }
}

TEST_F(StartupTest, WithoutASideAskedForTheSavedSideHolds) {
  StaticValue::side = 0.3f;
  Object& piece = AddSidePieces();
  world.scene->CreateObject("StartupSide").AddComponent<StartupSide>();
  world.RunSteps(1);
  EXPECT_FLOAT_EQ(StaticValue::side, 0.3f);
  EXPECT_FLOAT_EQ(piece.GetTransform().Position().z, DepthFor(0.3f));
}

}  // namespace
}  // namespace zorvex::game
