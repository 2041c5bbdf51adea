// What the command line asks of a session's first scenes: the title goes on
// by itself to the scene asked for once it is in view, and puts the side
// asked for over the saved one; each is taken once.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/presentation/Fade.h"
#include "game/presentation/StartupRoute.h"
#include "game/presentation/Title.h"
#include "game/state/SaveData.h"
#include "game/state/Startup.h"
#include "game/state/StaticValue.h"
#include "game/table/SideChange.h"
#include "scenes/TableLayout.h"
#include "scenes/TableSettings.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"
#include "support/MainFile.h"

namespace zorvex::game {
namespace {

// Each helper only builds objects in the fixture's scene; nothing reacts until a test runs steps,
// so a test can set its requests before or after building.
class StartupTest : public testing::GameFixture {
 protected:
  // Alpha is how much the fade still covers: 1 hides the title, 0 leaves it in full view.
  Image& FadePicture(float alpha) {
    Image& picture = world.scene->CreateObject("Fade").AddComponent<Image>();
    picture.color.a = alpha;
    return picture;
  }
  void AddRoute(Image& picture) {
    world.scene->CreateObject("StartupRoute").AddComponent<StartupRoute>().fadePicture = picture;
  }
  // Only the first of the two side slots is filled; the second stays an empty reference.
  Object& AddSidePieces() {
    Object& piece = world.scene->CreateObject("SidePieceLeft");
    piece.GetTransform().SetPosition({6.45f, 0.75f, 0.0f});
    SideChange& change = world.scene->CreateObject("SideChange").AddComponent<SideChange>();
    scenes::table::SetUp(change);
    change.side = {ObjectRef(piece), ObjectRef()};
    return piece;
  }
  // The depth is linear in the side: side 0 gives the base alone, side 0.5 adds half of the
  // per-side distance.
  static float DepthFor(float side) {
    return scenes::table::SIDE_PIECE_BASE_Z + scenes::table::SIDE_PIECE_Z_PER_SIDE * side;
  }
};

TEST_F(StartupTest, TheTitleGoesOnOnlyOnceItsFadeHasCleared) {
  Startup::sceneAfterTitle = "MainGame";
  Image& fade = FadePicture(1.0f);
  AddRoute(fade);
  world.RunSteps(5);
  // The request is emptied while the fade is still opaque, so the route has to hold the scene name
  // itself until the picture clears.
  EXPECT_TRUE(Startup::sceneAfterTitle.empty()) << "taken as the title starts";
  EXPECT_FALSE(Fade::isFadeIn) << "the title is not yet in view";

  fade.color.a = 0.0f;
  world.RunSteps(2);
  EXPECT_TRUE(Fade::isFadeIn);
  EXPECT_EQ(Fade::nextScene, "MainGame");
}

// The fade is already clear here, so the lack of a request is all that keeps the title waiting.
TEST_F(StartupTest, ALaterTitleWaitsForThePlayer) {
  AddRoute(FadePicture(0.0f));
  world.RunSteps(3);
  EXPECT_FALSE(Fade::isFadeIn);
  EXPECT_TRUE(Fade::nextScene.empty());
}

struct SideCase {
  const char* name;
  double saved;
  // Empty means nothing was asked for, which differs from asking for side 0.
  std::optional<float> asked;
  float expected;
};

void PrintTo(const SideCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class TitleSide : public StartupTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(TitleSide, TheTitleReadsTheSavedSideAndPutsTheOneAskedForOverItOnce) {
  const SideCase& c = GetParam();
  testing::MainFile saved;
  saved.coins = 100;
  saved.side = c.saved;
  // The saved file and the request must both be in place before the step in which the title
  // starts.
  saved.Write(SaveData::MainFilePath());
  Startup::side = c.asked;
  world.scene->CreateObject("Title").AddComponent<Title>();
  world.RunSteps(1);
  EXPECT_FLOAT_EQ(StaticValue::side, c.expected);
  // This tests whether the optional holds a value, not whether the side is zero.
  EXPECT_FALSE(Startup::side) << "taken once";

  Object& piece = AddSidePieces();
  world.RunSteps(1);
  EXPECT_FLOAT_EQ(piece.GetTransform().Position().z, DepthFor(c.expected)) << "a table's side pieces follow it";
  // No step runs between this write and the check below, so the write itself must move the piece.
  StaticValue::side = 0.5f;  // the menu's slider
  EXPECT_FLOAT_EQ(piece.GetTransform().Position().z, DepthFor(0.5f));
}

// The zero row proves that 0 counts as a request: it replaces the saved 0.9, while the empty row
// leaves 0.3 standing.
INSTANTIATE_TEST_SUITE_P(Sides, TitleSide,
                         ::testing::Values(SideCase{"asked for", 0.2, 0.75f, 0.75f},
                                           SideCase{"asked for the front", 0.9, 0.0f, 0.0f},
                                           SideCase{"not asked", 0.3, std::nullopt, 0.3f}));

}  // namespace
}  // namespace zorvex::game
