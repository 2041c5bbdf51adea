// The title screen as the session's first scene: what the command line asks
// of it, what a press across the middle of the screen does, and the table
// side asked for on the command line.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "game/presentation/Fade.h"
#include "game/state/Startup.h"
#include "scenes/MainGameScene.h"
#include "scenes/Shell.h"
#include "scenes/ShellFixture.h"
#include "scenes/TitleScene.h"
#include "scenes/TableLayout.h"

namespace zorvex::scenes {
namespace {

using game::Startup;
using game::StaticValue;

class TitleScene : public testing::ShellFixture {
 protected:
  float FadeAlpha() { return Current().Find(FADE_OBJECT)->GetComponent<Image>()->color.a; }
};

TEST_F(TitleScene, MovesOnToTheSceneAskedForOnceItIsInFullView) {
  Startup::sceneAfterTitle = MAIN_GAME;
  LogCapture log;
  Open(TITLE);
  int stepsInView = 0;
  for (int step = 0; step < 200 && finger.SceneName() == TITLE; ++step) {
    world.RunSteps(1);
    if (finger.SceneName() == TITLE && FadeAlpha() == 0.0f) ++stepsInView;
  }
  EXPECT_EQ(finger.SceneName(), MAIN_GAME);
  EXPECT_GE(stepsInView, 1) << "the title was seen clear of the fade before it went";
  EXPECT_EQ(log.Lines().front(), "LoadFile.") << "the title read the main file first";
  EXPECT_TRUE(Startup::sceneAfterTitle.empty()) << "taken by the first title screen";

  // A later title screen waits for the player.
  world.runtime.LoadScene(TITLE);
  finger.Frames(1);
  finger.Frames(600);
  EXPECT_EQ(finger.SceneName(), TITLE);
}

TEST_F(TitleScene, WithoutASceneAskedForItWaitsForThePlayer) {
  Open(TITLE);
  finger.Frames(600);
  EXPECT_EQ(finger.SceneName(), TITLE);
  EXPECT_FALSE(game::Fade::isFadeIn);
}

// A press across the middle of the screen (where the autoplayer holds) is not a button press.
TEST_F(TitleScene, TheButtonsKeepClearOfTheMiddleOfTheScreen) {
  Open(TITLE);
  finger.Frames(2);
  for (float x = 0.05f; x < 1.0f; x += 0.05f) {
    const Vector2 at{x * 540.0f, 480.0f};
    EXPECT_EQ(PointerRouter::ControlAt(Current(), at, 540, 960), nullptr) << "at x " << at.x;
  }
  EXPECT_NE(PointerRouter::ControlAt(Current(), testing::ScriptedPointer::PointOn(*Current().Find(PUSHER_BUTTON)), 540,
                                     960),
            nullptr)
      << "while the buttons themselves do take presses";
}

TEST_F(TitleScene, TheCommandLineSideOverridesTheSavedOneInTheFirstPusherSceneOnly) {
  struct Case {
    const char* name;
    double saved;
    std::optional<float> asked;
    float expected;
  };
  const Case cases[] = {
      {"asked for", 0.25, 0.75f, 0.75f},
      {"asked for the front", 0.9, 0.0f, 0.0f},
      {"not asked", 0.25, std::nullopt, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    testing::MainFile saved;
    saved.coins = 100;
    saved.side = c.saved;
    saved.Write(game::SaveData::MainFilePath());
    Startup::side = c.asked;
    Startup::sceneAfterTitle = MAIN_GAME;

    Open(TITLE);
    ASSERT_TRUE(finger.RunUntilScene(MAIN_GAME, 200));
    finger.Frames(2);
    EXPECT_FLOAT_EQ(StaticValue::side, c.expected);
    EXPECT_FLOAT_EQ(Current().Find("SidePieceLeft")->GetTransform().Position().z,
                    table::SIDE_PIECE_BASE_Z + table::SIDE_PIECE_Z_PER_SIDE * c.expected);

    // The player's own choice holds when the table opens again.
    StaticValue::side = 0.5f;
    Open(MAIN_GAME);
    finger.Frames(2);
    EXPECT_FLOAT_EQ(StaticValue::side, 0.5f);
  }
}

}  // namespace
}  // namespace zorvex::scenes
