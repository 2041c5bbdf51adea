/*
 * Checks the fade picture that covers a scene change. A scene opens with a fade-in; setting
 * Fade::isFadeIn starts the fade-out, and when that ends the scene named in Fade::nextScene is
 * loaded. Both are static, so a request is not tied to one scene's objects, and the tests follow
 * it step by step across the change.
 */
#include "game/presentation/Fade.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/SceneRegistry.h"
#include "game/presentation/Title.h"
#include "support/GameFixture.h"
#include "support/ScopedScene.h"

namespace zorvex::game {
namespace {

// A scene with nothing but a fade picture, as every scene of the game has.
void BuildFadeScene(Scene& scene) {
  Object& object = scene.CreateObject("Fade");
  Image& image = object.AddComponent<Image>();
  object.AddComponent<Fade>().fadeImage = image;
}

class FadeTest : public testing::GameFixture {
 protected:
  // The scoped scenes are members, so all three are constructed before this starts the first.
  void SetUp() override { world.runtime.StartScene("FadeTest.One"); }
  // Looks the scene up on each call, because a load replaces it and a kept pointer would go stale.
  float Alpha() {
    return world.runtime.CurrentScene()->Find("Fade")->GetComponent<Image>()->color.a;
  }
  std::string SceneName() { return world.runtime.CurrentScene()->Name(); }

  testing::ScopedScene one{"FadeTest.One", BuildFadeScene};
  testing::ScopedScene pusher{"MainGame", BuildFadeScene};
  testing::ScopedScene bet{"BetGame", BuildFadeScene};
};

TEST_F(FadeTest, FadesInOverFortyOneStepsThenClears) {
  world.RunSteps(1);
  EXPECT_EQ(Alpha(), 1.0f) << "the scene opens covered";
  // Alpha is 1 minus a sum that grows by 0.025 a step. Forty float additions stop just short of 1,
  // so clearing the picture takes one step more.
  world.RunSteps(40);
  EXPECT_NEAR(Alpha(), 1.0f - 0.9999996f, 1e-6f) << "last pass of the loop";
  world.RunSteps(1);
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(Fade::nowFade);
}

TEST_F(FadeTest, FadesOutThenLoadsTheNextScene) {
  // Long enough for the 42-step opening fade to finish, so the alpha below comes from the fade-out
  // alone.
  world.RunSteps(45);
  Fade::nextScene = "MainGame";
  Fade::isFadeIn = true;
  world.RunSteps(41);
  EXPECT_EQ(SceneName(), "FadeTest.One") << "the picture is still coming in";
  EXPECT_NEAR(Alpha(), 0.9999996f, 1e-6f);
  world.RunSteps(1);
  EXPECT_EQ(SceneName(), "MainGame");
  world.RunSteps(1);
  EXPECT_FALSE(Fade::isFadeIn) << "the new scene's fade starts covered and clears";
  EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(FadeTest, TheLaterRequestDuringAFadeOutWins) {
  world.RunSteps(45);
  Title& title = world.runtime.CurrentScene()->CreateObject("Buttons").AddComponent<Title>();
  title.LoadPusherGame();
  world.RunSteps(10);
  title.LoadBetGame();
  // 10 + 31 = 41 steps since the first request: the second one changes the target without
  // restarting the fade.
  world.RunSteps(31);
  EXPECT_EQ(SceneName(), "FadeTest.One") << "the fade-out takes 42 steps";
  world.RunSteps(1);
  EXPECT_EQ(SceneName(), "BetGame");
}

TEST_F(FadeTest, ARequestBeforeTheFadeInEndsFadesOutAtOnce) {
  world.RunSteps(10);
  Fade::nextScene = "MainGame";
  Fade::isFadeIn = true;
  world.RunSteps(1);
  // Both loops set the alpha every step until the fade-in ends; the fade-out is the later one.
  world.RunSteps(35);
  EXPECT_EQ(SceneName(), "FadeTest.One");
  // 1 + 35 + 6 = 42 steps from the request, so the fade-out did not wait for the fade-in to
  // finish.
  world.RunSteps(6);
  EXPECT_EQ(SceneName(), "MainGame");
}

}  // namespace
}  // namespace zorvex::game
